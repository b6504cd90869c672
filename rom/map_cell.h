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

// The tiles a cell may name: the games' 48, or the 64 that the six bits of a cell with flips hold.
constexpr int CellTileCount(CellFormat format)
{
    return format == CellFormat::TileAndFlips ? 64 : 48;
}

// Why a cell cannot be stored: its byte would be the map's end $FF, which would cut the map
// short; it is flipped in an image without flips; or it names a tile the image lacks.
enum class CellProblem { MapEnd, FlipNotHeld, TileMissing };

// The one rule for the values a cell may hold, which every writing of cells asks.
std::optional<CellProblem> CellRefusal(MapCell cell, CellFormat format);

MapCell DecodeCell(quint8 byte, CellFormat format);
// The byte of a cell, or nothing for a cell the format cannot hold (CellRefusal says why).
std::optional<quint8> EncodeCell(MapCell cell, CellFormat format);
// The first cell of the map the format cannot hold, and why.
struct RefusedCell {
    int cell;
    CellProblem problem;
};
std::optional<RefusedCell> FirstRefusedCell(const MapCells &cells, CellFormat format);

// The byte of a cell's tile and flips as the format lays them out, whether or not the format
// can hold the cell: a flip is dropped in an image without flips, a tile too large is cut.
quint8 CellByte(MapCell cell, CellFormat format);

MapCells DecodeMap(const MapBlock &block, CellFormat format);
// Nothing when any cell cannot be stored.
std::optional<MapBlock> EncodeMap(const MapCells &cells, CellFormat format);

}  // namespace zol
