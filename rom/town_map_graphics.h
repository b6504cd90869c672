#pragma once
// Where an image keeps the town map's graphics: its compressed tiles, the palette each tile
// takes and the palettes' colours, found through the code that loads them.

#include "rom/code_pattern.h"
#include "rom/graphics_problem.h"
#include "rom/lz.h"

#include <QtGlobal>
#include <optional>
#include <span>
#include <variant>

namespace zol {

// The code that loads each of them, written as it is matched ("??" for any byte).
inline constexpr char TileLoaderCode[] = "21 ?? ?? 11 00 90 01 ?? ?? CD ?? ?? C9";
inline constexpr char SecondTileLoaderCode[] = "21 ?? ?? 11 00 90 3E ?? CD ?? ?? 21 ?? ?? 11 00 93 3E ?? CD";
inline constexpr char PaletteMapCode[] = "21 ?? ?? 11 ?? ?? 01 68 01 2A E5 FE ?? 30 ?? 21 ?? ?? CB 3F";
inline constexpr char CristalColoursCode[] = "FA ?? ?? CB 47 28 05 21 ?? ?? 18 03 21 ?? ?? 11 ?? ?? 01 30 00";
// The Crystal hack with three regions loads 64 map tiles and screen furniture in its own LZ.
inline constexpr char PolishedTileLoaderCode[] = "11 00 90 21 ?? ?? 01 45 ?? C3 ?? ??";
inline constexpr char OrArgentColoursCode[] = "21 ?? ?? 11 ?? ?? 01 30 00 CD ?? ?? CD ?? ?? 3E 01 E0 ?? C9";

// Where each piece lies in the code: the pointer's, the bank's and the count's bytes.
inline constexpr int TileLoaderPointer = 1;
inline constexpr int PolishedTileLoaderPointer = 4;
inline constexpr int PolishedTileLoaderCount = 7;
inline constexpr int PolishedTileLoaderBank = 8;
inline constexpr int TileLoaderCount = 7;
inline constexpr int TileLoaderBank = 8;
inline constexpr int SecondTileLoaderPointer = 1;
inline constexpr int SecondTileLoaderBank = 7;
inline constexpr int PaletteMapThreshold = 12;
inline constexpr int PaletteMapPointer = 16;
inline constexpr int CristalGirlColoursPointer = 8;
inline constexpr int CristalColoursPointer = 13;
inline constexpr int OrArgentColoursPointer = 1;

// The graphics' file offsets.
struct TownMapGraphicsPlaces {
    qint64 tiles = 0;        // LZ-compressed, 2 bits a pixel
    int tileCount = 0;       // how many the loader copies, 48 or more
    qint64 paletteMap = 0;   // a palette number a tile, two tiles a byte
    int paletteThreshold = 0;  // tiles from this number on take palette 0
    qint64 colours = 0;      // six palettes of four colours
    std::optional<qint64> girlColours;  // Cristal's second set, for the girl
    LzFlavour tileFlavour = LzFlavour::Vanilla;  // the compression the loader's code reads
    int mapTileCount = 48;   // the map's own tiles, at the start of the stream
    int paletteCount = 6;    // the palettes the palette map may name
    int firstColourPalette = 0;  // `colours` holds the palettes from this one on
    // The three-region hack's palette 0: one for each player gender (boy, girl, non-binary
    // and the beta player), each palette's colours checked.
    std::optional<qint64> genderPalettes;
};

// How many palettes the three-region hack's table of palette 0 holds, one for each gender.
inline constexpr int PlayerGenderCount = 4;

// The places, or why they are not all found. Code found several times counts only when every
// match says the same.
std::variant<TownMapGraphicsPlaces, GraphicsProblem> FindTownMapGraphics(std::span<const quint8> image);
// The code the graphics are found through, and the places, where `code` holds its matches.
std::span<const CodePattern *const> GraphicsCode();
std::variant<TownMapGraphicsPlaces, GraphicsProblem> FindTownMapGraphics(std::span<const quint8> image,
                                                                         const CodeMatches &code);

}  // namespace zol
