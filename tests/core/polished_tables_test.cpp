// Finding the town map of the Crystal hack with three regions through its own code, and
// refusing any other rewrite of it.
#include "demo/demo_polished.h"
#include "demo/demo_polished_graphics.h"
#include "demo/demo_rom.h"
#include "editor/area_names.h"
#include "rom/code_pattern.h"
#include "rom/lz.h"
#include "rom/rom_file.h"
#include "rom/town_map_tables.h"
#include "tests/fixtures.h"
#include "wording/table_reasons.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

// Views the array without copying it, so the array must live as long as the span is read.
std::span<const quint8> Span(const QByteArray &bytes)
{
    return {reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())};
}

QByteArray PolishedImage()
{
    DemoOptions options{Version::Cristal, Language::English};
    options.polished = true;
    return MakeDemoRom(options);
}

// Addresses of the code the refusal cases patch, written relative to known places so that they
// follow if those move. NameCode comes out 30 bytes before the location table.
constexpr qint64 KantoFill = PolishedFillCode + 0x32;
constexpr qint64 NameCode = PolishedLocationTable - 0x2D + 15;

TEST(PolishedTables, FindsThreeRegionsTheirFlipsAndTheHacksNames)
{
    // The image is a temporary, gone after this statement; what follows reads only offsets,
    // numbers and names from the result.
    const auto found = FindTownMapTables(Span(PolishedImage()));
    // The message is built only on failure, when the variant does hold a TablesNotFound.
    ASSERT_TRUE(std::holds_alternative<TownMapTables>(found)) << TablesNotFoundText(std::get<TablesNotFound>(found)).toStdString();
    const TownMapTables &tables = std::get<TownMapTables>(found);
    // The maps follow one another 0x169 = 361 bytes apart, 20 * 18 cells and an end byte. The
    // areas leave no gap either: each region starts one after the last area of the region before,
    // and 144 closes the 145 areas.
    const struct {
        const char *name;
        qint64 map;
        int first, last;
    } regions[] = {{"Johto", 0x91000, 0, 0x43}, {"Kanto", 0x91169, 0x44, 0x81}, {"Îles Orange", 0x912D2, 0x82, 144}};
    // Fatal, because the loop indexes tables.regions by the expected count.
    ASSERT_EQ(tables.regions.size(), std::size(regions));
    for (size_t r = 0; r < std::size(regions); ++r) {
        EXPECT_EQ(tables.regions[r].name, QString::fromUtf8(regions[r].name));
        EXPECT_EQ(tables.regions[r].map.offset, regions[r].map) << regions[r].name;
        EXPECT_EQ(std::pair(tables.regions[r].firstArea, tables.regions[r].lastArea), std::pair(regions[r].first, regions[r].last))
            << regions[r].name;
    }
    EXPECT_EQ(tables.cellFormat, CellFormat::TileAndFlips);
    EXPECT_EQ(tables.locationTable.offset, PolishedLocationTable);
    EXPECT_EQ(tables.areaCount, 145);
    EXPECT_EQ(tables.nameLength, 23);
    EXPECT_EQ(tables.nameCharset, NameCharset::Polished);
}

TEST(PolishedTables, TheImageOpensWithItsNamesReadThroughTheHacksTable)
{
    QTemporaryDir dir;
    const auto opened = OpenRom(WriteFile(dir, QStringLiteral("polished.gbc"), PolishedImage()));
    ASSERT_TRUE(std::holds_alternative<RomImage>(opened));
    const QStringList names = AreaNames(std::get<RomImage>(opened));
    ASSERT_EQ(names.size(), 145);
    // The first area of each region and the last of all, where a wrong region limit or a
    // miscounted table would show.
    for (const int item : {0, 0x44, 0x82, 144})
        EXPECT_EQ(names[item], PolishedDemoAreaName(item));
}

// The demo stores its tiles in the hack's LZ, which the games' own decoder reads as other bytes.
TEST(PolishedDemo, ItsTilesDecodeOnlyThroughTheHacksVariant)
{
    const QByteArray image = PolishedImage();
    const auto stream = Span(image).subspan(size_t(PolishedTiles));
    const auto variant = DecompressLz(stream, LzFlavour::Polished);
    ASSERT_TRUE(std::holds_alternative<LzDecoded>(variant));
    EXPECT_EQ(std::get<LzDecoded>(variant).bytes, PolishedDemoTileBytes());
    // Without a flavour the games' own format is used. It may fail or merely give other bytes;
    // both are accepted, and the test for an error comes first so that std::get is reached only
    // when there are decoded bytes.
    const auto vanilla = DecompressLz(stream);
    EXPECT_TRUE(std::holds_alternative<LzError>(vanilla) || std::get<LzDecoded>(vanilla).bytes != PolishedDemoTileBytes());
}

