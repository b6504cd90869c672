#pragma once
// The games' own LZ compression, as their graphics are stored: the format and its decoder.
// rom/lz_encode.h makes such streams.

#include <QString>
#include <QtGlobal>
#include <span>
#include <variant>
#include <vector>

namespace zol {

// What a stream may grow to: more than any town map's tiles. A longer one is not decoded.
inline constexpr int LzMaxOutput = 0x1000;

// A command byte's bits 7-5, or in the long form its bits 4-2.
enum class LzCommand : quint8 {
    Literal = 0,
    Repeat = 1,
    Alternate = 2,
    Zeros = 3,
    Copy = 4,
    CopyBitsReversed = 5,
    CopyBackwards = 6,
    Long = 7,
};
inline constexpr quint8 LzEnd = 0xFF;
// A one-byte command holds lengths 1 to 32; the long form 1 to 1024.
inline constexpr int LzShortMax = 32;
inline constexpr int LzLongMax = 1024;
// A copy's source byte with bit 7 set counts back from the end of the output.
inline constexpr quint8 LzRelativeSource = 0x80;

enum class LzError {
    InputEnded,         // the input ended before the end byte
    LongInLong,         // a long command naming the long form again
    SourceBeforeStart,  // a copy reaching before the start of the output
    SourceNotWritten,   // a copy from output not yet written
    OutputTooLong,      // the output would pass LzMaxOutput bytes
};

QString LzErrorText(LzError error);

struct LzDecoded {
    std::vector<quint8> bytes;
    // The input bytes the stream takes, its end byte included: the room it has in the image.
    qsizetype consumed = 0;

    bool operator==(const LzDecoded &) const = default;
};

// Decodes the stream at the start of input, up to its end byte. Nothing outside input
// is read, and the output never passes LzMaxOutput bytes.
std::variant<LzDecoded, LzError> DecompressLz(std::span<const quint8> input);

// A byte with its bits in the opposite order, as LzCommand::CopyBitsReversed copies.
quint8 ReversedBits(quint8 byte);

}  // namespace zol
