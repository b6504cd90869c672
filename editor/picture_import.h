#pragma once
// A picture of a whole region's town map turned into its cells: each cell gets the tile whose
// picture, in the palette the palette map gives it, is the cell's, flipped where the image's
// cells carry flips; where no tile fits, new tiles can be made in tiles no map uses. It knows
// nothing of where the tiles and maps are kept: it is given them.

#include "editor/image_tiles.h"
#include "editor/picture_colours.h"
#include "editor/tileset.h"
#include "rom/map_cell.h"

#include <optional>
#include <variant>
#include <vector>

namespace zol {

// What a picture is matched against, and what new tiles may be made from.
struct MatchingTiles {
    // Each tile's picture as the map draws it, its stored colours row by row, `cellPixels` a side.
    int cellPixels = GamePixelsPerCell;
    std::vector<std::vector<quint16>> pictures;
    CellFormat cellFormat = CellFormat::Tile;
    // What the map draws for a byte past the last tile: a cell holding one keeps it while the
    // picture shows that, and no other cell takes it.
    std::vector<quint16> pastLastTile;
    // Only where new tiles can be made: the image's own tiles, their palette map, the palettes
    // of the colour set drawn, and which tiles the other regions' maps use.
    struct Editable {
        std::vector<quint8> paletteMap;
        int paletteThreshold = 0;
        ColourSet palettes;
        std::vector<bool> usedElsewhere;
    };
    std::optional<Editable> editable;

    int tileCount() const { return int(pictures.size()); }
};

// The image's own tiles drawn in one of its colour sets: new tiles can be made among them when
// `usedElsewhere` is given. Tiles whose palette the set lacks match nothing.
MatchingTiles ImageMatchingTiles(const MapGraphics &graphics, int colourSet, CellFormat cellFormat,
                                 std::optional<std::vector<bool>> usedElsewhere);
// The pictures of "tileset.bmp"; no tile is ever made among them.
MatchingTiles TilesetMatchingTiles(const TileSet &tiles, CellFormat cellFormat);

// A tile made for cells no tile fitted: its shades and the palette it takes.
struct NewTile {
    int tile = 0;
    TileShades shades{};
    int palette = 0;

    bool operator==(const NewTile &) const = default;
};

// The map the picture shows, and the tiles made for it, in tile order.
struct PictureImport {
    MapCells cells{};
    std::vector<NewTile> newTiles;
};

// The cells of the picture. A cell whose current value already draws it keeps it; any other
// takes the lowest matching tile unflipped, else flipped in X, in Y, then both. Cells no tile
// draws are refused, unless `makeTiles` and the tiles are editable: each distinct picture among
// them (its flipped copies the same one where cells carry flips) then becomes one of the
// lowest tiles no map uses, in the first palette the palette map uses that holds its colours.
std::variant<PictureImport, PictureProblem> MatchPicture(const PictureColours &picture, const MatchingTiles &tiles,
                                                         const MapCells &current, bool makeTiles);

// The graphics with the new tiles drawn and given their palettes.
MapGraphics WithNewTiles(MapGraphics graphics, const std::vector<NewTile> &tiles);

}  // namespace zol
