#pragma once
// The map's tiles read back from a picture laid out as the "tiles" command writes them: 16 tiles
// a row, each 16 x 16 pixels, a game pixel a 2 x 2 square, in the image's first colour set.

#include "editor/image_tiles.h"

#include <QImage>
#include <variant>
#include <vector>

namespace zol {

// The shades of the map's tiles, or why the picture cannot give them: the first pixel
// that is none of its tile's four colours is named, with its tile and its colour. A pixel
// counts as one of them when the game would store it as that colour. A game pixel takes the
// shade of its square's top-left pixel.
std::variant<std::vector<TileShades>, GraphicsProblem> ReadTileSheet(const QImage &picture,
                                                                    const MapGraphics &graphics);

}  // namespace zol
