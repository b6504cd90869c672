#pragma once
// A region's town map: 20 x 18 cells of tiles, and its picture.

#include "editor/map_tools.h"
#include "editor/tileset.h"
#include "rom/layout.h"
#include "rom/map_cell.h"
#include "rom/rom_image.h"

#include <QImage>
#include <QSize>
#include <array>
#include <vector>

namespace zol {

inline constexpr QSize MapPixelSize(MapColumns *TileSize, MapRows *TileSize);

// The cells of a straight line from one cell to another, both included, each touching the
// one before: what a pointer moving between two cells passes over.
std::vector<int> CellsBetween(int from, int to);

// A cell before and after an edit.
struct CellChange {
    int cell;
    MapCell before;
    MapCell after;
};
// The cells whose bytes differ between two maps, in cell order.
std::vector<CellChange> ChangedCells(const MapCells &before, const MapCells &after);

// The region's map as the image holds it; nothing when the image is too short to hold it.
std::optional<MapCells> ReadMap(const RomImage &rom, int region);
// False, writing nothing, when a cell cannot be stored in the image's format.
[[nodiscard]] bool WriteMap(RomImage &rom, int region, const MapCells &cells);
[[nodiscard]] bool WriteCell(RomImage &rom, int region, int cell, MapCell value);

// The map as the user sees it, kept so a changed cell can be redrawn alone.
class MapPicture {
public:
    MapPicture();

    void drawAll(const MapCells &cells, const TileSet &tiles);
    void drawCell(const MapCells &cells, const TileSet &tiles, int cell);
    const QImage &image() const { return image_; }

private:
    QImage image_;
};

// A block of cells as the map shows them, 16 x 16 pixels a cell.
QImage BlockPicture(const CellBlock &block, const TileSet &tiles);

}  // namespace zol
