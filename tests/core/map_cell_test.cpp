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
        {CellFormat::Tile, 0xC5, {0xC5}},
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

// No cell may become $FF, which ends a map in the game, nor hold what its format cannot.
TEST(MapCell, ACellTheFormatCannotHoldHasNoByte)
{
    const struct {
        CellFormat format;
        MapCell cell;
    } cases[] = {
        {CellFormat::Tile, {0xFF}},
        {CellFormat::Tile, {0x01, true, false}},
        {CellFormat::TileAndFlips, {0x3F, true, true}},
        {CellFormat::TileAndFlips, {0x40}},
    };
    for (const auto &[format, cell] : cases)
        EXPECT_EQ(EncodeCell(cell, format), std::nullopt) << int(cell.tile);

    MapCells cells{};
    cells[200] = {0x3F, true, true};
    EXPECT_EQ(EncodeMap(cells, CellFormat::TileAndFlips), std::nullopt);
    cells[200] = {0x3F, true, false};
    const auto block = EncodeMap(cells, CellFormat::TileAndFlips);
    ASSERT_TRUE(block);
    EXPECT_EQ((*block)[200], 0x7F);
    EXPECT_EQ(DecodeMap(*block, CellFormat::TileAndFlips), cells);
}

}  // namespace
