#pragma once
// The areas shown all at once over a region's map: which ones, which one lies under a pixel,
// what a marker's tooltip says, and where a location goes one step away.

#include "editor/area_locations.h"
#include "rom/layout.h"

#include <QPoint>
#include <optional>

namespace zol {

// How far from a location's pixel a press or the pointer still counts as on its marker.
inline constexpr int MarkerReach = 4;

// The areas of the region that get a small marker, in list order: all but item 0 and `chosen`.
QList<AreaLocation> RegionMarkers(const RomImage &rom, int region, int chosen);
// The area whose location's pixel lies nearest the map pixel, when within MarkerReach.
std::optional<AreaLocation> MarkerNear(const QList<AreaLocation> &markers, QPoint pixel);
// What the pointer over an area's marker shows: its name and location.
QString MarkerToolTip(const AreaLocation &area);
// The location one unit away in the direction (dx, dy); it stops at 0 and at 255.
TMapLoc SteppedLocation(TMapLoc location, int dx, int dy);

}  // namespace zol
