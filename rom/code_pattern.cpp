#include "rom/code_pattern.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <numeric>
#include <string>
#include <tuple>
#include <stdexcept>

// The search compares many places at once where the compiler can target AVX2 or AVX-512 for
// one function.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZOL_VECTOR_SEARCH
#include <immintrin.h>
#endif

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

std::optional<quint8> CommonByte(std::span<const CodePattern *const> patterns)
{
    // No pattern has no byte to share, and nothing to look for.
    if (patterns.empty())
        return std::nullopt;
    for (int byte = 0; byte < 256; ++byte)
        if (std::all_of(patterns.begin(), patterns.end(),
                        [byte](const CodePattern *pattern) { return pattern->indexOf(quint8(byte)).has_value(); }))
            return quint8(byte);
    return std::nullopt;
}

// Each pattern's place of the common byte, and a second fixed byte beside it, compared before
// the whole pattern: most places that hold the common byte are no code of ours.
struct Anchor {
    int at = 0;
    int second = 0;
    quint8 secondByte = 0;
};

// The second byte is a fixed byte other than a zero where the pattern has one, since zero is
// the commonest byte of any image and each place where the pair stands costs a comparison of
// the whole pattern; then one after the common byte rather than before it; then the nearest.
std::vector<Anchor> AnchorsOf(std::span<const CodePattern *const> patterns, quint8 common)
{
    std::vector<Anchor> anchors;
    for (const CodePattern *pattern : patterns) {
        const int at = *pattern->indexOf(common);
        const auto rank = [&](int i) { return std::tuple(*pattern->byteAt(i) == 0, i < at, std::abs(i - at)); };
        std::optional<int> second;
        for (int i = 0; i < pattern->size(); ++i)
            if (pattern->byteAt(i) && i != at && (!second || rank(i) < rank(*second)))
                second = i;
        anchors.push_back(second ? Anchor{at, *second - at, *pattern->byteAt(*second)} : Anchor{at, 0, common});
    }
    return anchors;
}

// Compares the patterns around one place of the common byte.
class AnchoredSearch {
public:
    AnchoredSearch(std::span<const CodePattern *const> patterns, quint8 common, std::span<const quint8> image)
        : patterns_(patterns), anchors_(AnchorsOf(patterns, common)), image_(image), matches_(patterns.size())
    {
    }
    const std::vector<Anchor> &anchors() const { return anchors_; }

    void compareAt(qint64 at)
    {
        for (size_t i = 0; i < patterns_.size(); ++i) {
            const Anchor &anchor = anchors_[i];
            const qint64 second = at + anchor.second;
            if (second < 0 || second >= qint64(image_.size()) || image_[size_t(second)] != anchor.secondByte)
                continue;
            const qint64 start = at - anchor.at;
            if (patterns_[i]->matchesAt(image_, start))
                matches_[i].push_back(start);
        }
    }
    std::vector<std::vector<qint64>> matches() && { return std::move(matches_); }

private:
    std::span<const CodePattern *const> patterns_;
    std::vector<Anchor> anchors_;
    std::span<const quint8> image_;
    std::vector<std::vector<qint64>> matches_;
};

// Each place of the common byte from `from` to `to`, found with memchr: fast where the byte is
// rare, but each place costs a call, and code holds $11 (LD DE) every hundred bytes or so.
// Returns how many it found.
int CompareEachPlace(AnchoredSearch &search, std::span<const quint8> image, quint8 common, qint64 from, qint64 to)
{
    const quint8 *const begin = image.data();
    const quint8 *const end = begin + to;
    int found = 0;
    for (const quint8 *at = begin + from; at < end; ++at, ++found) {
        at = static_cast<const quint8 *>(std::memchr(at, common, size_t(end - at)));
        if (!at)
            break;
        search.compareAt(at - begin);
    }
    return found;
}

#ifdef ZOL_VECTOR_SEARCH
// Where the second bytes of the anchors lie beside the common byte, and what they are.
using Seconds = std::vector<std::pair<int, quint8>>;

