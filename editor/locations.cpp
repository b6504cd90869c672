/*
 * Reads and writes a location as two bytes of the image, X before Y, and draws the markers that
 * show one on the map. The pictures are built from the small tables below, so changing a marker's
 * shape means changing its table. SeeThroughMarker is derived from MarkerPicture and follows its
 * changes, while the small marker is drawn separately.
 */
#include "editor/locations.h"

#include <array>

namespace zol {

namespace {

// Width of the disc in each row of the marker, top to bottom; each run is centred.
constexpr std::array<int, MarkerSize> DiscRowWidths = {6,  8,  16, 16, 16, 16, 18, 20, 20, 20,
                                                       20, 20, 20, 18, 16, 16, 16, 16, 8,  6};
constexpr QRgb DiscColour = qRgb(42, 255, 0);

// The small marker, row by row: '#' outline, 'o' ring, '*' dot, '.' see-through.
constexpr std::array<const char *, SmallMarkerSize> SmallMarkerRows = {
    "..###..", ".#ooo#.", "#o***o#", "#o***o#", "#o***o#", ".#ooo#.", "..###.."};
constexpr QRgb SmallOutlineColour = qRgb(0, 0, 0);
constexpr QRgb SmallRingColour = qRgb(255, 255, 255);
constexpr QRgb SmallDotColour = qRgb(230, 0, 200);

// A character without a case of its own becomes fully transparent, as '.' does.
QRgb SmallMarkerColour(char code)
{
    switch (code) {
    case '#': return SmallOutlineColour;
    case 'o': return SmallRingColour;
    case '*': return SmallDotColour;
    default: return qRgba(0, 0, 0, 0);
    }
}

}  // namespace

std::optional<TMapLoc> ReadLocation(const RomImage &rom, qint32 offset)
{
    std::array<quint8, 2> bytes{};
    // A short read gives nothing, rather than a location with one real byte and one zero.
    if (rom.read(offset, bytes) != qsizetype(bytes.size()))
        return std::nullopt;
    return TMapLoc{bytes[0], bytes[1]};
}

bool WriteLocation(RomImage &rom, qint32 offset, TMapLoc location)
{
    const std::array<quint8, 2> bytes = {location.XPos, location.YPos};
    return rom.write(offset, bytes);
}

QImage MarkerPicture()
{
    QImage marker(MarkerSize, MarkerSize, QImage::Format_RGB32);
    marker.fill(Qt::black);
    for (int y = 0; y < MarkerSize; ++y) {
        // Centres the run: in a marker 20 wide, a width of 6 starts at 7 and fills 7 to 12.
        const int left = (MarkerSize - DiscRowWidths[y]) / 2;
        for (int x = left; x < left + DiscRowWidths[y]; ++x)
            marker.setPixel(x, y, DiscColour);
    }
    return marker;
}

QImage SeeThroughMarker()
{
    // RGB32 has no alpha, so the picture is converted before pixels can be made transparent.
    QImage marker = MarkerPicture().convertToFormat(QImage::Format_ARGB32);
    // Taken before the loop, which clears this pixel along with the rest of its colour. The black
    // around the disc stays opaque.
    const QRgb disc = marker.pixel(MarkerTransparentPixel);
    for (int y = 0; y < marker.height(); ++y)
        for (int x = 0; x < marker.width(); ++x)
            if (marker.pixel(x, y) == disc)
                marker.setPixel(x, y, qRgba(0, 0, 0, 0));
    return marker;
}

QImage SmallMarkerPicture()
{
    QImage marker(SmallMarkerSize, SmallMarkerSize, QImage::Format_ARGB32);
    // The loops set all the pixels, so the new image needs no fill first.
    for (int y = 0; y < SmallMarkerSize; ++y)
        for (int x = 0; x < SmallMarkerSize; ++x)
            marker.setPixel(x, y, SmallMarkerColour(SmallMarkerRows[y][x]));
    return marker;
}

}  // namespace zol
