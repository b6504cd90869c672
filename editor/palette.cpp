/*
 * Lays the tiles out in a grid of fixed height that widens with the tile count, and maps between
 * tiles and pixels. Drawing and hit-testing must be given the same count, since the column count
 * sets each tile's place.
 */
#include "editor/palette.h"

#include <algorithm>

namespace zol {

int PaletteColumnsFor(int tileCount)
{
    // Rounds up: 48 tiles need 3 columns, while 49 give (49 + 15) / 16 = 4.
    return std::max(PaletteColumns, (tileCount + PaletteRows - 1) / PaletteRows);
}

QSize PaletteSizeFor(int tileCount)
{
    return {PalettePitch * PaletteColumnsFor(tileCount), PalettePitch * PaletteRows};
}

std::optional<int> PaletteTileAt(QPoint pixel, int tileCount)
{
    if (!QRect(QPoint(0, 0), PaletteSizeFor(tileCount)).contains(pixel))
        return std::nullopt;
    const int tile = (pixel.y() / PalettePitch) * PaletteColumnsFor(tileCount) + pixel.x() / PalettePitch;
    // The last row or rows can have empty places: 49 tiles in 4 columns leave 15 of the 64 places
    // without a tile.
    if (tile >= tileCount)
        return std::nullopt;
    return tile;
}

QPoint PaletteTileOrigin(int index, int tileCount)
{
    const int columns = PaletteColumnsFor(tileCount);
    return {(index % columns) * PalettePitch, (index / columns) * PalettePitch};
}

QImage RenderPalette(const TileSet &tiles)
{
    QImage palette(PaletteSizeFor(tiles.count()), QImage::Format_ARGB32_Premultiplied);
    palette.fill(Qt::transparent);
    for (int index = 0; index < tiles.count(); ++index)
        CopyTile(tiles.tile(quint8(index)), palette, PaletteTileOrigin(index, tiles.count()));
    return palette;
}

quint8 PreviousTile(quint8 tile, int tileCount)
{
    // With 48 tiles, 0 steps back to 47; a tile past the palette simply goes down by one.
    return tile == 0 ? quint8(tileCount - 1) : tile - 1;
}

quint8 NextTile(quint8 tile, int tileCount)
{
    // A tile picked from the map can lie past the palette, but never reaches $FF, which ends a map.
    return tile == tileCount - 1 || tile + 1 == MapEndByte ? 0 : quint8(tile + 1);
}

}  // namespace zol
