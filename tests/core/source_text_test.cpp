// Strings, numbers and constants of a disassembly's lines, read as rgbds reads them.

#include "rom/sources/asm_line.h"
#include "rom/sources/charmap.h"
#include "rom/sources/source_readers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace zol;

namespace {

Charmap ReadCharmap(const QByteArray &lines)
{
    auto read = Charmap::Read(lines, QStringLiteral("charmap.asm"));
    EXPECT_TRUE(std::holds_alternative<Charmap>(read));
    return std::get<Charmap>(std::move(read));
}

// A small table: letters, a break spelt two ways, a text of several characters, a
// character of its own and a text of two bytes.
const QByteArray Lines = "\tcharmap \"<BSP>\", $1f\n"
                         "\tcharmap \"¯\", $1f\n"
                         "\tcharmap \"<WBR>\", $25\n"
                         "\tcharmap \"<\", $70\n"
                         "\tcharmap \"A\", $80\n"
                         "\tcharmap \"B\", $81\n"
                         "\tcharmap \"é\", $ea\n"
                         "\tcharmap \"AB\", $01, $02\n"
                         "\tcharmap \"\\\"\", $7f\n"
                         "\tnewcharmap other\n"
                         "\tcharmap \"C\", $82\n";

}  // namespace

TEST(CharmapText, IsReadPieceByPieceTheLongestFirst)
{
    const Charmap charmap = ReadCharmap(Lines);
    const struct {
        QString source;
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {QStringLiteral("A"), "\x80", QStringLiteral("A")},
        {QStringLiteral("ABA"), "\x01\x02\x80", QStringLiteral("ABA")},
        {QStringLiteral("A<BSP>B"), "\x80\x1f\x81", QStringLiteral("A¯B")},
        {QStringLiteral("A¯B"), "\x80\x1f\x81", QStringLiteral("A¯B")},
        {QStringLiteral("<WBR>é<"), "\x25\xea\x70", QStringLiteral("·é<")},
        {QStringLiteral("<BSP>"), "\x1f", QStringLiteral("¯")},
        {QStringLiteral("\""), "\x7f", QStringLiteral("\"")},
        {QString(), "", QString()},
    };
    for (const auto &each : cases) {
        const auto read = charmap.read(each.source);
        ASSERT_TRUE(std::holds_alternative<Charmap::Reading>(read)) << qPrintable(each.source);
        EXPECT_EQ(std::get<Charmap::Reading>(read).bytes, each.bytes) << qPrintable(each.source);
        EXPECT_EQ(std::get<Charmap::Reading>(read).shown, each.shown) << qPrintable(each.source);
    }
    // The first line for a byte spells it; what comes after "newcharmap" is not the table.
    EXPECT_EQ(charmap.spelling(0x1f), QStringLiteral("<BSP>"));
    EXPECT_EQ(charmap.sourceText(QStringLiteral("A¯B·")), QStringLiteral("A<BSP>B<WBR>"));
    const auto missing = charmap.read(QStringLiteral("ABéC"));
    ASSERT_TRUE(std::holds_alternative<MissingCharacter>(missing));
    EXPECT_EQ(std::get<MissingCharacter>(missing).character, QStringLiteral("C"));
    EXPECT_EQ(std::get<MissingCharacter>(missing).position, 3);
}

TEST(CharmapText, ALineWithoutBytesIsRefusedWithItsLine)
{
    for (const QByteArray &line : {QByteArray("\tcharmap \"A\"\n"), QByteArray("\tcharmap \"A\", $100\n"),
                                   QByteArray("\tcharmap \"\", $01\n")}) {
        const auto read = Charmap::Read("\tcharmap \"B\", $81\n" + line, QStringLiteral("charmap.asm"));
        ASSERT_TRUE(std::holds_alternative<SourcesProblem>(read)) << line.constData();
        EXPECT_EQ(std::get<SourcesProblem>(read).line, 2);
    }
}

TEST(SourceNumbers, AreReadInRgbdsBases)
{
    const struct {
        const char *text;
        std::optional<int> value;
    } cases[] = {
        {"28", 28},         {"-8", -8},          {"+8", 8},         {"$1F", 31},     {"$ff", 255},
        {"%101", 5},        {"0", 0},            {"2147483647", 2147483647},        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", {}}, {"$100000000", {}}, {"", {}},          {"$", {}},       {"%", {}},
        {"$-1", {}},        {"%102", {}},        {"12a", {}},       {"1 2", {}},     {"NUM", {}},
    };
    for (const auto &each : cases)
        EXPECT_EQ(ReadNumber(each.text), each.value) << each.text;
}

// The palettes' names are numbered as the constant macros count, whatever steps they take; a
// number no palette can have names none.
TEST(PaletteMapLines, AreNumberedAsTheConstantMacrosCount)
{
    const QByteArray lines = "\tconst_def 1\n"
                             "\tconst PAL_TOWNMAP_EARTH ; 1\n"
                             "\tconst_skip\n"
                             "\tconst PAL_TOWNMAP_CITY ; 3\n"
                             "\tconst_next 6\n"
                             "\tconst PAL_TOWNMAP_POI ; 6\n"
                             "\tconst_def 100000\n"
                             "\tconst PAL_TOWNMAP_FAR\n"
                             "\ttownmappals EARTH, CITY, POI, EARTH\n";
    const auto read = ReadPaletteMapLines(lines, QStringLiteral("town_map_palette_map.asm"));
    ASSERT_TRUE(std::holds_alternative<PaletteMapLines>(read));
    const PaletteMapLines &map = std::get<PaletteMapLines>(read);
    EXPECT_EQ(map.palettes, (std::vector<int>{1, 3, 6, 1}));
    ASSERT_EQ(map.names.size(), 7u);
    EXPECT_EQ(map.names[1], "EARTH");
    EXPECT_EQ(map.names[3], "CITY");
    EXPECT_EQ(map.names[6], "POI");

    const auto far = ReadPaletteMapLines(lines + "\ttownmappals FAR\n", QStringLiteral("town_map_palette_map.asm"));
    ASSERT_TRUE(std::holds_alternative<SourcesProblem>(far));
    EXPECT_EQ(std::get<SourcesProblem>(far).kind, SourcesProblemKind::PaletteNameUnknown);
    EXPECT_EQ(std::get<SourcesProblem>(far).line, 10);
}
