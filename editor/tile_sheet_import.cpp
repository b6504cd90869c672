#include "editor/tile_sheet_import.h"

#include "editor/graphics_edits.h"
#include "editor/status_text.h"

#include <QCoreApplication>

// The context of the reasons a tile sheet is refused.
class TileSheetText {
    Q_DECLARE_TR_FUNCTIONS(TileSheetText)
};

namespace zol {

namespace {

constexpr int PixelScale = TileSize / TilePixelsAcross;

// The shade of the palette the colour is, or -1.
int ShadeOf(QRgb colour, const std::array<quint16, ColoursPerPalette> &palette)
{
    const quint16 word = EncodeColour(colour);
    for (int shade = 0; shade < ColoursPerPalette; ++shade)
        if ((palette[shade] & 0x7FFF) == word)
            return shade;
    return -1;
}

QString RgbText(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

std::variant<std::vector<TileShades>, QString> ReadTileSheet(const QImage &picture, const MapGraphics &graphics)
{
    const int height = (graphics.tileCount + TilesetColumns - 1) / TilesetColumns * TileSize;
    if (picture.width() < TilesetWidth || picture.height() < height)
        return TileSheetText::tr("l'image fait %1 × %2 pixels ; il en faut %3 × %4, 16 tiles par ligne")
            .arg(picture.width())
            .arg(picture.height())
            .arg(TilesetWidth)
            .arg(height);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const ColourSet &set = graphics.colourSets.at(0);
    std::vector<TileShades> tiles(size_t(graphics.tileCount));
    for (int tile = 0; tile < graphics.tileCount; ++tile) {
        const int palette = TilePalette(graphics.paletteMap, tile, graphics.paletteThreshold);
        if (palette >= graphics.paletteCount())
            return TileSheetText::tr("le tile %1 a la palette %2, qui n'existe pas").arg(HexText(tile, 2)).arg(palette);
        const QPoint origin((tile % TilesetColumns) * TileSize, (tile / TilesetColumns) * TileSize);
        for (int y = 0; y < TileSize; ++y)
            for (int x = 0; x < TileSize; ++x) {
                const QRgb colour = rgb.pixel(origin.x() + x, origin.y() + y);
                const int shade = ShadeOf(colour, set[palette]);
                if (shade < 0)
                    return TileSheetText::tr("le pixel (%1, %2), dans le tile %3, est de la couleur %4, qui n'est pas "
                                          "une des 4 couleurs de sa palette")
                        .arg(origin.x() + x)
                        .arg(origin.y() + y)
                        .arg(HexText(tile, 2), RgbText(colour));
                if (x % PixelScale == 0 && y % PixelScale == 0)
                    tiles[size_t(tile)][(y / PixelScale) * TilePixelsAcross + x / PixelScale] = quint8(shade);
            }
    }
    return tiles;
}

}  // namespace zol
