#include "editor/covered_cells.h"

#include "rom/layout.h"

namespace zol {

namespace {

constexpr int OrangeIslands = 2;

struct CoveredRun {
    int row;
    std::initializer_list<int> columns;
};

// Rows and columns must stay in ascending order, since the result is built in this order without
// sorting.
const CoveredRun CoveredOrangeCells[] = {
    {12, {1, 2, 3, 4, 5}}, {13, {5}}, {14, {2, 3, 5}}, {15, {2, 3, 5}}, {16, {5}},
};

}  // namespace

std::vector<int> CellsTheGameCovers(const MapFormat &format, int region)
{
    if (format.nameText.charset != NameCharset::Polished || region != OrangeIslands)
        return {};
    std::vector<int> cells;
    for (const CoveredRun &run : CoveredOrangeCells)
        for (const int column : run.columns)
            cells.push_back(run.row * MapColumns + column);
    return cells;
}

}  // namespace zol
