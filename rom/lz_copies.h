#pragma once
// Where the LZ format's copies can come from: at every position of some data, the longest copy
// of each kind from anywhere before it, and from within a relative source's reach.

#include <QtGlobal>
#include <array>
#include <span>
#include <vector>

namespace zol {

// The copies a relative source reaches: up to 128 bytes back.
inline constexpr int LzRelativeReach = 0x80;

// The longest copy of one kind at a position, from any source and from a relative one, each
// with the first source that gives it; a length of 0 when no source gives a byte.
struct CopyReach {
    int anyLength = 0;
    int anySource = 0;
    int relativeLength = 0;
    int relativeSource = 0;
};

// The copy kinds, in the order LongestCopies gives their reaches.
enum class CopyKind { Forwards, BitsReversed, Backwards };
inline constexpr int CopyKinds = 3;

// The reach of each kind at every position of the data, no copy longer than `longest`.
std::array<std::vector<CopyReach>, CopyKinds> LongestCopies(std::span<const quint8> data, int longest);

}  // namespace zol
