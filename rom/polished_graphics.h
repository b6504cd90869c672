#pragma once
// Where the Crystal hack with three regions keeps its town map's graphics: 64 map tiles and
// screen furniture in its own LZ, a palette map of the 64 behind a lookup routine, and
// palettes 1-7 loaded by the Pokégear; right after them, the same routine loads palette 0 from
// a table of one palette for each player gender.

#include "rom/town_map_graphics.h"

#include <vector>

namespace zol {

// The code that reads each of them, written as it is matched ("??" for any byte).
inline constexpr char PolishedPaletteMapCode[] =
    "21 ?? ?? 11 ?? ?? 01 68 01 2A E5 FE 40 30 05 CD ?? ?? 18 01 AF E1 12 13 0B 78 B1 20 EC C9";
inline constexpr char PolishedPaletteLookupCode[] = "21 ?? ?? CB 3F 38 09";
// ld hl, palettes 1-7; ld de, BG palette 1; ld c, 7 palettes; call the loader; then
// ld a, [the player's gender]; a x 8; hl = the table + a; ld de, BG palette 0; call the loader.
inline constexpr char PolishedColoursCode[] =
    "21 ?? ?? 11 ?? ?? 0E 38 CD ?? ?? FA ?? ?? 87 87 87 C6 ?? 6F CE ?? 95 67 11 ?? ?? CD ?? ??";
inline constexpr int PolishedGenderPalettesLow = 18;
inline constexpr int PolishedGenderPalettesHigh = 21;

// The places, from the matches of PolishedTileLoaderCode, or why they are not all found.
std::variant<TownMapGraphicsPlaces, GraphicsProblem> FindPolishedGraphics(std::span<const quint8> image,
                                                                  const std::vector<qint64> &tileLoaders);

}  // namespace zol
