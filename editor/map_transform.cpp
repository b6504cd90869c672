/*
 * Converts between map cells, area locations and surface pixels from just an origin and a scale.
 * Locations go through locationPixel, which locationAt inverts and the square and marker
 * rectangles centre on, so they all move together when either value changes.
 */
#include "editor/map_transform.h"

namespace zol {

namespace {

QRect CentredOn(QPoint centre, int size)
{
    // An odd size centres exactly, 7 leaving 3 pixels on either side; an even one such as 16 has 8
    // before the centre and 7 after.
    return {centre - QPoint(size / 2, size / 2), QSize(size, size)};
}

}  // namespace

QRect MapTransform::mapRect() const
{
    return {origin_, QSize(MapColumns, MapRows) * cellSize()};
}

QRect MapTransform::cellRect(int cell) const
{
    return {origin_ + QPoint(cell % MapColumns, cell / MapColumns) * cellSize(), QSize(cellSize(), cellSize())};
}

std::optional<int> MapTransform::cellAt(QPoint pixel) const
{
    // Must come before the divisions: they truncate toward zero, so a pixel just left of the map
    // would otherwise count as column 0.
    if (!mapRect().contains(pixel))
        return std::nullopt;
    const QPoint offset = pixel - origin_;
    return offset.y() / cellSize() * MapColumns + offset.x() / cellSize();
}

QPoint MapTransform::locationPixel(TMapLoc location) const
{
    return origin_ + (LocationOriginGamePixel + QPoint(location.XPos, location.YPos)) * scale_;
}

TMapLoc MapTransform::locationAt(QPoint pixel) const
{
    // Integer division, which truncates toward zero, as QPoint's own division does not.
    const QPoint units = pixel - locationPixel(TMapLoc{});
    return {quint8(units.x() / scale_), quint8(units.y() / scale_)};
}

QRect MapTransform::locationSquare(TMapLoc location) const
{
    return CentredOn(locationPixel(location), cellSize());
}

QRect MapTransform::markerRect(TMapLoc location) const
{
    return CentredOn(locationPixel(location), scaled(MarkerSize));
}

QRect MapTransform::smallMarkerRect(TMapLoc location) const
{
    return CentredOn(locationPixel(location), scaled(SmallMarkerSize));
}

TMapLoc CellCentreLocation(int column, int row)
{
    // The default transform has its origin at (0, 0) and 2 pixels to a game pixel. Cell (0, 0) has
    // its centre at pixel (8, 8), and location (0, 0) lies at (-16, -32), so the result is (24 /
    // 2, 40 / 2) = (12, 20).
    const MapTransform picture;
    const int half = picture.cellSize() / 2;
    return picture.locationAt(picture.cellRect(row * MapColumns + column).topLeft() + QPoint(half, half));
}

}  // namespace zol
