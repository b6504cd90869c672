#pragma once
// A region's town map: 20 x 18 cells of tile numbers, and its picture.

#include "editor/tileset.h"
#include "rom/layout.h"
#include "rom/rom_image.h"

#include <QImage>
#include <QSize>
#include <array>
#include <vector>

namespace zol {

using MapCells = std::array<quint8, MapBytes>;

inline constexpr QSize MapPixelSize(MapColumns *TileSize, MapRows *TileSize);

// The cells of a straight line from one cell to another, both included, each touching the
// one before: what a pointer moving between two cells passes over.
std::vector<int> CellsBetween(int from, int to);

// A cell's byte before and after an edit.
struct CellChange {
    int cell;
    quint8 before;
    quint8 after;
};
// The cells whose bytes differ between two maps, in cell order.
std::vector<CellChange> ChangedCells(const MapCells &before, const MapCells &after);

// Reads the map at offset; cells the image is too short to hold keep their values.
void ReadMap(const RomImage &rom, qint32 offset, MapCells &cells);
// False, writing nothing, when the map would not fit in the image there.
[[nodiscard]] bool WriteMap(RomImage &rom, qint32 offset, const MapCells &cells);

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

}  // namespace zol
