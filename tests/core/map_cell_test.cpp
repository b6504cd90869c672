// A map cell and the byte an image stores it as, with and without flips.
#include "rom/map_cell.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

TEST(MapCell, EachFormatReadsAndWritesItsBytes)
{
    const struct {
        CellFormat format;
        quint8 byte;
        MapCell cell;
    } cases[] = {
        {CellFormat::Tile, 0x00, {0x00}},
        {CellFormat::Tile, 0x2F, {0x2F}},
        {CellFormat::TileAndFlips, 0x05, {0x05}},
        {CellFormat::TileAndFlips, 0x45, {0x05, true, false}},
        {CellFormat::TileAndFlips, 0x85, {0x05, false, true}},
        {CellFormat::TileAndFlips, 0xFE, {0x3E, true, true}},
    };
    for (const auto &[format, byte, cell] : cases) {
        EXPECT_EQ(DecodeCell(byte, format), cell) << int(byte);
        EXPECT_EQ(EncodeCell(cell, format), byte) << int(byte);
    }
}

// No cell may become $FF, which ends a map in the game, nor hold what its format cannot: a
// flip in the games, a tile past the 48 of the games or the 64 of an image with flips.
TEST(MapCell, ACellTheFormatCannotHoldHasNoByteAndSaysWhy)
{
    const struct {
        CellFormat format;
        MapCell cell;
        std::optional<CellProblem> refusal;
    } cases[] = {
        {CellFormat::Tile, {0x2F}, std::nullopt},
        {CellFormat::Tile, {0x30}, CellProblem::TileMissing},
        {CellFormat::Tile, {0xC5}, CellProblem::TileMissing},
        {CellFormat::Tile, {0xFF}, CellProblem::MapEnd},
        {CellFormat::Tile, {0x01, true, false}, CellProblem::FlipNotHeld},
        {CellFormat::Tile, {0x01, false, true}, CellProblem::FlipNotHeld},
        {CellFormat::Tile, {0x35, true, true}, CellProblem::FlipNotHeld},
        {CellFormat::TileAndFlips, {0x30}, std::nullopt},
        {CellFormat::TileAndFlips, {0x3F, true, false}, std::nullopt},
        {CellFormat::TileAndFlips, {0x3F, true, true}, CellProblem::MapEnd},
        {CellFormat::TileAndFlips, {0x40}, CellProblem::TileMissing},
        {CellFormat::TileAndFlips, {0xFF}, CellProblem::TileMissing},
    };
    for (const auto &[format, cell, refusal] : cases) {
        EXPECT_EQ(CellRefusal(cell, format), refusal) << int(format) << ", " << int(cell.tile);
        EXPECT_EQ(EncodeCell(cell, format).has_value(), !refusal) << int(format) << ", " << int(cell.tile);
    }

    MapCells cells{};
    cells[200] = {0x3F, true, true};
    EXPECT_EQ(EncodeMap(cells, CellFormat::TileAndFlips), std::nullopt);
    const auto refused = FirstRefusedCell(cells, CellFormat::TileAndFlips);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->cell, 200);
    EXPECT_EQ(refused->problem, CellProblem::MapEnd);
    cells[200] = {0x3F, true, false};
    EXPECT_FALSE(FirstRefusedCell(cells, CellFormat::TileAndFlips));
    const auto block = EncodeMap(cells, CellFormat::TileAndFlips);
    ASSERT_TRUE(block);
    EXPECT_EQ((*block)[200], 0x7F);
    EXPECT_EQ(DecodeMap(*block, CellFormat::TileAndFlips), cells);
}

}  // namespace
