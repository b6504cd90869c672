#include "rom/map_cell.h"

#include "rom/polished_maps.h"

namespace zol {

namespace {

constexpr quint8 FlipTileMask = 0x3F;
constexpr quint8 FlipXBit = 0x40;
constexpr quint8 FlipYBit = 0x80;
static_assert(CellTileCount(CellFormat::TileAndFlips) == PolishedTileCount);

}  // namespace

MapCell DecodeCell(quint8 byte, CellFormat format)
{
    if (format == CellFormat::Tile)
        return {byte, false, false};
    return {quint8(byte & FlipTileMask), (byte & FlipXBit) != 0, (byte & FlipYBit) != 0};
}

quint8 CellByte(MapCell cell, CellFormat format)
{
    if (format == CellFormat::Tile)
        return cell.tile;
    return quint8((cell.tile & FlipTileMask) | (cell.flipX ? FlipXBit : 0) | (cell.flipY ? FlipYBit : 0));
}

std::optional<CellProblem> CellRefusal(MapCell cell, CellFormat format)
{
    if (format == CellFormat::Tile && (cell.flipX || cell.flipY))
        return CellProblem::FlipNotHeld;
    // In the games a tile is the whole byte: $FF is the map's end before it is a missing tile.
    if (cell.tile >= CellTileCount(format))
        return format == CellFormat::Tile && cell.tile == MapEndByte ? CellProblem::MapEnd : CellProblem::TileMissing;
    if (CellByte(cell, format) == MapEndByte)
        return CellProblem::MapEnd;
    return std::nullopt;
}

std::optional<quint8> EncodeCell(MapCell cell, CellFormat format)
{
    if (CellRefusal(cell, format))
        return std::nullopt;
    return CellByte(cell, format);
}

std::optional<RefusedCell> FirstRefusedCell(const MapCells &cells, CellFormat format)
{
    for (int cell = 0; cell < MapBytes; ++cell)
        if (const auto problem = CellRefusal(cells[size_t(cell)], format))
            return RefusedCell{cell, *problem};
    return std::nullopt;
}

MapCells DecodeMap(const MapBlock &block, CellFormat format)
{
    MapCells cells;
    for (int cell = 0; cell < MapBytes; ++cell)
        cells[cell] = DecodeCell(block[cell], format);
    return cells;
}

std::optional<MapBlock> EncodeMap(const MapCells &cells, CellFormat format)
{
    MapBlock block;
    for (int cell = 0; cell < MapBytes; ++cell) {
        const auto byte = EncodeCell(cells[cell], format);
        if (!byte)
            return std::nullopt;
        block[cell] = *byte;
    }
    return block;
}

}  // namespace zol
