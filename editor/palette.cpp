#include "editor/palette.h"

#include <QPainter>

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

QImage RenderPalette(const TileSet &tiles)
{
    QImage palette(PaletteSize, QImage::Format_ARGB32_Premultiplied);
    palette.fill(Qt::transparent);
    QPainter painter(&palette);
    for (int index = 0; index < TileCount; ++index)
        painter.drawImage(PaletteTileOrigin(index), tiles.tile(index));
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
