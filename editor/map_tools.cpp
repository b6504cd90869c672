/*
 * Works out which cells of a town map a tool would change, and to what, without changing the map,
 * which it only reads. A cell number counts row by row from the top-left; CellPoint and CellAt
 * convert between it and a column and row. The flood, the rectangle and the tile search yield
 * plain cell numbers, which Filled can pair with a value. CopyBlock keeps values without their
 * place, and PlacedBlock gives them cell numbers again at a new one.
 */
#include "editor/map_tools.h"

#include <algorithm>
#include <array>

namespace zol {

namespace {

const QRect MapSpan(0, 0, MapColumns, MapRows);

QPoint CellPoint(int cell)
{
    return {cell % MapColumns, cell / MapColumns};
}

int CellAt(QPoint point)
{
    return point.y() * MapColumns + point.x();
}

}  // namespace

// The cells reached are marked on the map, so they come out in cell order without a sort; a
// fill that reaches the whole map runs at every click of the tool.
std::vector<int> FloodCells(const MapCells &map, int start)
{
    const MapCell value = map[start];
    std::array<bool, MapBytes> reached{};
    std::array<int, MapBytes> waiting{};  // each cell waits at most once
    int waitingCount = 0;
    const auto reach = [&](int cell) {
        // Marking a cell before it waits keeps it from being queued twice, so the fixed array of
        // MapBytes places cannot overflow.
        if (!reached[cell] && map[cell] == value) {
            reached[cell] = true;
            waiting[waitingCount++] = cell;
        }
    };
    reach(start);
    while (waitingCount > 0) {
        const int cell = waiting[--waitingCount];
        const int column = cell % MapColumns;
        // The column tests keep the fill from wrapping: the last cell of one row and the first of
        // the next have consecutive numbers but do not touch.
        if (column + 1 < MapColumns)
            reach(cell + 1);
        if (column > 0)
            reach(cell - 1);
        if (cell + MapColumns < MapBytes)
            reach(cell + MapColumns);
        if (cell >= MapColumns)
            reach(cell - MapColumns);
    }
    std::vector<int> cells;
    cells.reserve(size_t(std::count(reached.begin(), reached.end(), true)));
    for (int cell = 0; cell < MapBytes; ++cell)
        if (reached[cell])
            cells.push_back(cell);
    return cells;
}

QRect CellSpan(int corner, int oppositeCorner)
{
    // Not QRect::normalized(), which shifts a reversed rectangle by a cell.
    const QPoint a = CellPoint(corner);
    const QPoint b = CellPoint(oppositeCorner);
    // This constructor counts both corners as inside, so the same cell given twice yields a span
    // of one cell.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

std::vector<int> CellsIn(const QRect &span)
{
    // A span wholly off the map intersects to a null rectangle, whose bottom and right come before
    // its top and left, so neither loop runs.
    const QRect inMap = span & MapSpan;
    std::vector<int> cells;
    for (int row = inMap.top(); row <= inMap.bottom(); ++row)
        for (int column = inMap.left(); column <= inMap.right(); ++column)
            cells.push_back(CellAt({column, row}));
    return cells;
}

std::vector<int> CellsHolding(const MapCells &map, quint8 tile)
{
    std::vector<int> cells;
    for (int cell = 0; cell < MapBytes; ++cell)
        if (map[cell].tile == tile)
            cells.push_back(cell);
    return cells;
}

std::vector<CellValue> Filled(const std::vector<int> &cells, MapCell value)
{
    std::vector<CellValue> values;
    values.reserve(cells.size());
    for (int cell : cells)
        values.push_back({cell, value});
    return values;
}

CellBlock CopyBlock(const MapCells &map, const QRect &span)
{
    const QRect inMap = span & MapSpan;
    // The size is that of the cut rectangle, so it agrees with the number of cells pushed below;
    // PlacedBlock's indexing relies on this.
    CellBlock block{inMap.width(), inMap.height(), {}};
    for (int cell : CellsIn(inMap))
        block.cells.push_back(map[cell]);
    return block;
}

std::vector<CellValue> PlacedBlock(const CellBlock &block, QPoint topLeft)
{
    std::vector<CellValue> values;
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column) {
            const QPoint at = topLeft + QPoint(column, row);
            // The top-left may be negative. The index uses the block's full width even when part
            // is cut off: with 3 columns, row 1, column 2 reads cells[5].
            if (MapSpan.contains(at))
                values.push_back({CellAt(at), block.cells[row * block.columns + column]});
        }
    return values;
}

}  // namespace zol
