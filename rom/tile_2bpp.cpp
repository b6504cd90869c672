/*
 * Converts a tile between its packed bytes and one shade a pixel; both directions place pixels
 * through BitOf, so they stay inverses.
 */
#include "rom/tile_2bpp.h"

namespace zol {

namespace {

// The bit a pixel takes in its row's two bytes.
int BitOf(int x)
{
    return 7 - x;
}

}  // namespace

TileShades DecodeTile(std::span<const quint8, TileBytes> bytes)
{
    TileShades shades{};
    for (int row = 0; row < TilePixelsAcross; ++row) {
        const quint8 low = bytes[2 * row], high = bytes[2 * row + 1];
        for (int x = 0; x < TilePixelsAcross; ++x) {
            const int bit = BitOf(x);
            // With low $80 and high $80, pixel 0 takes bit 7 of each and gives 3; with high $00 it
            // gives 1.
            shades[row * TilePixelsAcross + x] = quint8(((high >> bit) & 1) << 1 | ((low >> bit) & 1));
        }
    }
    return shades;
}

std::array<quint8, TileBytes> EncodeTile(const TileShades &shades)
{
    std::array<quint8, TileBytes> bytes{};
    for (int row = 0; row < TilePixelsAcross; ++row)
        for (int x = 0; x < TilePixelsAcross; ++x) {
            const quint8 shade = shades[row * TilePixelsAcross + x];
            // Bits are only ever ORed in, so the array must start zeroed.
            bytes[2 * row] |= quint8((shade & 1) << BitOf(x));
            bytes[2 * row + 1] |= quint8(((shade >> 1) & 1) << BitOf(x));
        }
    return bytes;
}

}  // namespace zol
