#include "editor/area_markers.h"

#include <QPainter>
#include <algorithm>

namespace zol {

QList<AreaLocation> RegionMarkers(const MapFormat &format, const QList<AreaLocation> &areas, int region, int chosen)
{
    QList<AreaLocation> markers;
    for (const AreaLocation &area : areas)
        if (area.item != 0 && area.item != chosen && format.areaRegion(area.item) == region)
            markers.append(area);
    return markers;
}

std::optional<AreaLocation> MarkerNear(const QList<AreaLocation> &markers, const MapTransform &transform, QPoint pixel)
{
    std::optional<AreaLocation> nearest;
    const int reach = transform.scaled(MarkerReach);
    // Distances stay squared, which avoids a root. Starting at the limit with <= lets a marker
    // exactly at reach count, and gives a tie to the later one, which is drawn on top.
    int nearestDistance = reach * reach;
    for (const AreaLocation &area : markers) {
        const QPoint offset = transform.locationPixel(area.location) - pixel;
        const int distance = QPoint::dotProduct(offset, offset);
        if (distance <= nearestDistance) {
            nearest = area;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void DrawMarkers(QPainter &painter, const MapTransform &transform, const QList<AreaLocation> &areas)
{
    // Converted once and kept for later paints.
    static const QImage marker = SmallMarkerPicture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int half = transform.scaled(SmallMarkerSize) / 2;
    painter.save();
    painter.setClipRect(transform.mapRect().adjusted(-half, -half, half, half), Qt::IntersectClip);
    for (const AreaLocation &area : areas)
        painter.drawImage(transform.smallMarkerRect(area.location), marker);
    painter.restore();
}

TMapLoc SteppedLocation(TMapLoc location, int dx, int dy)
{
    // Clamped before narrowing: 255 + 1 would otherwise wrap to 0.
    return {quint8(std::clamp(location.XPos + dx, 0, 255)), quint8(std::clamp(location.YPos + dy, 0, 255))};
}

}  // namespace zol
