#pragma once
// The Game Boy's 2 bits a pixel tiles: 8 x 8 pixels, each a colour number 0 to 3, stored
// row by row as a low bit plane byte then a high one, bit 7 the leftmost pixel.

#include <QtGlobal>
#include <array>
#include <span>

namespace zol {

inline constexpr int TileBytes = 16;  // 8 rows of two bit planes
inline constexpr int TilePixelsAcross = 8;

// A tile's colour numbers (0 to 3), row by row.
using TileShades = std::array<quint8, TilePixelsAcross * TilePixelsAcross>;

TileShades DecodeTile(std::span<const quint8, TileBytes> bytes);
// The inverse of DecodeTile; of each shade only its two low bits count.
std::array<quint8, TileBytes> EncodeTile(const TileShades &shades);

}  // namespace zol
