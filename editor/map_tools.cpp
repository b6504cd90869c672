#include "editor/map_tools.h"

#include <algorithm>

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

std::vector<int> FloodCells(const MapCells &map, int start)
{
    std::vector<bool> reached(MapBytes, false);
    std::vector<int> waiting{start};
    reached[start] = true;
    const MapCell value = map[start];
    std::vector<int> cells;
    while (!waiting.empty()) {
        const int cell = waiting.back();
        waiting.pop_back();
        cells.push_back(cell);
        const QPoint at = CellPoint(cell);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = at + step;
            if (!MapSpan.contains(next))
                continue;
            const int neighbour = CellAt(next);
            if (!reached[neighbour] && map[neighbour] == value) {
                reached[neighbour] = true;
                waiting.push_back(neighbour);
            }
        }
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

QRect CellSpan(int corner, int oppositeCorner)
{
    // Not QRect::normalized(), which shifts a reversed rectangle by a cell.
    const QPoint a = CellPoint(corner);
    const QPoint b = CellPoint(oppositeCorner);
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

std::vector<int> CellsIn(const QRect &span)
{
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
    for (int cell : cells)
        values.push_back({cell, value});
    return values;
}

CellBlock CopyBlock(const MapCells &map, const QRect &span)
{
    const QRect inMap = span & MapSpan;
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
            if (MapSpan.contains(at))
                values.push_back({CellAt(at), block.cells[row * block.columns + column]});
        }
    return values;
}

}  // namespace zol
