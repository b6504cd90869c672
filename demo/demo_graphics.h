#pragma once
// The demo image's own town map graphics: the shapes of "tileset.bmp" stored as the games
// store theirs (2 bits a pixel, LZ-compressed), a palette map, colours of the demo's own,
// and the code that loads them, so the image's tiles can be read as from a game.

#include "resources/tileset_source.h"
#include "rom/layout.h"

#include <QByteArray>
#include <QtGlobal>
#include <vector>

namespace zol {

// The tiles in bank $3E; the loaders, the palette map and its code in bank $24; the colours
// and their code in bank 2.
inline constexpr qint64 DemoTilesOffset = 0xF8000;
inline constexpr qint64 DemoTileLoaderOffset = 0x93800;
inline constexpr qint64 DemoSecondTileLoaderOffset = 0x93820;
inline constexpr qint64 DemoPaletteMapCodeOffset = 0x93840;
inline constexpr qint64 DemoPaletteMapOffset = 0x93880;
inline constexpr qint64 DemoColoursCodeOffset = 0xB600;
inline constexpr qint64 DemoColoursOffset = 0xB640;
inline constexpr qint64 DemoGirlColoursOffset = 0xB680;
inline constexpr quint8 DemoPaletteThreshold = 0x60;

// The demo's sea, on the Game Boy Color's 0-31 scale, in its first colour set and the girl's.
inline constexpr int DemoSea[3] = {6, 12, 26};
inline constexpr int DemoGirlSea[3] = {10, 18, 30};

// The shape of a hack that keeps 128 tiles in one stream, the map's 48 then other graphics:
// two loaders ask for 50 and 96 of them, and the palette map is read up to tile $7F.
inline constexpr int DemoHackTileCount = 128;
inline constexpr int DemoHackLoaderCounts[2] = {50, 96};
inline constexpr quint8 DemoHackPaletteThreshold = 0x7F;
// The palette the hack's map gives each tile past the map's 48.
inline constexpr int DemoHackExtraPalette = 2;

// The demo's 48 tiles as "tileset.bmp" draws them, each with its palette.
SourceTiles DemoSourceTiles();
// Tiles as the image stores them, 2 bits a pixel.
std::vector<quint8> TileBytesOf(const SourceTiles &tiles);

// Writes the graphics and their code; a Cristal image gets the second colour set too, and
// `hackShape` stores them as such a hack does.
void PutDemoGraphics(QByteArray &rom, Version version, bool hackShape = false);

}  // namespace zol