// The palette routine calls the lookup, which names the 32 bytes of the 64 tiles' palettes.
TEST(PolishedDemo, ThePaletteLookupNamesTheMapOf64Tiles)
{
    const QByteArray image = PolishedImage();
    // Follows the same path as the code: the palette routine's call gives the lookup's address,
    // and the pointer one byte into the lookup gives the map's. Each step is asserted before its
    // result is dereferenced, since an empty result differs from the expected offset and ends the
    // test.
    const auto lookup = PointerAt(Span(image), PolishedPaletteMapCode + 16);
    ASSERT_EQ(lookup, PolishedPaletteLookup);
    const auto map = PointerAt(Span(image), *lookup + 1);
    ASSERT_EQ(map, PolishedPaletteMap);
    const QByteArray bytes = image.mid(*map, 32);
    EXPECT_EQ(bytes, PolishedDemoPaletteMap());
    // Tile 63 is in byte 31, and being odd has the high half.
    EXPECT_EQ(quint8(bytes[63 / 2]) >> 4, 7) << "tile $3F";
}

TEST(PolishedTables, RefusesTheHackWhenItsCodeDisagreesOrIsRewrittenOtherwise)
{
    // Pointers are stored low byte first and as seen in the bank window at 0x4000: "\x69\x51" is
    // 0x5169, that is offset 0x91169, Kanto's map, and "\x00\x50" is 0x5000, Johto's at 0x91000.
    // The lengths are given explicitly because a literal starting with a zero byte would otherwise
    // make an empty array.
    const struct {
        const char *name;
        qint64 at;
        QByteArray bytes;
        const char *table;
        const char *reason;
    } cases[] = {
        {"flip block naming Kanto's map for the Orange one", PolishedFlipCode + 11, QByteArray("\x69\x51", 2), "Worldmaps",
         "ne désignent pas les mêmes"},
        {"Orange fill naming Johto's map", PolishedFillCode + 6, QByteArray("\x00\x50", 2), "Worldmaps",
         "ne désignent pas les mêmes"},
        {"flip block copying other bits", PolishedFlipCode + 21, QByteArray("\xE0", 1), "Worldmaps", "réécrit"},
        {"copy loop keeping other bits", KantoFill + 12, QByteArray("\x1F", 1), "Worldmaps", "réécrit"},
        {"Johto fill jumping elsewhere", PolishedFillCode + 4, QByteArray("\x20", 1), "Worldmaps", "Johto"},
        {"name routine copying 18 bytes", NameCode + 19, QByteArray("\x12", 1), "Noms des zones", "réécrit"},
        {"no region choice", PolishedRegionChoiceCode + 16, QByteArray("\x00", 1), "Régions", "introuvable"},
        {"Orange areas before Kanto's", PolishedRegionChoiceCode + 7, QByteArray("\x30", 1), "Régions", "ne se suivent pas"},
    };
    for (const auto &c : cases) {
        QByteArray image = PolishedImage();
        // The bytes are overwritten one for one, so nothing after them shifts and only the chosen
        // instruction differs.
        image.replace(c.at, c.bytes.size(), c.bytes);
        const auto found = FindTownMapTables(Span(image));
        ASSERT_TRUE(std::holds_alternative<TablesNotFound>(found)) << c.name;
        const TablesNotFound &failure = std::get<TablesNotFound>(found);
        EXPECT_EQ(TableName(failure.table), QString::fromUtf8(c.table)) << c.name;
        // Only a fragment of the French reason is compared, enough to tell the cases apart.
        EXPECT_TRUE(TablesReasonText(failure).contains(QString::fromUtf8(c.reason))) << c.name << ": " << TablesReasonText(failure).toStdString();
        // The hack is recognised in all these cases, so even the reason saying "introuvable" must
        // not be reported as missing code.
        EXPECT_FALSE(failure.codeMissing()) << c.name;
    }
}

}  // namespace
