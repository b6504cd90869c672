#pragma once
// What the map-making tools do to a map's cells: fill an area, a rectangle, replace a tile,
// and copy a block of cells to put it down elsewhere. Each gives the cells to change; the
// document makes them one step.

#include "rom/map_cell.h"

#include <QPoint>
#include <QRect>
#include <vector>

namespace zol {

// A cell and the value put on it.
struct CellValue {
    int cell;
    MapCell value;

    bool operator==(const CellValue &) const = default;
};

// The cells 4-connected to `start` that hold the same value as it, tile and flips, `start`
// included, in cell order.
std::vector<int> FloodCells(const MapCells &map, int start);
// The rectangle of cells, in columns and rows, with two cells at opposite corners.
QRect CellSpan(int corner, int oppositeCorner);
// The cells of a rectangle in columns and rows, cut to the map, in cell order.
std::vector<int> CellsIn(const QRect &span);
// The cells whose tile is `tile`, whatever their flips, in cell order.
std::vector<int> CellsHolding(const MapCells &map, quint8 tile);
// The same value on each of the cells.
std::vector<CellValue> Filled(const std::vector<int> &cells, MapCell value);

// A rectangle of cells taken from a map, row by row.
struct CellBlock {
    int columns = 0;
    int rows = 0;
    std::vector<MapCell> cells;

    bool operator==(const CellBlock &) const = default;
};

// The block of cells a rectangle of the map covers, the rectangle cut to the map.
CellBlock CopyBlock(const MapCells &map, const QRect &span);
// The cells a block put down with its top-left cell at (column, row) covers, with their
// values; what falls past the map's edges is left out.
std::vector<CellValue> PlacedBlock(const CellBlock &block, QPoint topLeft);

}  // namespace zol
