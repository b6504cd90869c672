/*
 * Builds the town map graphics of a demo image and writes them into its bytes at fixed offsets.
 * The tiles parsed from the embedded tileset text feed two outputs: their pixels become one
 * compressed stream, and their palette numbers become the packed palette map. Loader, palette and
 * colour routines are made from the code patterns, with wildcards filled and the pointers, banks
 * and counts patched in. Each write replaces as many bytes as it puts in, so the image must
 * already be large enough and the blocks must not overlap.
 */
#include "demo/demo_graphics.h"

#include "demo/tileset_text.h"
#include "editor/image_tiles.h"
#include "resources/tileset_source.h"
#include "rom/code_pattern.h"
#include "rom/lz_encode.h"
#include "rom/tile_2bpp.h"
#include "rom/town_map_graphics.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zol {

namespace {

using Colour = std::array<int, 3>;
using Palette = std::array<Colour, ColoursPerPalette>;
using ColourSet = std::array<Palette, PaletteCount>;

// The palettes in the order resources/tileset.txt defines them: border, earth, mountain,
// city, point, point on mountain. Each keeps its four colours distinct.
constexpr Colour Light{31, 27, 22}, Lilac{22, 18, 24}, Plum{12, 9, 16}, Night{4, 2, 8};
constexpr Colour Olive{10, 20, 8}, Sea{DemoSea[0], DemoSea[1], DemoSea[2]}, Rust{20, 10, 4};
constexpr Colour Amber{31, 20, 6}, Cherry{30, 4, 10};
// The palette map stores row numbers of this table, so moving a row recolours the tiles that use
// it.
constexpr ColourSet Dusk{{{Light, Lilac, Plum, Night},
                          {Light, Olive, Sea, Night},
                          {Light, Olive, Rust, Night},
                          {Light, Amber, Rust, Night},
                          {Light, Olive, Sea, Cherry},
                          {Light, Olive, Rust, Cherry}}};

constexpr Colour Shell{31, 29, 30}, Heather{26, 20, 26}, Berry{16, 10, 18}, Ink{8, 4, 12};
constexpr Colour Meadow{14, 24, 16}, Lagoon{DemoGirlSea[0], DemoGirlSea[1], DemoGirlSea[2]}, Clay{24, 12, 10};
constexpr Colour Rose{31, 14, 18}, Fuchsia{28, 2, 24};
// The rows must stay in Dusk's order, since a single palette map serves both sets.
constexpr ColourSet Dawn{{{Shell, Heather, Berry, Ink},
                          {Shell, Meadow, Lagoon, Ink},
                          {Shell, Meadow, Clay, Ink},
                          {Shell, Rose, Clay, Ink},
                          {Shell, Meadow, Lagoon, Fuchsia},
                          {Shell, Meadow, Clay, Fuchsia}}};

// What the code bytes hold in place of the patterns' wildcards that the reader ignores.
constexpr quint8 CodeFiller = 0x00;

// The graphics a hack keeps after the map's tiles: bytes of no use to the map, all distinct
// from one tile to the next so that any one lost shows.
std::vector<quint8> HackExtraTileBytes()
{
    std::vector<quint8> bytes;
    // The multiplication alone would repeat every 256 bytes, that is every 16 tiles; the division
    // breaks this, so byte 0 is 0 but byte 256 is 1.
    for (int at = 0; at < (DemoHackTileCount - TileCount) * TileBytes; ++at)
        bytes.push_back(quint8(at * 37 + at / 251));
    return bytes;
}

// Packs two tiles a byte, the even tile in the low four bits: palettes 1 and 3 for tiles 0 and 1
// give 0x31. The map's own bytes start at zero because the loop only ORs into them.
QByteArray PaletteMapOf(const SourceTiles &tiles, bool hackShape)
{
    QByteArray map(TileCount / 2, 0);
    // With threshold 0x7F the map must be 64 bytes long: 40 bytes of 0x22 follow the 24 of the
    // map's own tiles.
    if (hackShape)
        map.append(QByteArray((DemoHackPaletteThreshold + 1) / 2 - map.size(),
                              char(DemoHackExtraPalette | DemoHackExtraPalette << 4)));
    for (int tile = 0; tile < TileCount; ++tile)
        map[tile / 2] = char(map[tile / 2] | tiles[tile].palette << (4 * (tile % 2)));
    return map;
}

QByteArray ColourBytes(const ColourSet &set)
{
    QByteArray bytes;
    for (const Palette &palette : set)
        for (const Colour &colour : palette) {
            // Five bits a channel, red lowest, stored low byte first: the sea {6, 12, 26} gives
            // 0x6986, written as 86 69.
            const int word = colour[0] | colour[1] << 5 | colour[2] << 10;
            bytes.append(char(word & 0xFF));
            bytes.append(char(word >> 8));
        }
    return bytes;
}

// The code bytes of a pattern, its wildcards filled.
QByteArray Code(std::string_view pattern)
{
    QByteArray code;
    // Each byte takes two characters and a separator, hence the step of 3; the bound lets the last
    // pair go without a separator. A pair starting with '?' is a wildcard.
    for (size_t at = 0; at + 1 < pattern.size(); at += 3)
        code.append(pattern[at] == '?' ? char(CodeFiller)
                                       : char(std::stoi(std::string(pattern.substr(at, 2)), nullptr, 16)));
    return code;
}

// Writes the address in the bank window, low byte first: 0x93880 lies 0x3880 into its bank, so it
// becomes 0x7880, stored as 80 78. The bank itself is not recorded, so code in another bank needs
// it separately.
void PutPointer(QByteArray &code, int at, qint64 target)
{
    const int pointer = BankWindowStart + int(target % BankSize);
    code[at] = char(pointer & 0xFF);
    code[at + 1] = char(pointer >> 8);
}

QByteArray TileLoader(int count)
{
    QByteArray loader = Code(TileLoaderCode);
    PutPointer(loader, TileLoaderPointer, DemoTilesOffset);
    loader[TileLoaderCount] = char(count);
    // The tiles are in bank $3E and the loader in bank $24, so the pointer alone would not find
    // them.
    loader[TileLoaderBank] = char(BankOf(DemoTilesOffset));
    return loader;
}

// The hack shape uses the same routine twice with different counts; otherwise the second loader
// has a pattern of its own, in which only the pointer and bank are set. The first loader has 32
// bytes before the second one starts.
void PutTileLoaders(QByteArray &rom, bool hackShape)
{
    if (hackShape) {
        rom.replace(DemoTileLoaderOffset, TileLoader(DemoHackLoaderCounts[0]).size(), TileLoader(DemoHackLoaderCounts[0]));
        rom.replace(DemoSecondTileLoaderOffset, TileLoader(DemoHackLoaderCounts[1]).size(),
                    TileLoader(DemoHackLoaderCounts[1]));
        return;
    }
    const QByteArray first = TileLoader(TileCount);
    rom.replace(DemoTileLoaderOffset, first.size(), first);

    QByteArray second = Code(SecondTileLoaderCode);
    PutPointer(second, SecondTileLoaderPointer, DemoTilesOffset);
    second[SecondTileLoaderBank] = char(BankOf(DemoTilesOffset));
    rom.replace(DemoSecondTileLoaderOffset, second.size(), second);
}

void PutPaletteMap(QByteArray &rom, const SourceTiles &tiles, bool hackShape)
{
    QByteArray code = Code(PaletteMapCode);
    code[PaletteMapThreshold] = char(hackShape ? DemoHackPaletteThreshold : DemoPaletteThreshold);
    PutPointer(code, PaletteMapPointer, DemoPaletteMapOffset);
    rom.replace(DemoPaletteMapCodeOffset, code.size(), code);
    const QByteArray map = PaletteMapOf(tiles, hackShape);
    rom.replace(DemoPaletteMapOffset, map.size(), map);
}

// Dusk is written for every version. Cristal's routine differs in that it holds two pointers, the
// second leading to Dawn.
void PutColours(QByteArray &rom, Version version)
{
    QByteArray code;
    if (version == Version::Cristal) {
        code = Code(CristalColoursCode);
        PutPointer(code, CristalColoursPointer, DemoColoursOffset);
        PutPointer(code, CristalGirlColoursPointer, DemoGirlColoursOffset);
        const QByteArray girl = ColourBytes(Dawn);
        rom.replace(DemoGirlColoursOffset, girl.size(), girl);
    } else {
        code = Code(OrArgentColoursCode);
        PutPointer(code, OrArgentColoursPointer, DemoColoursOffset);
    }
    rom.replace(DemoColoursCodeOffset, code.size(), code);
    const QByteArray colours = ColourBytes(Dusk);
    rom.replace(DemoColoursOffset, colours.size(), colours);
}

}  // namespace

