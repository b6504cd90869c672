#pragma once
// Reading the town map tiles from their text source, resources/tileset.txt.

#include "editor/tileset.h"

#include <QImage>
#include <QString>
#include <array>
#include <variant>

namespace zol {

// Each character of the source is one cell of 2 x 2 pixels, as the game doubles its 8 x 8 tiles.
inline constexpr int CellsPerTileSide = 8;
inline constexpr int CellPixels = 2;

// Why the text source could not be drawn, and on which line (1-based; 0 for the whole file).
struct TilesetSourceError {
    int line = 0;
    QString message;
};

// The 256 x 48 sheet of all 48 tiles, as RGB888, or the first mistake in the source.
std::variant<QImage, TilesetSourceError> DrawTilesetSource(const QString &text);

// A tile as the game would store it: the number of its block's palette, in the order the
// source defines palettes, and each cell's place (0 to 3) in that palette, row by row.
struct SourceTile {
    int palette = 0;
    std::array<quint8, CellsPerTileSide * CellsPerTileSide> cells{};
};
using SourceTiles = std::array<SourceTile, TileCount>;
std::variant<SourceTiles, TilesetSourceError> ReadTilesetSource(const QString &text);

}  // namespace zol
