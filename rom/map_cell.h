#pragma once
// A cell of a region map: the tile it shows and whether the tile is flipped, and the byte the
// image stores it as.

#include "rom/layout.h"

#include <QtGlobal>
#include <array>
#include <optional>

namespace zol {

struct MapCell {
    quint8 tile = 0;
    bool flipX = false;
    bool flipY = false;

    bool operator==(const MapCell &) const = default;
};

using MapCells = std::array<MapCell, MapBytes>;
// A map as the image stores it, one byte a cell.
using MapBlock = std::array<quint8, MapBytes>;

// How an image stores a cell: the games use the whole byte for the tile; a hack may keep the
// tile in bits 0-5 and an X and a Y flip in bits 6 and 7.
enum class CellFormat { Tile, TileAndFlips };

MapCell DecodeCell(quint8 byte, CellFormat format);
// The byte of a cell, or nothing for a cell the format cannot hold: a tile too large, a flip
// in an image without flips, or the map's end byte $FF, which would cut the map short.
std::optional<quint8> EncodeCell(MapCell cell, CellFormat format);

// The byte of a cell's tile and flips as the format lays them out, whether or not the format
// can hold the cell: a flip is dropped in an image without flips, a tile too large is cut.
quint8 CellByte(MapCell cell, CellFormat format);

MapCells DecodeMap(const MapBlock &block, CellFormat format);
// Nothing when any cell cannot be stored.
std::optional<MapBlock> EncodeMap(const MapCells &cells, CellFormat format);

}  // namespace zol
