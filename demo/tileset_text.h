#pragma once
// The text source of "tileset.bmp", resources/tileset.txt, built into the demo.

namespace zol {

extern const char *const TilesetSourceText;

}  // namespace zol
