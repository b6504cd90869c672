#pragma once
// Where the town map lies on a surface that shows it: map cells and locations to the surface's
// pixels, and the surface's pixels back to cells and locations for the pointer.

#include "editor/locations.h"
#include "editor/tileset.h"
#include "rom/layout.h"

#include <QPoint>
#include <QRect>
#include <optional>

namespace zol {

// A map cell is a tile of 8 x 8 pixels of the game's screen.
inline constexpr int CellGamePixels = 8;
// A location counts in sprite coordinates, one unit to a game pixel: location (0, 0) lies at
// this game pixel of the map.
inline constexpr QPoint LocationOriginGamePixel(-SpriteXOffset, -SpriteYOffset);
// The map's picture is drawn with the tile set's tiles, at this many picture pixels to a game pixel.
inline constexpr int PictureScale = TileSize / CellGamePixels;

// Game pixels to the surface's pixels: each game pixel becomes a scale x scale square, and the
// map's top-left corner lies at origin. Markers grow and shrink with the map, drawn at their
// pictures' size at the picture's scale. A default transform is the map's picture's own.
class MapTransform {
public:
    constexpr explicit MapTransform(QPoint origin = QPoint(0, 0), int scale = PictureScale)
        : origin_(origin), scale_(scale)
    {
    }

    constexpr QPoint origin() const { return origin_; }
    constexpr int scale() const { return scale_; }
    constexpr int cellSize() const { return CellGamePixels * scale_; }
    // A length given at the picture's scale, at this transform's.
    constexpr int scaled(int pictureLength) const { return pictureLength * scale_ / PictureScale; }
    QRect mapRect() const;

    QRect cellRect(int cell) const;
    // The cell under a pixel, or nothing for a pixel outside the map.
    std::optional<int> cellAt(QPoint pixel) const;

    // The pixel a location points at.
    QPoint locationPixel(TMapLoc location) const;
    // The location a press at a pixel gives: a pixel between two units' pixels counts as the
    // unit nearer location (0, 0), and a unit beyond 0 to 255 wraps as a byte does.
    TMapLoc locationAt(QPoint pixel) const;
    // A cell-sized square centred on a location's pixel.
    QRect locationSquare(TMapLoc location) const;
    // The chosen area's marker, and an area's small marker, centred on the location's pixel.
    QRect markerRect(TMapLoc location) const;
    QRect smallMarkerRect(TMapLoc location) const;

private:
    QPoint origin_;
    int scale_;
};

// The location at the centre of a map cell.
TMapLoc CellCentreLocation(int column, int row);

}  // namespace zol
