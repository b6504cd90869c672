#include "editor/palette.h"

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
    for (int index = 0; index < TileCount; ++index)
        CopyTile(tiles.tile(index), palette, PaletteTileOrigin(index));
    return palette;
}

quint8 PreviousTile(quint8 tile)
{
    return tile == 0 ? TileCount - 1 : tile - 1;
}

quint8 NextTile(quint8 tile)
{
    // A tile picked from the map can lie past the palette, but never reaches $FF, which ends a map.
    return tile == TileCount - 1 || tile + 1 == MapEndByte ? 0 : quint8(tile + 1);
}

}  // namespace zol
