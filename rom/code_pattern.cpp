/*
 * Parses byte patterns with wildcards, finds where they match in an image, and turns the pointers
 * stored there into file offsets. A single pattern is searched by its longest fixed run; FindEach
 * searches several in one pass around a byte they share, and falls back to single searches when
 * there is none. Either way matchesAt makes the final decision, so the faster steps only narrow
 * down the candidates. The reading functions return nothing for an offset outside the image or a
 * pointer outside the bank window.
 */
#include "rom/code_pattern.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <stdexcept>

namespace zol {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    throw std::invalid_argument("not a hexadecimal digit in a code pattern");
}

}  // namespace

// Patterns are written in the program's own source, so a malformed one is a programming error.
CodePattern::CodePattern(std::string_view text)
{
    // Spaces may stand between bytes but not within one, and a wildcard takes both characters:
    // "1?" throws.
    for (size_t at = 0; at < text.size();) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        if (at + 1 >= text.size())
            throw std::invalid_argument("a code pattern byte needs two characters");
        if (text[at] == '?' && text[at + 1] == '?')
            bytes_.emplace_back(std::nullopt);
        else
            bytes_.emplace_back(quint8(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])));
        at += 2;
    }
    for (int start = 0; start < size();) {
        int end = start;
        while (end < size() && bytes_[end])
            ++end;
        if (end - start > runLength_) {
            runStart_ = start;
            runLength_ = end - start;
        }
        start = end + 1;
    }
    // Also rejects an empty pattern. findIn relies on this, as an empty run would be found at
    // every place.
    if (runLength_ == 0)
        throw std::invalid_argument("a code pattern needs a fixed byte");
}

bool CodePattern::matchesAt(std::span<const quint8> image, qint64 start) const
{
    // Callers pass starts they have worked out but not checked, so a negative start or one too
    // near the end is simply no match.
    if (start < 0 || start + size() > qint64(image.size()))
        return false;
    for (int i = 0; i < size(); ++i)
        if (bytes_[i] && *bytes_[i] != image[start + i])
            return false;
    return true;
}

// The run is looked for as text: the standard library finds its first byte with memchr, which
// reads a cartridge image several times faster than a Boyer-Moore-Horspool search whose skips
// are short in images of code and zeros.
std::vector<qint64> CodePattern::findIn(std::span<const quint8> image) const
{
    std::string run(runLength_, '\0');
    for (int i = 0; i < runLength_; ++i)
        run[i] = char(*bytes_[runStart_ + i]);
    const std::string_view text(reinterpret_cast<const char *>(image.data()), image.size());
    std::vector<qint64> matches;
    // Searching on from found + 1, not from the end of the run, keeps overlapping matches.
    for (size_t found = text.find(run); found != std::string_view::npos; found = text.find(run, found + 1)) {
        // Negative when the run is found nearer the image's start than it stands in the pattern;
        // matchesAt turns that away.
        const qint64 start = qint64(found) - runStart_;
        if (matchesAt(image, start))
            matches.push_back(start);
    }
    return matches;
}

std::optional<int> CodePattern::indexOf(quint8 byte) const
{
    // A wildcard is an empty optional, which equals no byte, not even zero.
    for (int i = 0; i < size(); ++i)
        if (bytes_[i] == byte)
            return i;
    return std::nullopt;
}

namespace {

// The lowest fixed byte that every pattern contains.
std::optional<quint8> CommonByte(std::span<const CodePattern *const> patterns)
{
    for (int byte = 0; byte < 256; ++byte)
        if (std::all_of(patterns.begin(), patterns.end(),
                        [byte](const CodePattern *pattern) { return pattern->indexOf(quint8(byte)).has_value(); }))
            return quint8(byte);
    return std::nullopt;
}

}  // namespace

