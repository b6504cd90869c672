#pragma once
// The graphics of the demo's three-region hack image: 64 map tiles and 5 of screen furniture in
// the hack's own LZ, the palette map of the 64 and its lookup, and palettes 1-7 with the
// Pokégear routine that loads them, then palette 0 by the player's gender.

#include <QByteArray>
#include <QtGlobal>
#include <vector>

namespace zol {

inline constexpr qint64 PolishedTileLoaderCode = 0x92100;
inline constexpr qint64 PolishedPaletteMapCode = 0x92140;
inline constexpr qint64 PolishedPaletteLookup = 0x92180;
inline constexpr qint64 PolishedPaletteMap = 0x921C0;
inline constexpr qint64 PolishedColoursCode = 0xB600;
inline constexpr qint64 PolishedColours = 0xB640;
inline constexpr qint64 PolishedGenderPalettes = 0xB680;
inline constexpr qint64 PolishedTiles = 0xF8000;
// The map's 64 tiles and the screen furniture after them, as the loader counts them.
inline constexpr int PolishedLoadedTiles = 0x45;
inline constexpr int PolishedColourBytes = 7 * 8;

// The tiles the stream holds, 2 bits a pixel: the demo's 48, then again its first 21.
std::vector<quint8> PolishedDemoTileBytes();
// Two tiles a byte, the even one in the low nibble: the demo's palettes, and palette 7 for the
// tiles past its 48.
QByteArray PolishedDemoPaletteMap();

void PutPolishedGraphics(QByteArray &rom);

}  // namespace zol
