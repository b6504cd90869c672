#include "editor/image_tiles.h"

#include "rom/lz.h"
#include "rom/town_map_graphics.h"

#include <algorithm>
#include <optional>

namespace zol {

namespace {

constexpr int PixelScale = TileSize / TilePixelsAcross;

QString NotDecodedText(const QString &reason)
{
    return QStringLiteral("les tiles de la carte ne sont pas décodées : %1").arg(reason);
}

// The colours of the six palettes at offset.
std::optional<std::array<std::array<QRgb, ColoursPerPalette>, PaletteCount>> ReadColours(std::span<const quint8> image,
                                                                                        qint64 offset)
{
    if (offset < 0 || offset + ColourSetBytes > qint64(image.size()))
        return std::nullopt;
    std::array<std::array<QRgb, ColoursPerPalette>, PaletteCount> palettes{};
    for (int palette = 0; palette < PaletteCount; ++palette)
        for (int colour = 0; colour < ColoursPerPalette; ++colour) {
            const qint64 at = offset + palette * PaletteBytes + 2 * colour;
            palettes[palette][colour] = DecodeColour(quint16(image[at] | image[at + 1] << 8));
        }
    return palettes;
}

}  // namespace

int TilePalette(std::span<const quint8> paletteMap, int tile, int threshold)
{
    if (tile >= threshold)
        return 0;
    return (paletteMap[tile >> 1] >> (4 * (tile & 1))) & 7;
}

int PaletteMapBytesNeeded(int threshold)
{
    return (std::min(threshold, TileCount) + 1) / 2;
}

QRgb DecodeColour(quint16 word)
{
    const auto channel = [word](int shift) {
        const int c = (word >> shift) & 0x1F;
        return (c << 3) | (c >> 2);
    };
    return qRgb(channel(0), channel(5), channel(10));
}

QImage DrawTile(const TileShades &shades, const std::array<QRgb, ColoursPerPalette> &palette)
{
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    for (int y = 0; y < TileSize; ++y) {
        auto *line = reinterpret_cast<QRgb *>(tile.scanLine(y));
        for (int x = 0; x < TileSize; ++x)
            line[x] = palette[shades[(y / PixelScale) * TilePixelsAcross + x / PixelScale]];
    }
    return tile;
}

std::variant<ImageTiles, QString> ReadImageTiles(std::span<const quint8> image, bool girlColours)
{
    const auto found = FindTownMapGraphics(image);
    if (const auto *reason = std::get_if<QString>(&found))
        return *reason;
    const auto &places = std::get<TownMapGraphicsPlaces>(found);

    if (places.tiles >= qint64(image.size()))
        return QStringLiteral("les tiles de la carte sont annoncées après la fin de l'image");
    const auto decoded = DecompressLz(image.subspan(places.tiles));
    if (const auto *error = std::get_if<LzError>(&decoded))
        return NotDecodedText(LzErrorText(*error));
    const auto &bytes = std::get<LzDecoded>(decoded).bytes;
    if (qint64(bytes.size()) < qint64(places.tileCount) * TileBytes)
        return NotDecodedText(QStringLiteral("les données n'en donnent que %1 sur %2")
                                  .arg(bytes.size() / TileBytes)
                                  .arg(places.tileCount));

    const int mapBytes = PaletteMapBytesNeeded(places.paletteThreshold);
    if (places.paletteMap + mapBytes > qint64(image.size()))
        return QStringLiteral("les palettes des tiles sont annoncées après la fin de l'image");
    const auto paletteMap = image.subspan(places.paletteMap, mapBytes);

    const bool useGirl = girlColours && places.girlColours;
    const auto palettes = ReadColours(image, useGirl ? *places.girlColours : places.colours);
    if (!palettes)
        return QStringLiteral("les couleurs de la carte sont annoncées après la fin de l'image");

    ImageTiles result;
    result.hasGirlColours = places.girlColours.has_value();
    for (int tile = 0; tile < TileCount; ++tile) {
        const int palette = TilePalette(paletteMap, tile, places.paletteThreshold);
        if (palette >= PaletteCount)
            return QStringLiteral("les palettes des tiles donnent au tile %1 la palette %2, qui n'existe pas")
                .arg(tile)
                .arg(palette);
        const std::span<const quint8, TileBytes> tileBytes(bytes.data() + tile * TileBytes, TileBytes);
        result.tiles[tile] = DrawTile(DecodeTile(tileBytes), (*palettes)[palette]);
    }
    return result;
}

std::variant<ImageTiles, QString> ReadImageTiles(const QByteArray &image, bool girlColours)
{
    return ReadImageTiles({reinterpret_cast<const quint8 *>(image.constData()), size_t(image.size())}, girlColours);
}

}  // namespace zol