std::vector<std::vector<qint64>> FindEach(std::span<const CodePattern *const> patterns, std::span<const quint8> image)
{
    std::vector<std::vector<qint64>> matches(patterns.size());
    const auto common = CommonByte(patterns);
    if (!common) {
        for (size_t i = 0; i < patterns.size(); ++i)
            matches[i] = patterns[i]->findIn(image);
        return matches;
    }
    // Each pattern's place of the common byte, and a second fixed byte beside it, compared
    // before the whole pattern: most places that hold the common byte are no code of ours.
    struct Anchor {
        int at = 0;
        int second = 0;
        quint8 secondByte = 0;
    };
    std::vector<Anchor> anchors;
    for (const CodePattern *pattern : patterns) {
        // When the common byte is the pattern's only fixed one, the second byte stays the common
        // byte itself at distance 0, and the comparison below always passes.
        Anchor anchor{*pattern->indexOf(*common), 0, *common};
        for (int i = 0; i < pattern->size(); ++i)
            if (const auto fixed = pattern->byteAt(i); fixed && i != anchor.at) {
                anchor.second = i - anchor.at;
                anchor.secondByte = *fixed;
                if (i > anchor.at)
                    break;
            }
        anchors.push_back(anchor);
    }
    const quint8 *const begin = image.data();
    const quint8 *const end = begin + image.size();
    for (const quint8 *at = begin; at < end; ++at) {
        at = static_cast<const quint8 *>(std::memchr(at, *common, size_t(end - at)));
        if (!at)
            break;
        for (size_t i = 0; i < patterns.size(); ++i) {
            const Anchor &anchor = anchors[i];
            // The neighbour may fall outside the image at either end, so its place is checked
            // before it is read.
            const qint64 second = (at - begin) + anchor.second;
            if (second < 0 || second >= qint64(image.size()) || begin[second] != anchor.secondByte)
                continue;
            const qint64 start = (at - begin) - anchor.at;
            // Each pattern has one fixed anchor place, so a match is added once, and the starts
            // increase as the scan moves on.
            if (patterns[i]->matchesAt(image, start))
                matches[i].push_back(start);
        }
    }
    return matches;
}

// Keeps pointers to the patterns, not copies. The order of matches_ follows patterns_, which is
// what of() relies on.
CodeMatches::CodeMatches(std::span<const CodePattern *const> patterns, std::span<const quint8> image)
    : patterns_(patterns.begin(), patterns.end()), matches_(FindEach(patterns, image))
{
}

const std::vector<qint64> &CodeMatches::of(const CodePattern &pattern) const
{
    static const std::vector<qint64> nowhere;
    // Compares addresses, so an equal pattern that is another object finds nothing.
    const auto found = std::find(patterns_.begin(), patterns_.end(), &pattern);
    return found == patterns_.end() ? nowhere : matches_[size_t(found - patterns_.begin())];
}

std::optional<quint8> ByteAt(std::span<const quint8> image, qint64 offset)
{
    if (offset < 0 || offset >= qint64(image.size()))
        return std::nullopt;
    return image[offset];
}

std::optional<quint16> WordAt(std::span<const quint8> image, qint64 offset)
{
    if (offset < 0 || offset + 1 >= qint64(image.size()))
        return std::nullopt;
    return quint16(image[offset] | image[offset + 1] << 8);
}

std::optional<qint64> BankedOffset(quint16 pointer, int bank)
{
    if (pointer < BankWindowStart || pointer >= BankWindowEnd)
        return std::nullopt;
    // Pointer $4123 in bank 3 gives 3 * 0x4000 + 0x123 = 0xC123. The result isn't compared with
    // the image's size, so a reader must still check it.
    return qint64(bank) * BankSize + (pointer - BankWindowStart);
}

std::optional<qint64> PointerAt(std::span<const quint8> image, qint64 at)
{
    const auto pointer = WordAt(image, at);
    if (!pointer)
        return std::nullopt;
    return BankedOffset(*pointer, BankOf(at));
}

std::optional<qint64> PointerInBank(std::span<const quint8> image, qint64 at, qint64 bankAt)
{
    // The bank byte is read on its own, so it need not lie beside the pointer.
    const auto pointer = WordAt(image, at);
    const auto bank = ByteAt(image, bankAt);
    if (!pointer || !bank)
        return std::nullopt;
    return BankedOffset(*pointer, *bank);
}

}  // namespace zol
