#pragma once
// A picture of a whole region's town map read as the game would store its colours, one value
// a pixel of the tiles it is matched against.

#include "editor/picture_problem.h"
#include "rom/layout.h"

#include <QImage>
#include <variant>
#include <vector>

namespace zol {

// The map as the game shows it: 160 x 144 game pixels, 8 x 8 a cell.
inline constexpr int GamePixelsPerCell = 8;
inline constexpr int GameMapWidth = MapColumns * GamePixelsPerCell;
inline constexpr int GameMapHeight = MapRows * GamePixelsPerCell;
// "tileset.bmp" draws a cell in 16 x 16 pixels of its own: a picture drawn with it is the map
// at x 2, each pixel kept.
inline constexpr int TilesetPixelsPerCell = 16;

// The picture's colours as the game stores them, 15 bits each, row by row.
struct PictureColours {
    int cellPixels = GamePixelsPerCell;
    std::vector<quint16> colours;

    int width() const { return MapColumns * cellPixels; }
    quint16 at(int x, int y) const { return colours[size_t(y * width() + x)]; }
};

// Reads the picture for tiles drawn `cellPixels` pixels a cell. At 8 (the image's own tiles) it
// is 160 x 144, or that enlarged by a whole factor N, each game pixel an N x N square of one
// colour; at 16 ("tileset.bmp"'s) it is 320 x 288, each pixel its own. Any other size, or the
// first pixel whose colour is not its square's, is refused.
std::variant<PictureColours, PictureProblem> ReadPictureColours(const QImage &picture, int cellPixels);

}  // namespace zol
