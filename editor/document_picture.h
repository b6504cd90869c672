#pragma once
// A picture of the whole town map matched against the tiles the document's image is drawn
// with, to be imported into its loaded map.

#include "editor/document.h"
#include "editor/picture_import.h"

#include <QImage>
#include <optional>
#include <variant>

namespace zol {

// The image's own tiles in the colour set, new tiles possible when the document can edit them;
// nothing when its graphics cannot be read.
std::optional<MatchingTiles> DocumentImageTiles(Document &document, int colourSet);
// The pictures of "tileset.bmp", with the flips the image's cells carry.
MatchingTiles DocumentTilesetTiles(const Document &document, const TileSet &tileset);

// The picture's cells for the loaded map and the tiles to make, or why the picture cannot give them.
std::variant<PictureImport, PictureProblem> PlanPictureImport(const Document &document, const QImage &picture,
                                                              const MatchingTiles &tiles, bool makeTiles);

// How many cells of the loaded map the import changes.
int CellsChanged(const Document &document, const PictureImport &import);

}  // namespace zol
