/*
 * Checks that the generated demo image holds a coherent town map for three game versions. The
 * fixture builds the image of its version afresh for each test and reads map cells and area
 * locations at the known offsets. Small helpers sort tile numbers into land, mountain and sea; the
 * coast test uses them to compare the edges a tile draws with the neighbours it has, and the area
 * tests go from a location to a cell and then to the tile under it.
 */
#include "editor/area_names.h"
#include "editor/map_transform.h"
#include "editor/tileset.h"
#include "demo/demo_rom.h"
#include "rom/town_tiles.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace zol;

struct VersionCase {
    const char *name;
    Version version;
    char versionByte;
};

void PrintTo(const VersionCase &c, std::ostream *out)
{
    *out << c.name;
}

bool IsOneOf(quint8 tile, std::initializer_list<quint8> set)
{
    return std::find(set.begin(), set.end(), tile) != set.end();
}

// The land or mountain block a tile belongs to, if any.
std::optional<quint8> BlockOf(quint8 tile)
{
    for (const quint8 block : {tiles::LandBlock, tiles::MountainBlock}) {
        const int offset = tile - block;
        // A block is three tiles by three, with its rows BlockRowStep tile numbers apart. The test
        // for a negative offset is needed because C++ rounds towards zero: an offset of -1 has
        // remainder -1 and quotient 0, and would pass as part of the block.
        if (offset >= 0 && offset % tiles::BlockRowStep < 3 && offset / tiles::BlockRowStep < 3)
            return block;
    }
    return std::nullopt;
}

// An empty optional compares unequal to a value, so a tile of no block falls through to the second
// test.
bool IsMountain(quint8 tile)
{
    return BlockOf(tile) == tiles::MountainBlock || tile == tiles::SightOnMountain;
}

// Name boxes and name tiles count as sea, so a coast beside them has to show its edge. The range
// runs from the first Johto name tile to the last Kanto one and relies on the two names lying in
// that order.
bool IsSea(quint8 tile)
{
    using namespace tiles;
    return IsOneOf(tile, {Sea, SeaRouteAcross, SeaRouteDown, SeaRouteDot, SightOnSea, NameBoxLeft, NameBoxRight})
        || (tile >= JohtoName && tile < KantoName + NameTiles);
}

// The sides of a coast or mountain tile that show an edge: up, down, left, right.
std::array<bool, 4> EdgesOf(quint8 tile)
{
    // This corner is answered by hand, before the block arithmetic that would not give its two
    // edges, below and left.
    if (tile == tiles::CoastLeftAndBelow)
        return {false, true, true, false};
    // The caller must pass a tile that belongs to a block, as an empty optional may not be
    // dereferenced. The top left tile, row 0 and column 0, gives up and left; the middle one gives
    // no edge.
    const int offset = tile - *BlockOf(tile);
    const int row = offset / tiles::BlockRowStep;
    const int column = offset % tiles::BlockRowStep;
    return {row == 0, row == 2, column == 0, column == 2};
}

class DemoRom : public ::testing::TestWithParam<VersionCase> {
protected:
    // Has to stay above rom: members are initialised in the order they are declared, and rom is
    // made from c.version.
    const VersionCase c = GetParam();
    const QByteArray rom = MakeDemoRom(c.version);

    quint8 Tile(int region, QPoint cell) const
    {
        // Cells are stored row after row, so cell (2, 1) lies MapColumns + 2 bytes into the map.
        return quint8(rom[KnownMapOffset(c.version, region) + cell.y() * MapColumns + cell.x()]);
    }
    QPoint Location(int area) const
    {
        const qint32 offset = KnownLocationEntryOffset(c.version, area);
        return {quint8(rom[offset]), quint8(rom[offset + 1])};
    }
    int RegionOfArea(int area) const { return area < KnownFirstKantoArea(c.version) ? Johto : Kanto; }
};

// The map cell (column, row) under a location.
QPoint CellUnder(QPoint location)
{
    const QPoint pixel = MapTransform().locationPixel(TMapLoc{quint8(location.x()), quint8(location.y())});
    return {pixel.x() / TileSize, pixel.y() / TileSize};
}

TEST_P(DemoRom, IsATwoMebibyteImageOfItsVersion)
{
    EXPECT_EQ(rom.size(), 2 * 1024 * 1024);
    EXPECT_EQ(rom[VersionByteOffset], c.versionByte);
}

TEST_P(DemoRom, MapsHoldOnlyTownMapTilesAndEndWithTheEndByte)
{
    for (const int region : {Johto, Kanto}) {
        const qint32 offset = KnownMapOffset(c.version, region);
        for (int cell = 0; cell < MapBytes; ++cell)
            EXPECT_LT(quint8(rom[offset + cell]), TileCount) << "region " << region << " cell " << cell;
        // The cast matters where char is signed: the byte would then compare as -1, not 255.
        EXPECT_EQ(quint8(rom[offset + MapBytes]), 0xFF) << "region " << region;
    }
}

