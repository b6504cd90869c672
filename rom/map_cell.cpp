/*
 * Converts region map cells between their stored byte and a tile with its flips, singly or a whole
 * map at a time. CellByte packs without checking; EncodeCell packs through it and then refuses
 * what the format cannot hold. EncodeMap stops at the first refused cell, so its caller never gets
 * a partial map.
 */
#include "rom/map_cell.h"

namespace zol {

namespace {

constexpr quint8 FlipTileMask = 0x3F;
constexpr quint8 FlipXBit = 0x40;
constexpr quint8 FlipYBit = 0x80;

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

std::optional<quint8> EncodeCell(MapCell cell, CellFormat format)
{
    const bool fits = format == CellFormat::Tile ? !cell.flipX && !cell.flipY : cell.tile <= FlipTileMask;
    const quint8 byte = CellByte(cell, format);
    // The packed byte is tested, not the tile, since flips can make it up: tile $3F with both
    // flips gives $3F | $40 | $80 = $FF.
    if (!fits || byte == MapEndByte)
        return std::nullopt;
    return byte;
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
