#include "editor/palette.h"

#include <cstring>

namespace zol {

std::optional<int> PaletteTileAt(QPoint pixel)
{
    if (!QRect(QPoint(0, 0), PaletteSize).contains(pixel))
        return std::nullopt;
    return (pixel.y() / PalettePitch) * PaletteColumns + pixel.x() / PalettePitch;
}

QPoint PaletteTileOrigin(int index)
{
    return {(index % PaletteColumns) * PalettePitch, (index / PaletteColumns) * PalettePitch};
}

// An opaque tile pixel is the same word in the tiles' format and the palette's, so a tile is
// copied row by row: a painter costs more to set up than the whole copy.
QImage RenderPalette(const TileSet &tiles)
{
    QImage palette(PaletteSize, QImage::Format_ARGB32_Premultiplied);
    palette.fill(Qt::transparent);
    uchar *const pixels = palette.bits();
    for (int index = 0; index < TileCount; ++index) {
        const QImage &tile = tiles.tile(index);
        Q_ASSERT(tile.format() == QImage::Format_RGB32 && tile.size() == QSize(TileSize, TileSize));
        const QPoint origin = PaletteTileOrigin(index);
        for (int row = 0; row < TileSize; ++row)
            std::memcpy(pixels + (origin.y() + row) * palette.bytesPerLine() + origin.x() * sizeof(QRgb),
                        tile.constScanLine(row), TileSize * sizeof(QRgb));
    }
    return palette;
}

quint8 PreviousTile(quint8 tile)
{
    return tile == 0 ? TileCount - 1 : tile - 1;
}

quint8 NextTile(quint8 tile)
{
    return tile == TileCount - 1 ? 0 : quint8(tile + 1);
}

}  // namespace zol