// The places from `at` to `end`, 32 at a time, that hold the common byte and one of the second
// bytes beside it, as one mask per block in `found`; returns how many places hold the common
// byte. `Lanes` second bytes, some repeated, are compared at once, so the cost does not depend
// on the image's bytes. Nothing else is done in the loop, so its values stay in registers.
template <size_t Lanes>
__attribute__((target("avx2"))) int FindCandidates(const quint8 *data, quint8 common, const Seconds &seconds,
                                                   qint64 at, qint64 end, quint64 *found)
{
    int offsets[Lanes];
    __m256i bytes[Lanes];
    for (size_t lane = 0; lane < Lanes; ++lane) {
        const auto &[offset, byte] = seconds[std::min(lane, seconds.size() - 1)];
        offsets[lane] = offset;
        bytes[lane] = _mm256_set1_epi8(char(byte));
    }
    const __m256i commonBytes = _mm256_set1_epi8(char(common));
    const auto load = [data](qint64 from) __attribute__((target("avx2"))) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + from));
    };
    int commonCount = 0;
    for (; at < end; at += 32, ++found) {
        __m256i there = load(at + offsets[0]);
        __m256i beside = _mm256_cmpeq_epi8(there, bytes[0]);
        for (size_t lane = 1; lane < Lanes; ++lane) {
            if (offsets[lane] != offsets[lane - 1])
                there = load(at + offsets[lane]);
            beside = _mm256_or_si256(beside, _mm256_cmpeq_epi8(there, bytes[lane]));
        }
        const __m256i commons = _mm256_cmpeq_epi8(load(at), commonBytes);
        *found = unsigned(_mm256_movemask_epi8(_mm256_and_si256(commons, beside)));
        commonCount += std::popcount(unsigned(_mm256_movemask_epi8(commons)));
    }
    return commonCount;
}

// The same with AVX-512, 64 places at a time: each comparison gives a mask, and the common
// byte's mask selects the places each second byte is compared at, so a block takes half the
// instructions of two blocks of 32.
template <size_t Lanes>
__attribute__((target("avx512bw"))) int FindCandidatesWide(const quint8 *data, quint8 common, const Seconds &seconds,
                                                           qint64 at, qint64 end, quint64 *found)
{
    int offsets[Lanes];
    __m512i bytes[Lanes];
    for (size_t lane = 0; lane < Lanes; ++lane) {
        const auto &[offset, byte] = seconds[std::min(lane, seconds.size() - 1)];
        offsets[lane] = offset;
        bytes[lane] = _mm512_set1_epi8(char(byte));
    }
    const __m512i commonBytes = _mm512_set1_epi8(char(common));
    const auto load = [data](qint64 from) __attribute__((target("avx512bw"))) {
        return _mm512_loadu_si512(data + from);
    };
    // How many places of each of the 64 lanes hold the common byte, counted in a byte each: the
    // blocks of a piece are fewer than 256.
    __m512i commonCounts = _mm512_setzero_si512();
    const __m512i ones = _mm512_set1_epi8(1);
    for (; at < end; at += 64, ++found) {
        const __mmask64 commons = _mm512_cmpeq_epi8_mask(load(at), commonBytes);
        __m512i there = load(at + offsets[0]);
        __mmask64 beside = _mm512_mask_cmpeq_epi8_mask(commons, there, bytes[0]);
        for (size_t lane = 1; lane < Lanes; ++lane) {
            if (offsets[lane] != offsets[lane - 1])
                there = load(at + offsets[lane]);
            beside |= _mm512_mask_cmpeq_epi8_mask(commons, there, bytes[lane]);
        }
        *found = beside;
        commonCounts = _mm512_mask_add_epi8(commonCounts, commons, commonCounts, ones);
    }
    quint64 sums[8];  // of the counts of each eight lanes
    _mm512_storeu_si512(sums, _mm512_sad_epu8(commonCounts, _mm512_setzero_si512()));
    return int(std::accumulate(std::begin(sums), std::end(sums), quint64(0)));
}

// How many places a block of the vector search covers.
enum class Width { Avx2 = 32, Avx512 = 64 };

