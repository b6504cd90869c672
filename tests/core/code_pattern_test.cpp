#include "rom/code_pattern.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

std::vector<quint8> Bytes(std::initializer_list<int> values)
{
    std::vector<quint8> bytes;
    for (int value : values)
        bytes.push_back(quint8(value));
    return bytes;
}

}  // namespace

TEST(CodePattern, FindsEveryMatchWithWildcardsAndOnlyWholeMatches)
{
    const CodePattern pattern("11 ?? ?? 18 03");
    // A match at 1, a fixed run without its leading byte at 7, a match at 12 that overlaps nothing.
    const auto image = Bytes({0x00, 0x11, 0xAA, 0xBB, 0x18, 0x03, 0x00, 0x12, 0x00, 0x00, 0x18, 0x03,
                              0x11, 0x18, 0x03, 0x18, 0x03});
    // In the match at 12 the wildcards themselves hold 18 03, so the fixed run is the second pair,
    // at 15.
    EXPECT_EQ(pattern.findIn(image), (std::vector<qint64>{1, 12}));
}

TEST(CodePattern, AMatchCutByTheImageEndIsNoMatch)
{
    const CodePattern pattern("?? 18 03 ??");
    // The fixed run is there, but a wildcard still needs a byte to stand on.
    EXPECT_TRUE(pattern.findIn(Bytes({0x00, 0x18, 0x03})).empty());
    EXPECT_TRUE(pattern.findIn(Bytes({0x18, 0x03, 0x00})).empty());
    EXPECT_EQ(pattern.findIn(Bytes({0x00, 0x18, 0x03, 0x00})), (std::vector<qint64>{0}));
}

TEST(CodePattern, PointersReferToTheBankOfTheCodeThatHoldsThem)
{
    std::vector<quint8> image(3 * BankSize);
    image[2 * BankSize + 10] = 0x16;
    image[2 * BankSize + 11] = 0x60;  // $6016 in bank 2
    // The low byte comes first, and the window starts at $4000: $6016 - $4000 = 0x2016 into the
    // bank.
    EXPECT_EQ(PointerAt(image, 2 * BankSize + 10), 2 * BankSize + 0x2016);
    image[2 * BankSize + 11] = 0x80;  // $8016: outside the bank window
    EXPECT_EQ(PointerAt(image, 2 * BankSize + 10), std::nullopt);
    EXPECT_EQ(PointerAt(image, 3 * BankSize - 1), std::nullopt);  // its high byte lies past the end
    EXPECT_EQ(BankedOffset(0x4000, 0x24), 0x90000);
    EXPECT_EQ(BankedOffset(0x7FFF, 1), 0x7FFF);
    EXPECT_EQ(BankedOffset(0x3FFF, 1), std::nullopt);
}

TEST(FindEach, FindsEveryPatternInOnePassAsEachAloneWould)
{
    const CodePattern first("11 ?? ?? 18 03");
    const CodePattern second("E5 ?? 11 29");
    const CodePattern apart("C9 C9");  // no byte in common with the others: searched alone
    const auto image = Bytes({0x11, 0x01, 0x02, 0x18, 0x03, 0xE5, 0x00, 0x11, 0x29, 0x11, 0xC9, 0xC9,
                              0xE5, 0x11, 0x11, 0x29, 0x11, 0x11, 0x11, 0x18, 0x03, 0x11});
    const CodePattern *const shared[] = {&first, &second};
    // At 12 the wildcard of the second pattern holds 0x11, a fixed byte of both patterns; at 16
    // three 0x11 follow each other and just the first starts a match.
    EXPECT_EQ(FindEach(shared, image), (std::vector<std::vector<qint64>>{{0, 16}, {5, 12}}));
    const CodePattern *const all[] = {&first, &second, &apart};
    EXPECT_EQ(FindEach(all, image), (std::vector<std::vector<qint64>>{{0, 16}, {5, 12}, {10}}));
}

// The pass compares many places at once, and goes through pieces that hold the shared byte
// rarely one place at a time: a match is found wherever it lies, at the image's ends, across
// the blocks and pieces, in code dense with the shared byte and after long runs of zeros, with
// each width of vector the processor has, for sets of patterns that compare one, two, four or
// eight second bytes beside the shared one, or too many to compare together, after it or before.
TEST(FindEach, FindsEveryMatchWhereverItLies)
{
    const std::vector<std::vector<const char *>> sets = {
        {"11 ?? ?? 18 03", "E5 29 11 00 90", "21 ?? ?? 11 ?? ?? 01"},
        {"11 ?? ?? 18 03"},
        {"E5 11 ?? ??", "11 29"},
        {"11 01 C9", "11 02 C9", "11 03 C9", "11 04 C9", "11 05 C9", "11 06 C9", "11 07 C9", "11 08 C9", "11 09 C9"},
        {},
    };
    for (const auto &texts : sets) {
        SCOPED_TRACE(texts.size());
        const std::vector<CodePattern> set(texts.begin(), texts.end());
        std::vector<const CodePattern *> patterns;
        for (const CodePattern &pattern : set)
            patterns.push_back(&pattern);
        for (const size_t size : {size_t(5), size_t(40), size_t(20000)}) {
            SCOPED_TRACE(size);
            std::vector<quint8> image(size);
            // Code full of the shared byte, then zeros, then code again.
            for (size_t at = 0; at < size; ++at)
                image[at] = at > size / 3 && at < 2 * size / 3 ? 0 : quint8(at * 7 % 5 == 0 ? 0x11 : at * 13);
            const auto put = [&](size_t pattern, size_t at) {
                if (set.empty())
                    return;
                const CodePattern &put = set[pattern % set.size()];
                for (int i = 0; i < put.size() && at + size_t(i) < size; ++i)
                    image[at + size_t(i)] = put.byteAt(i).value_or(0x42);
            };
            for (size_t at = 0; at + 8 < size; at += 4093)
                put(at, at);
            put(0, 4096 - 2);
            put(1, size / 2);
            if (!set.empty() && size >= size_t(set.back().size()))
                put(set.size() - 1, size - size_t(set.back().size()));
            for (const SearchVectors vectors : {SearchVectors::Widest, SearchVectors::Avx2, SearchVectors::None}) {
                SCOPED_TRACE(int(vectors));
                const auto found = FindEach(patterns, image, vectors);
                ASSERT_EQ(found.size(), set.size());
                for (size_t i = 0; i < set.size(); ++i) {
                    EXPECT_EQ(found[i], set[i].findIn(image));
                    EXPECT_TRUE(size < 20000 || set.size() > 3 || found[i].size() >= 2);
                }
            }
        }
    }
}
