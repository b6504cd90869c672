#pragma once
// Area locations: where the game places each named area on the town map.

#include "rom/rom_image.h"

#include <QImage>
#include <QPoint>
#include <optional>

namespace zol {

// An area's location in game pixels, in the order of its entry's first two bytes; MapTransform
// places it on the map.
struct TMapLoc {
    quint8 XPos = 0;
    quint8 YPos = 0;

    bool operator==(const TMapLoc &) const = default;
};

inline constexpr int MarkerSize = 20;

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

}  // namespace zol