// The blocks of places from `at` on while their second bytes lie in the image, a piece at a
// time: the places found in a piece are compared once it is searched, so the search keeps its
// values in registers. A piece after one that held the common byte but a few times, as zeros
// or graphics do, is searched with memchr, faster there.
template <size_t Lanes, Width BlockWidth>
qint64 SearchBlocks(AnchoredSearch &search, std::span<const quint8> image, quint8 common, const Seconds &seconds,
                    qint64 at, qint64 farthest)
{
    constexpr qint64 Piece = 4096;
    constexpr int FewPlaces = 8;  // where memchr's call for each costs less than the blocks
    constexpr qint64 Block = qint64(BlockWidth);
    static_assert(Piece / Block < 256, "the wide search counts a piece's places in bytes");
    std::array<quint64, Piece / Block> found;
    const qint64 room = qint64(image.size()) - (Block + farthest) - at;  // past the first block's reach
    const qint64 blocks = room < 0 ? 0 : room / Block + 1;
    const qint64 end = at + blocks * Block;
    int places = 0;
    while (at < end) {
        const qint64 pieceEnd = std::min(end, at + Piece);
        if (places < FewPlaces) {
            places = CompareEachPlace(search, image, common, at, pieceEnd);
            at = pieceEnd;
            continue;
        }
        if constexpr (BlockWidth == Width::Avx512)
            places = FindCandidatesWide<Lanes>(image.data(), common, seconds, at, pieceEnd, found.data());
        else
            places = FindCandidates<Lanes>(image.data(), common, seconds, at, pieceEnd, found.data());
        for (qint64 block = 0; at < pieceEnd; ++block, at += Block)
            for (quint64 mask = found[size_t(block)]; mask != 0; mask &= mask - 1)
                search.compareAt(at + std::countr_zero(mask));
    }
    return at;
}

template <Width BlockWidth>
qint64 SearchBlocksOf(size_t lanes, AnchoredSearch &search, std::span<const quint8> image, quint8 common,
                      const Seconds &seconds, qint64 at, qint64 farthest)
{
    if (lanes == 1)
        return SearchBlocks<1, BlockWidth>(search, image, common, seconds, at, farthest);
    if (lanes == 2)
        return SearchBlocks<2, BlockWidth>(search, image, common, seconds, at, farthest);
    if (lanes == 4)
        return SearchBlocks<4, BlockWidth>(search, image, common, seconds, at, farthest);
    return SearchBlocks<8, BlockWidth>(search, image, common, seconds, at, farthest);
}

// With AVX-512 64 places at a time, with AVX2 32: those that hold the common byte and, beside
// it, the second byte of some pattern's anchor; without either, each place of the common byte.
void SearchAnchors(AnchoredSearch &search, std::span<const quint8> image, quint8 common, SearchVectors vectors)
{
    Seconds seconds;
    for (const Anchor &anchor : search.anchors())
        if (std::find(seconds.begin(), seconds.end(), std::pair(anchor.second, anchor.secondByte)) == seconds.end())
            seconds.emplace_back(anchor.second, anchor.secondByte);
    std::sort(seconds.begin(), seconds.end());  // each place beside read once for all its bytes
    const size_t lanes = std::bit_ceil(seconds.size());
    const bool avx512 = vectors == SearchVectors::Widest && __builtin_cpu_supports("avx512bw");
    if (vectors == SearchVectors::None || !__builtin_cpu_supports("avx2") || lanes > 8) {
        CompareEachPlace(search, image, common, 0, qint64(image.size()));
        return;
    }
    const auto [nearest, farthest] = std::minmax_element(seconds.begin(), seconds.end());
    const qint64 size = qint64(image.size());
    // The blocks whose bytes and whose second bytes all lie in the image.
    const qint64 first = std::min(size, qint64(std::max(0, -nearest->first)));
    const qint64 farthestSecond = std::max(0, farthest->first);
    CompareEachPlace(search, image, common, 0, first);
    const qint64 at = avx512
                          ? SearchBlocksOf<Width::Avx512>(lanes, search, image, common, seconds, first, farthestSecond)
                          : SearchBlocksOf<Width::Avx2>(lanes, search, image, common, seconds, first, farthestSecond);
    CompareEachPlace(search, image, common, at, size);
}
#else
void SearchAnchors(AnchoredSearch &search, std::span<const quint8> image, quint8 common, SearchVectors)
{
    CompareEachPlace(search, image, common, 0, qint64(image.size()));
}
#endif

}  // namespace

std::vector<std::vector<qint64>> FindEach(std::span<const CodePattern *const> patterns, std::span<const quint8> image,
                                          SearchVectors vectors)
{
    const auto common = CommonByte(patterns);
    if (!common) {
        std::vector<std::vector<qint64>> matches(patterns.size());
        for (size_t i = 0; i < patterns.size(); ++i)
            matches[i] = patterns[i]->findIn(image);
        return matches;
    }
    AnchoredSearch search(patterns, *common, image);
    SearchAnchors(search, image, *common, vectors);
    return std::move(search).matches();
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
