/*
 * Moves a region's map between the image and an array of cells, and turns cells into pixels.
 * Reading decodes the stored bytes by the image's cell format; writing encodes first, and the
 * image is touched only once that has succeeded. The whole map, a single redrawn cell and a
 * separate block all go through the same DrawCell, so they look alike.
 */
#include "editor/town_map.h"

#include "editor/map_transform.h"

#include <cmath>

namespace zol {

std::vector<int> CellsBetween(int from, int to)
{
    const QPoint start(from % MapColumns, from / MapColumns), end(to % MapColumns, to / MapColumns);
    // The longer of the two distances sets the number of steps, so neither column nor row moves by
    // more than one at a time. From cell 0 to cell 43, column 3 of row 2, it is 3 steps: 0, 21,
    // 22, 43.
    const int steps = std::max(std::abs(end.x() - start.x()), std::abs(end.y() - start.y()));
    std::vector<int> cells;
    for (int step = 0; step <= steps; ++step) {
        // With both ends on one cell there is no step to divide by; that cell is given once.
        const double t = steps == 0 ? 0.0 : double(step) / steps;
        const int column = int(std::lround(start.x() + t * (end.x() - start.x())));
        const int row = int(std::lround(start.y() + t * (end.y() - start.y())));
        cells.push_back(row * MapColumns + column);
    }
    return cells;
}

// Counted first: a step keeps its changes for as long as the history does, so they are
// allocated once, at their size.
std::vector<CellChange> ChangedCells(const MapCells &before, const MapCells &after)
{
    std::vector<CellChange> changes;
    size_t count = 0;
    for (int cell = 0; cell < MapBytes; ++cell)
        count += before[cell] != after[cell];
    changes.reserve(count);
    for (int cell = 0; cell < MapBytes; ++cell)
        if (before[cell] != after[cell])
            changes.push_back({cell, before[cell], after[cell]});
    return changes;
}

std::optional<MapCells> ReadMap(const RomImage &rom, int region)
{
    MapBlock block;
    if (rom.read(MapOffset(rom, region), block) != MapBytes)
        return std::nullopt;
    return DecodeMap(block, rom.tables().cellFormat);
}

bool WriteMap(RomImage &rom, int region, const MapCells &cells)
{
    const auto block = EncodeMap(cells, rom.tables().cellFormat);
    return block && rom.write(MapOffset(rom, region), *block);
}

bool WriteCell(RomImage &rom, int region, int cell, MapCell value)
{
    const auto byte = EncodeCell(value, rom.tables().cellFormat);
    // The range is tested before the offset is used: a cell outside it would land on bytes beside
    // the map.
    return byte && cell >= 0 && cell < MapBytes && rom.write(MapOffset(rom, region) + cell, std::span(&*byte, 1));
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

namespace {

void DrawCell(MapCell shown, const TileSet &tiles, QImage &picture, QPoint origin)
{
    const QImage &tile = tiles.tile(shown.tile);
    if (shown.flipX || shown.flipY)
        CopyTile(tile.mirrored(shown.flipX, shown.flipY), picture, origin);
    else
        CopyTile(tile, picture, origin);
}

}  // namespace

void MapPicture::drawCell(const MapCells &cells, const TileSet &tiles, int cell)
{
    DrawCell(cells[cell], tiles, image_, MapTransform().cellRect(cell).topLeft());
}

QImage BlockPicture(const CellBlock &block, const TileSet &tiles)
{
    QImage picture(QSize(block.columns, block.rows) * TileSize, QImage::Format_RGB32);
    // Cells run row by row: in a block of 3 columns, index 4 is drawn at (16, 16).
    for (int index = 0; index < int(block.cells.size()); ++index)
        DrawCell(block.cells[index], tiles, picture,
                 QPoint(index % block.columns, index / block.columns) * TileSize);
    return picture;
}

}  // namespace zol