SourceTiles DemoSourceTiles()
{
    const auto read = ReadTilesetSource(QString::fromUtf8(TilesetSourceText));
    if (const auto *error = std::get_if<TilesetSourceError>(&read))
        throw std::logic_error(error->message.toStdString());  // the build already drew it
    return std::get<SourceTiles>(read);
}

std::vector<quint8> TileBytesOf(const SourceTiles &tiles)
{
    std::vector<quint8> bytes;
    for (const SourceTile &tile : tiles) {
        const auto encoded = EncodeTile(tile.cells);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return bytes;
}

void PutDemoGraphics(QByteArray &rom, Version version, bool hackShape)
{
    const SourceTiles tiles = DemoSourceTiles();
    std::vector<quint8> tileBytes = TileBytesOf(tiles);
    // The extra tiles must follow the map's, so that these keep numbers 0 to 47, and must join
    // them before compression, as both loaders point at the start of one stream.
    if (hackShape) {
        const std::vector<quint8> extra = HackExtraTileBytes();
        tileBytes.insert(tileBytes.end(), extra.begin(), extra.end());
    }
    const std::vector<quint8> compressed = CompressLz(tileBytes);
    rom.replace(DemoTilesOffset, qsizetype(compressed.size()),
                QByteArray(reinterpret_cast<const char *>(compressed.data()), qsizetype(compressed.size())));
    PutTileLoaders(rom, hackShape);
    PutPaletteMap(rom, tiles, hackShape);
    PutColours(rom, version);
}

}  // namespace zol
