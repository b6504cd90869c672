#pragma once
// Area locations: where the game places each named area on the town map.

#include "rom/rom_image.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <optional>

namespace zol {

// An area's location in units of 2 map pixels, in the order of its entry's first two bytes.
struct TMapLoc {
    quint8 XPos = 0;
    quint8 YPos = 0;

    bool operator==(const TMapLoc &) const = default;
};

inline constexpr int MarkerSize = 20;
// A location counts in sprite coordinates: the screen pixel plus these.
inline constexpr int SpriteXOffset = 8;
inline constexpr int SpriteYOffset = 16;
// The map is drawn at twice the screen's scale: one unit is 2 map pixels, and unit (0, 0)
// lies at this pixel of the map.
inline constexpr int PixelsPerLocationUnit = 2;
inline constexpr QPoint LocationOriginPixel(-SpriteXOffset *PixelsPerLocationUnit, -SpriteYOffset *PixelsPerLocationUnit);

// The map pixel a location points at.
QPoint LocationPixel(TMapLoc location);
// The location a press at a map pixel gives; odd pixels count as the even one before.
TMapLoc LocationFromPress(QPoint pixel);
// The location at the centre of a map cell.
TMapLoc CellCentreLocation(int column, int row);
// The marker's top-left corner, relative to the map's parent, so it is centred on the location.
QPoint MarkerTopLeft(TMapLoc location, QPoint mapOrigin);

// The location the entry at offset holds; nothing when the image is too short to hold it.
std::optional<TMapLoc> ReadLocation(const RomImage &rom, qint32 offset);
// False, writing nothing, when the entry would not fit in the image there.
[[nodiscard]] bool WriteLocation(RomImage &rom, qint32 offset, TMapLoc location);

// The marker: a green disc on black. Its disc is the colour at MarkerTransparentPixel.
QImage MarkerPicture();
inline constexpr QPoint MarkerTransparentPixel(8, 8);
// The marker as it lies over the map: its disc is see-through, so the map shows through it.
QImage SeeThroughMarker();

// The small marker of an area shown beside the chosen one: a magenta dot in a white ring with a
// black outline, so it stands out on every tile and overlapping markers stay apart. Pixels
// outside its round shape are see-through.
inline constexpr int SmallMarkerSize = 7;
QImage SmallMarkerPicture();
// The small marker's top-left corner, relative to the map's parent, so it is centred on the location.
QPoint SmallMarkerTopLeft(TMapLoc location, QPoint mapOrigin);
// Draws each location's small marker, in order, over a picture in which the map's top-left
// corner lies at mapOrigin; the parts of a marker beyond the picture's edges are cut off.
void DrawMarkers(QImage &picture, const QList<TMapLoc> &locations, QPoint mapOrigin = QPoint(0, 0));

}  // namespace zol
