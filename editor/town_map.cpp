#include "editor/town_map.h"

#include "editor/map_transform.h"

#include <cmath>

namespace zol {

std::vector<int> CellsBetween(int from, int to)
{
    const QPoint start(from % MapColumns, from / MapColumns), end(to % MapColumns, to / MapColumns);
    const int steps = std::max(std::abs(end.x() - start.x()), std::abs(end.y() - start.y()));
    std::vector<int> cells;
    for (int step = 0; step <= steps; ++step) {
        const double t = steps == 0 ? 0.0 : double(step) / steps;
        const int column = int(std::lround(start.x() + t * (end.x() - start.x())));
        const int row = int(std::lround(start.y() + t * (end.y() - start.y())));
        cells.push_back(row * MapColumns + column);
    }
    return cells;
}

std::vector<CellChange> ChangedCells(const MapCells &before, const MapCells &after)
{
    std::vector<CellChange> changes;
    for (int cell = 0; cell < MapBytes; ++cell)
        if (before[cell] != after[cell])
            changes.push_back({cell, before[cell], after[cell]});
    return changes;
}

void ReadMap(const RomImage &rom, qint32 offset, MapCells &cells)
{
    rom.read(offset, cells);
}

bool WriteMap(RomImage &rom, qint32 offset, const MapCells &cells)
{
    return rom.write(offset, cells);
}

MapPicture::MapPicture() : image_(MapPixelSize, QImage::Format_RGB32)
{
    image_.fill(Qt::black);
}

void MapPicture::drawAll(const MapCells &cells, const TileSet &tiles)
{
    for (int cell = 0; cell < MapBytes; ++cell)
        drawCell(cells, tiles, cell);
}

void MapPicture::drawCell(const MapCells &cells, const TileSet &tiles, int cell)
{
    CopyTile(tiles.tile(cells[cell]), image_, MapTransform().cellRect(cell).topLeft());
}

}  // namespace zol
