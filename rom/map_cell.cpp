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

std::optional<quint8> EncodeCell(MapCell cell, CellFormat format)
{
    quint8 byte = cell.tile;
    if (format == CellFormat::Tile) {
        if (cell.flipX || cell.flipY)
            return std::nullopt;
    } else {
        if (cell.tile > FlipTileMask)
            return std::nullopt;
        byte |= (cell.flipX ? FlipXBit : 0) | (cell.flipY ? FlipYBit : 0);
    }
    if (byte == MapEndByte)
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
