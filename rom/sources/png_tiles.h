#pragma once
// A disassembly's tile sheet: a PNG of four greys, 16 tiles a row, each pixel's colour index
// 3 − its grey level (white is 0). Trees store it as 2-bit greyscale, some as 8-bit grey, RGB
// or RGBA greys; it is written back in the file's own shape, only the edited pixels changed.

#include "rom/sources/sources_problem.h"
#include "rom/sources/town_map_sources.h"
#include "rom/tile_2bpp.h"

#include <QByteArray>
#include <variant>
#include <vector>

namespace zol {

inline constexpr int SheetTilesAcross = 16;
// The games' 48 tiles, and a hack's 128.
inline constexpr int SheetTileCounts[] = {48, 128};

struct TileSheet {
    std::vector<TileShades> tiles;
    PngShape shape;
};

// The sheet a PNG holds, or why it is not one: not a PNG, another shape, a pixel of no grey.
std::variant<TileSheet, SourcesProblem> ReadTileSheet(const QByteArray &png, const QString &file);
// The PNG with the pixels whose colour index differs from `tiles` rewritten, in its own width,
// height, colour type, bit depth and interlacing; its other chunks are kept as they are.
std::variant<QByteArray, SourcesProblem> WriteTileSheet(const QByteArray &png, const QString &file,
                                                        const std::vector<TileShades> &tiles);
// A new sheet of the tiles, in 2-bit greyscale: how the demo's trees store theirs.
QByteArray EncodeTileSheet(const std::vector<TileShades> &tiles);

}  // namespace zol
