#pragma once
// The tile palette: 16 rows of 3 tiles at a 17-pixel pitch, and the current tile. A tile set of
// more than 48 tiles takes a column more for each 16 more.

#include "editor/tileset.h"
#include "rom/layout.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <optional>

namespace zol {

inline constexpr int PaletteColumns = 3;
inline constexpr int PaletteRows = 16;
inline constexpr int PalettePitch = TileSize + 1;
inline constexpr QSize PaletteSize(PalettePitch * PaletteColumns, PalettePitch *PaletteRows);

// The palette of `tileCount` tiles: its columns and its size.
int PaletteColumnsFor(int tileCount);
QSize PaletteSizeFor(int tileCount);
// The tile under a palette pixel; a gap pixel counts for the tile left of or above it.
// Nothing for a pixel outside the palette or on a place past its last tile.
std::optional<int> PaletteTileAt(QPoint pixel, int tileCount = TileCount);
QPoint PaletteTileOrigin(int index, int tileCount = TileCount);
// The palette on a transparent background, so the gaps show what lies beneath.
QImage RenderPalette(const TileSet &tiles);

// One wheel step, wrapping around the tiles; a step up from $FE wraps too, as no map holds $FF.
quint8 PreviousTile(quint8 tile, int tileCount = TileCount);
quint8 NextTile(quint8 tile, int tileCount = TileCount);

}  // namespace zol
