#pragma once
// Finding the game's tables through the code that reads them: byte patterns with wildcards,
// and the banked pointers they hold.

#include <QtGlobal>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace zol {

// One switchable bank of the cartridge: code in bank b sees its own bank at $4000-$7FFF.
inline constexpr qint64 BankSize = 0x4000;
inline constexpr int BankWindowStart = 0x4000;
inline constexpr int BankWindowEnd = 0x8000;

inline int BankOf(qint64 offset)
{
    return int(offset / BankSize);
}

// A run of code bytes where "??" stands for any byte, written as "11 ?? ?? 18 03".
class CodePattern {
public:
    explicit CodePattern(std::string_view text);

    int size() const { return int(bytes_.size()); }
    // Where the pattern matches in the image, in increasing order. The image is searched once
    // for the pattern's longest run of fixed bytes; only those places are compared whole.
    std::vector<qint64> findIn(std::span<const quint8> image) const;

    bool matchesAt(std::span<const quint8> image, qint64 start) const;
    // Where the fixed byte first stands in the pattern, if it does.
    std::optional<int> indexOf(quint8 byte) const;
    // The pattern's byte at index, or none where any byte will do.
    std::optional<quint8> byteAt(int index) const { return bytes_[index]; }

private:
    std::vector<std::optional<quint8>> bytes_;
    int runStart_ = 0;
    int runLength_ = 0;
};

// The vector instructions the pass may use: the widest the processor has, AVX2 at most, or
// none. Each finds the same; the narrower are chosen only to test them on any processor.
enum class SearchVectors { Widest, Avx2, None };

// Where each pattern matches, in one pass over the image: places holding a fixed byte that
// every pattern has are found many at a time with vector instructions, or with memchr, and each
// pattern is compared around them. Patterns without a byte in common are searched one by one.
std::vector<std::vector<qint64>> FindEach(std::span<const CodePattern *const> patterns, std::span<const quint8> image,
                                          SearchVectors vectors = SearchVectors::Widest);

// Where each of a set of patterns matched in an image, found in one pass.
class CodeMatches {
public:
    CodeMatches() = default;
    CodeMatches(std::span<const CodePattern *const> patterns, std::span<const quint8> image);
    // Where the pattern matched, in increasing order; nowhere for a pattern not searched for.
    const std::vector<qint64> &of(const CodePattern &pattern) const;

private:
    std::vector<const CodePattern *> patterns_;
    std::vector<std::vector<qint64>> matches_;
};

// Reads every match of a pattern, each on its own; they must all give the same value. The
// result is the first failure a match gives, or `disagreement` when two matches differ.
// There must be at least one match.
template <typename Value, typename Failure, typename Read>
std::variant<Value, Failure> ReadAgreeing(const std::vector<qint64> &matches, const Failure &disagreement, Read read)
{
    std::optional<Value> agreed;
    for (const qint64 match : matches) {
        std::variant<Value, Failure> found = read(match);
        if (std::holds_alternative<Failure>(found))
            return found;
        if (agreed && !(*agreed == std::get<Value>(found)))
            return disagreement;
        agreed = std::get<Value>(std::move(found));
    }
    return *agreed;
}

// The byte at offset, if the image holds it.
std::optional<quint8> ByteAt(std::span<const quint8> image, qint64 offset);
// The little-endian word at offset, if the image holds both of its bytes.
std::optional<quint16> WordAt(std::span<const quint8> image, qint64 offset);
// The file offset of a pointer into the bank window, as code in `bank` sees it; nothing when
// the pointer lies outside $4000-$7FFF.
std::optional<qint64> BankedOffset(quint16 pointer, int bank);
// The file offset the pointer stored at `at` refers to, for code in the bank of `at`.
std::optional<qint64> PointerAt(std::span<const quint8> image, qint64 at);
// The file offset of the pointer stored at `at` into the bank named by the byte at `bankAt`.
std::optional<qint64> PointerInBank(std::span<const quint8> image, qint64 at, qint64 bankAt);

}  // namespace zol
