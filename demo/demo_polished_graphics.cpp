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

// ld hl, palettes 1-7; ld de, the palette buffer; ld c, 56; call CopyBytes; ret.
QByteArray ColoursCode()
{
    return Bytes({0x21}) + Pointer(PolishedColours) + Bytes({0x11, 0x08, 0xD0, 0x0E, PolishedColourBytes, 0xCD, 0x00, 0x40, 0xC9});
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
}

}  // namespace zol
