#include "editor/graphics_edits.h"

#include "rom/lz_encode.h"

#include <QRegularExpression>

namespace zol {

namespace {

std::span<const quint8, TileBytes> TileBytesOf(const MapGraphics &graphics, int tile)
{
    return std::span<const quint8, TileBytes>(graphics.tileData.data() + tile * TileBytes, TileBytes);
}

int Round5(int channel)
{
    // Adding 127 rounds to the nearest step instead of down: 128 gives 4095 / 255 = 16, where
    // plain division would give 15.
    return (channel * 31 + 127) / 255;
}

}  // namespace

TileShades TileShadesOf(const MapGraphics &graphics, int tile)
{
    return DecodeTile(TileBytesOf(graphics, tile));
}

void PutTileShades(MapGraphics &graphics, int tile, const TileShades &shades)
{
    const auto bytes = EncodeTile(shades);
    std::copy(bytes.begin(), bytes.end(), graphics.tileData.begin() + tile * TileBytes);
}

bool HasOwnPalette(const MapGraphics &graphics, int tile)
{
    // One palette map byte serves two tiles, so a map of 48 bytes reaches tile 95 at most, even
    // under a higher threshold.
    return tile >= 0 && tile < graphics.paletteThreshold && size_t(tile / 2) < graphics.paletteMap.size();
}

void SetTilePalette(MapGraphics &graphics, int tile, int palette)
{
    // Odd tiles use the high nibble: for tile 5, palette 3 turns byte 2 from 0x12 into 0x32,
    // leaving tile 4's nibble alone. An index past the map throws.
    quint8 &byte = graphics.paletteMap.at(size_t(tile / 2));
    const int shift = 4 * (tile & 1);
    byte = quint8((byte & ~(0xF << shift)) | (palette & 0xF) << shift);
}

std::optional<int> TilePixelAt(QPoint point, int pixelSize)
{
    const int size = TilePixelsAcross * pixelSize;
    // Negative points must go first, since -3 / 10 is 0 and would count as the first column.
    if (point.x() < 0 || point.y() < 0 || point.x() >= size || point.y() >= size)
        return std::nullopt;
    return point.y() / pixelSize * TilePixelsAcross + point.x() / pixelSize;
}

quint16 EncodeColour(QRgb colour)
{
    // Red takes the low five bits: #FF8000 gives 31 + (16 << 5) = 0x021F.
    return quint16(Round5(qRed(colour)) | Round5(qGreen(colour)) << 5 | Round5(qBlue(colour)) << 10);
}

quint16 StoredColour(QRgb colour)
{
    return quint16(qRed(colour) >> 3 | (qGreen(colour) >> 3) << 5 | (qBlue(colour) >> 3) << 10);
}

QString ColourText(quint16 word)
{
    const QRgb colour = DecodeColour(word);
    return QStringLiteral("#%1%2%3")
        .arg(qRed(colour), 2, 16, QLatin1Char('0'))
        .arg(qGreen(colour), 2, 16, QLatin1Char('0'))
        .arg(qBlue(colour), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<quint16> ParseColourText(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Five bits a channel lose detail, so #FFFFFF and #FEFEFE give the same word.
    return EncodeColour(QRgb(0xFF000000u | match.captured(1).toUInt(nullptr, 16)));
}

std::vector<ByteRange> GraphicsPlaces(const MapGraphics &graphics)
{
    std::vector<ByteRange> places{{graphics.tileStream, graphics.tileStreamBytes},
                                  {graphics.paletteMapOffset, qint64(graphics.paletteMap.size())}};
    for (const std::vector<qint64> &set : graphics.paletteOffsets)
        for (const qint64 offset : set)
            places.push_back({offset, PaletteBytes});
    return places;
}

std::optional<GraphicsProblem> TileEditRefusal(const MapGraphics &graphics)
{
    if (graphics.tileFlavour == LzFlavour::Vanilla)
        return std::nullopt;
    // An exact fit is allowed; 1010 bytes for a room of 1000 are refused, reporting 10 over.
    const qsizetype over = qsizetype(CompressLz(graphics.tileData, graphics.tileFlavour).size()) - graphics.tileStreamBytes;
    if (over <= 0)
        return std::nullopt;
    return GraphicsProblem{GraphicsProblemKind::TilesCannotFit, {over, graphics.tileStreamBytes}};
}

std::vector<quint8> EncodePalette(const std::array<quint16, ColoursPerPalette> &palette)
{
    std::vector<quint8> bytes;
    for (const quint16 word : palette) {
        bytes.push_back(quint8(word & 0xFF));
        bytes.push_back(quint8(word >> 8));
    }
    return bytes;
}

}  // namespace zol
