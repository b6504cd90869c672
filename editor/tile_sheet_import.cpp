/*
 * Turns a picture of the tile sheet back into shade numbers, tile by tile. Each tile's palette is
 * looked up first, then its pixels are matched against that palette's colours. The first problem
 * found ends the reading, so the caller gets either all the tiles or none.
 */
#include "editor/tile_sheet_import.h"

#include "editor/graphics_edits.h"

namespace zol {

namespace {

constexpr int PixelScale = TileSize / TilePixelsAcross;

// The shade of the palette the colour is, or -1.
int ShadeOf(QRgb colour, const std::array<quint16, ColoursPerPalette> &palette)
{
    // Colours are compared as stored 15-bit words, so shades of RGB that encode alike match. Bit
    // 15 of the palette's word is masked off, as it carries no colour.
    const quint16 word = EncodeColour(colour);
    for (int shade = 0; shade < ColoursPerPalette; ++shade)
        if ((palette[shade] & 0x7FFF) == word)
            return shade;
    return -1;
}

}  // namespace

std::variant<std::vector<TileShades>, GraphicsProblem> ReadTileSheet(const QImage &picture, const MapGraphics &graphics)
{
    // Rounds up to whole rows of tiles: 50 tiles at 16 a row need 4 rows, 64 pixels. A larger
    // picture passes, and what lies beyond is not read.
    const int height = (graphics.tileCount + TilesetColumns - 1) / TilesetColumns * TileSize;
    if (picture.width() < TilesetWidth || picture.height() < height)
        return GraphicsProblem{GraphicsProblemKind::SheetTooSmall,
                               {picture.width(), picture.height(), TilesetWidth, height}};
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const ColourSet &set = graphics.colourSets.at(0);
    std::vector<TileShades> tiles(size_t(graphics.tileCount));
    for (int tile = 0; tile < graphics.tileCount; ++tile) {
        const int palette = TilePalette(graphics.paletteMap, tile, graphics.paletteThreshold);
        // Must precede the pixel loop, which indexes the colour set with this number.
        if (palette >= graphics.paletteCount())
            return GraphicsProblem{GraphicsProblemKind::SheetMissingPalette, {tile, palette}};
        const QPoint origin((tile % TilesetColumns) * TileSize, (tile / TilesetColumns) * TileSize);
        for (int y = 0; y < TileSize; ++y)
            for (int x = 0; x < TileSize; ++x) {
                const QRgb colour = rgb.pixel(origin.x() + x, origin.y() + y);
                const int shade = ShadeOf(colour, set[palette]);
                if (shade < 0)
                    return GraphicsProblem{GraphicsProblemKind::SheetPixelOffPalette,
                                           {origin.x() + x, origin.y() + y, tile, qint64(colour & 0xFFFFFF)}};
                // All four pixels of a square have to match the palette, but only the top-left one
                // is kept: pixel (6, 2) fills entry 1 * 8 + 3 = 11.
                if (x % PixelScale == 0 && y % PixelScale == 0)
                    tiles[size_t(tile)][(y / PixelScale) * TilePixelsAcross + x / PixelScale] = quint8(shade);
            }
    }
    return tiles;
}

}  // namespace zol
