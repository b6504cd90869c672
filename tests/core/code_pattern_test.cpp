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
