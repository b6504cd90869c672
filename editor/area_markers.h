#pragma once
// The areas shown all at once over a region's map: which ones, which one lies under a pixel,
// and where a location goes one step away.

#include "editor/area_locations.h"
#include "editor/map_transform.h"
#include "rom/layout.h"

#include <QPoint>
#include <optional>

class QPainter;

namespace zol {

// How far from a location's pixel, in the picture's pixels, a press or the pointer still
// counts as on its marker; it scales with the map.
inline constexpr int MarkerReach = 4;

// The areas of the region that get a small marker, in list order: all but item 0 and `chosen`.
QList<AreaLocation> RegionMarkers(const MapFormat &format, const QList<AreaLocation> &areas, int region, int chosen);
// The area whose location's pixel lies nearest the pixel, when within MarkerReach.
std::optional<AreaLocation> MarkerNear(const QList<AreaLocation> &markers, const MapTransform &transform, QPoint pixel);
// Draws each area's small marker, in order, centred where the transform places its location.
// Markers show whole at the map's edges and are cut half a marker beyond them.
void DrawMarkers(QPainter &painter, const MapTransform &transform, const QList<AreaLocation> &areas);
// The location one unit away in the direction (dx, dy); it stops at 0 and at 255.
TMapLoc SteppedLocation(TMapLoc location, int dx, int dy);

}  // namespace zol