TEST_P(DemoRom, FramesSurroundBothMaps)
{
    using namespace tiles;
    const int right = MapColumns - 1;
    const int bottom = MapRows - 1;
    for (const int region : {Johto, Kanto}) {
        EXPECT_EQ(Tile(region, {0, 0}), FrameTopLeft);
        EXPECT_EQ(Tile(region, {right, 0}), FrameTopRight);
        EXPECT_EQ(Tile(region, {0, bottom}), FrameBottomLeft);
        EXPECT_EQ(Tile(region, {right, bottom}), FrameBottomRight);
        for (int column = 1; column < right; ++column) {
            EXPECT_EQ(Tile(region, {column, 0}), FrameAcross) << "column " << column;
            EXPECT_EQ(Tile(region, {column, bottom}), FrameAcross) << "column " << column;
        }
        for (int row = 1; row < bottom; ++row) {
            EXPECT_EQ(Tile(region, {0, row}), FrameDown) << "row " << row;
            EXPECT_EQ(Tile(region, {right, row}), FrameDown) << "row " << row;
        }
    }
}

// A coast shows on exactly the sides of the land that face the sea; a mountain's edge on
// exactly the sides that face the land around it, which is never the sea.
TEST_P(DemoRom, CoastsAndMountainEdgesFollowTheirNeighbours)
{
    // Must keep the order of EdgesOf (up, down, left, right), because both are read with the same
    // index.
    const std::array<QPoint, 4> sides = {QPoint(0, -1), QPoint(0, 1), QPoint(-1, 0), QPoint(1, 0)};
    for (const int region : {Johto, Kanto}) {
        // The frame's rows and columns are left out, so the four neighbours of a cell are inside
        // the map.
        for (int row = 1; row < MapRows - 1; ++row) {
            for (int column = 1; column < MapColumns - 1; ++column) {
                const QPoint cell(column, row);
                const quint8 tile = Tile(region, cell);
                if (!BlockOf(tile) && tile != tiles::CoastLeftAndBelow)
                    continue;
                const bool mountain = IsMountain(tile);
                const auto edges = EdgesOf(tile);
                for (int side = 0; side < 4; ++side) {
                    const quint8 next = Tile(region, cell + sides[side]);
                    // Holds in both directions: an edge without its reason fails just as a missing
                    // edge does. A coast tile from the top left of its block needs sea above and
                    // to the left, and none below or to the right.
                    EXPECT_EQ(edges[side], mountain ? !IsMountain(next) : IsSea(next))
                        << "region " << region << " cell " << column << "," << row << " side " << side;
                    EXPECT_FALSE(mountain && IsSea(next)) << "region " << region << " cell " << column << "," << row;
                }
            }
        }
    }
}

TEST_P(DemoRom, EveryListedAreaLiesOnAPlaceOfItsOwnRegion)
{
    using namespace tiles;
    const int areas = int(AreaNames(c.version).size());
    for (int area = 0; area < areas; ++area) {
        const QPoint location = Location(area);
        // The ranges span 160 by 144 pixels, the Game Boy's screen, shifted by 8 and 16 as its
        // sprite coordinates are. A location outside them must stop the test before Tile reads
        // beyond the map.
        ASSERT_TRUE(location.x() >= 8 && location.x() < 168 && location.y() >= 16 && location.y() < 160)
            << "area " << area << " at " << location.x() << "," << location.y();
        const quint8 tile = Tile(RegionOfArea(area), CellUnder(location));
        EXPECT_TRUE(IsOneOf(tile, {Town, Road, SeaRouteAcross, SeaRouteDown, SeaRouteDot, SightOnRoad,
                                   SightOnMountain, SightOnSea, SightOnLand}))
            << "area " << area << " on tile " << int(tile);
    }
}

TEST_P(DemoRom, EachRegionsFirstTownLiesOnATown)
{
    // Area 1 and not 0, because entry 0 of the list is "Zone spéciale", which is no town.
    for (const int town : {1, KnownFirstKantoArea(c.version)})
        EXPECT_EQ(Tile(RegionOfArea(town), CellUnder(Location(town))), tiles::Town) << "area " << town;
}

INSTANTIATE_TEST_SUITE_P(Versions, DemoRom,
                         ::testing::Values(VersionCase{"Or", Version::Or, 'G'},
                                           VersionCase{"Argent", Version::Argent, 'S'},
                                           VersionCase{"Cristal", Version::Cristal, 'A'}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
