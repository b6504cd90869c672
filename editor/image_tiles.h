#pragma once
// The town map tiles as the image itself draws them: its own tiles, palette map and colours,
// each game pixel a 2 x 2 square as in "tileset.bmp".

#include "editor/tileset.h"
#include "rom/code_pattern.h"
#include "rom/graphics_problem.h"
#include "rom/lz.h"
#include "rom/tile_2bpp.h"

#include <QByteArray>
#include <QImage>
#include <array>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace zol {

// The games' palettes; an image's graphics say how many theirs have.
inline constexpr int PaletteCount = 6;
inline constexpr int ColoursPerPalette = 4;
inline constexpr int PaletteBytes = 2 * ColoursPerPalette;
inline constexpr int ColourSetBytes = PaletteCount * PaletteBytes;
// The most colour sets an image has: the three-region hack's, one for each player gender.
inline constexpr int MaxColourSets = 4;

// The palette number the map gives a tile: two tiles a byte, the even one in the low nibble.
// Tiles from `threshold` on take palette 0.
int TilePalette(std::span<const quint8> paletteMap, int tile, int threshold);
// The palette map bytes the game's code reads: one nibble for each tile below the threshold.
int PaletteMapBytesNeeded(int threshold);

// A little-endian 15-bit colour word, red in its low bits, each 5-bit channel widened to 8.
QRgb DecodeColour(quint16 word);

// A tile as a 16 x 16 RGB32 picture, from its shades and its palette's four colours.
QImage DrawTile(const TileShades &shades, const std::array<QRgb, ColoursPerPalette> &palette);

// A colour set: the 15-bit colour words of its palettes, four each.
using ColourSet = std::vector<std::array<quint16, ColoursPerPalette>>;

// The town map's graphics as the image holds them, decoded from their bytes.
struct MapGraphics {
    // The tiles, 2 bits a pixel, as long as the whole decompressed stream: it may hold more
    // than the map's tiles.
    std::vector<quint8> tileData;
    // Where the compressed stream lies and how many bytes it takes there.
    qint64 tileStream = 0;
    qsizetype tileStreamBytes = 0;
    LzFlavour tileFlavour = LzFlavour::Vanilla;
    // The map's own tiles, at the start of the data: 48 in the games.
    int tileCount = 0;
    // The palette number of each tile, two tiles a byte, up to the threshold, and where it lies.
    std::vector<quint8> paletteMap;
    qint64 paletteMapOffset = 0;
    int paletteThreshold = 0;
    // The colour sets: the player's; for Cristal the girl's too; for the three-region hack
    // one for each player gender (boy, girl, non-binary, the beta player). Each has every
    // palette the map may name.
    std::vector<ColourSet> colourSets;
    // Where each palette of each set lies. Sets may share a palette's bytes: the three-region
    // hack's share all but palette 0.
    std::vector<std::vector<qint64>> paletteOffsets;

    int paletteCount() const { return colourSets.empty() ? 0 : int(colourSets.front().size()); }
    // Whether the set's palette lies apart from the first set's: what a set holds of its own.
    bool ownPalette(int set, int palette) const
    {
        return set == 0 || paletteOffsets[size_t(set)][size_t(palette)] != paletteOffsets[0][size_t(palette)];
    }
};

// The image's graphics, or why they cannot be read.
std::variant<MapGraphics, GraphicsProblem> ReadMapGraphics(std::span<const quint8> image);
// The same, with the image's code already found.
std::variant<MapGraphics, GraphicsProblem> ReadMapGraphics(std::span<const quint8> image, const CodeMatches &code);

// The tiles the image draws its town map with.
struct ImageTiles {
    std::vector<QImage> tiles;
    int colourSetCount = 1;  // 2 for Cristal's player and girl, 4 for the three-region hack's genders
};

// The map's tiles drawn in a colour set, or why they cannot be drawn.
std::variant<ImageTiles, GraphicsProblem> DrawImageTiles(const MapGraphics &graphics, int colourSet);
// The pictures of the image's own tiles in each of its colour sets, drawn from its graphics.
// They live as long as their owner, so a view may keep drawing with them.
class ImageTilePictures {
public:
    // Draws the first set again from the graphics read; none, with the reason, when they
    // cannot be drawn. The other sets are drawn when first asked for.
    void draw(const std::variant<MapGraphics, GraphicsProblem> &graphics);
    void clear();
    // How many colour sets there are: 0, 1, 2 for Cristal's player and girl, or 4 for the
    // three-region hack's player genders.
    int count() const { return count_; }
    const TileSet &set(int colourSet) const;
    // Why none are drawn, once the graphics were read.
    const std::optional<GraphicsProblem> &reason() const { return reason_; }

private:
    mutable std::array<TileSet, MaxColourSets> sets_;
    // Which sets are drawn from the graphics read.
    mutable std::array<bool, MaxColourSets> drawn_{};
    // The graphics the sets not drawn yet are drawn from.
    mutable std::optional<MapGraphics> read_;
    int count_ = 0;
    std::optional<GraphicsProblem> reason_;
};

// The image's tiles in a colour set, its first when it has not that one; or why they cannot
// be drawn.
std::variant<ImageTiles, GraphicsProblem> ReadImageTiles(std::span<const quint8> image, int colourSet);
std::variant<ImageTiles, GraphicsProblem> ReadImageTiles(const QByteArray &image, int colourSet);

}  // namespace zol
