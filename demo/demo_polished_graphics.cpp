#include "demo/demo_polished_graphics.h"

#include "demo/code_bytes.h"
#include "demo/demo_graphics.h"
#include "demo/demo_polished_stream.h"
#include "rom/polished_maps.h"
#include "rom/tile_2bpp.h"

namespace zol {

namespace {

constexpr int ExtraPalette = 7;

// ld de, vTiles2; ld hl, the tiles; ld bc, bank and count; jp the hack's decompressor.
QByteArray TileLoader()
{
    return Bytes({0x11, 0x00, 0x90, 0x21}) + Pointer(PolishedTiles) +
           Bytes({0x01, PolishedLoadedTiles, BankOf(PolishedTiles), 0xC3, 0x00, 0x40});
}

// For each of the 360 cells: a tile below $40 takes its palette from the lookup, the rest 0.
QByteArray PaletteMapCode()
{
    return Bytes({0x21, 0x00, 0xC4, 0x11, 0x00, 0xCC, 0x01, 0x68, 0x01, 0x2A, 0xE5, 0xFE, 0x40, 0x30, 0x05, 0xCD}) +
           Pointer(PolishedPaletteLookup) +
           Bytes({0x18, 0x01, 0xAF, 0xE1, 0x12, 0x13, 0x0B, 0x78, 0xB1, 0x20, 0xEC, 0xC9});
}

// The palette map's byte for tile a: its low nibble for an even tile, its high one for an odd.
QByteArray PaletteLookup()
{
    return Bytes({0x21}) + Pointer(PolishedPaletteMap) +
           Bytes({0xCB, 0x3F, 0x38, 0x09, 0x5F, 0x16, 0x00, 0x19, 0x7E, 0xE6, 0x07, 0xC9, 0x00, 0x5F, 0x16, 0x00, 0x19,
                  0x7E, 0xCB, 0x37, 0xE6, 0x07, 0xC9});
}

// ld hl, palettes 1-7; ld de, BG palette 1; ld c, 56; call the loader; then palette 0 by the
// player's gender: ld a, [wPlayerGender]; a x 8; hl = the table + a; ld de, BG palette 0;
// call the one-palette loader; ret.
QByteArray ColoursCode()
{
    const QByteArray table = Pointer(PolishedGenderPalettes);
    return Bytes({0x21}) + Pointer(PolishedColours) +
           Bytes({0x11, 0x08, 0xDD, 0x0E, PolishedColourBytes, 0xCD, 0x00, 0x40, 0xFA, 0x72, 0xD4, 0x87, 0x87, 0x87, 0xC6,
                  quint8(table[0]), 0x6F, 0xCE, quint8(table[1]), 0x95, 0x67, 0x11, 0x00, 0xDD, 0xCD, 0x08, 0x40, 0xC9});
}

// Palette 0 for each player gender, from light to dark: blue, red, yellow and green tints.
QByteArray GenderPaletteBytes()
{
    QByteArray bytes;
    for (const int tint : {0x7C00, 0x001F, 0x03FF, 0x03E0})
        for (int shade = 0; shade < 4; ++shade) {
            const int level = 28 - shade * 9;
            const int grey = level * 0x421;
            const int word = shade == 3 ? 0 : (grey & ~tint) | (tint & (31 * 0x421));
            bytes += char(word & 0xFF);
            bytes += char(word >> 8);
        }
    return bytes;
}

// Seven palettes, each from light to dark, of tints of their own.
QByteArray ColourBytes()
{
    QByteArray bytes;
    for (int palette = 1; palette <= 7; ++palette)
        for (int shade = 0; shade < 4; ++shade) {
            const int level = 31 - shade * 9;
            const int red = palette & 1 ? level : level / 3, green = palette & 2 ? level : level / 3,
                      blue = palette & 4 ? level : level / 3;
            const int word = red | green << 5 | blue << 10;
            bytes += char(word & 0xFF);
            bytes += char(word >> 8);
        }
    return bytes;
}

void Put(QByteArray &rom, qint64 at, const QByteArray &bytes)
{
    rom.replace(at, bytes.size(), bytes);
}

}  // namespace

std::vector<quint8> PolishedDemoTileBytes()
{
    const std::vector<quint8> demo = TileBytesOf(DemoSourceTiles());
    std::vector<quint8> bytes = demo;
    bytes.insert(bytes.end(), demo.begin(), demo.begin() + (PolishedLoadedTiles - TileCount) * TileBytes);
    return bytes;
}

QByteArray PolishedDemoPaletteMap()
{
    const SourceTiles tiles = DemoSourceTiles();
    QByteArray map(PolishedTileCount / 2, char(ExtraPalette | ExtraPalette << 4));
    for (int tile = 0; tile < TileCount; tile += 2)
        map[tile / 2] = char(tiles[tile].palette | tiles[tile + 1].palette << 4);
    return map;
}

void PutPolishedGraphics(QByteArray &rom)
{
    const std::vector<quint8> stream = PolishedGraphicsStream(PolishedDemoTileBytes());
    Put(rom, PolishedTiles, QByteArray(reinterpret_cast<const char *>(stream.data()), qsizetype(stream.size())));
    Put(rom, PolishedTileLoaderCode, TileLoader());
    Put(rom, PolishedPaletteMapCode, PaletteMapCode());
    Put(rom, PolishedPaletteLookup, PaletteLookup());
    Put(rom, PolishedPaletteMap, PolishedDemoPaletteMap());
    Put(rom, PolishedColoursCode, ColoursCode());
    Put(rom, PolishedColours, ColourBytes());
    Put(rom, PolishedGenderPalettes, GenderPaletteBytes());
}

}  // namespace zol
