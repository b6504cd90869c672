// Reads each input as a picture of the map's tiles to import (PNG or BMP), against the demo
// image's graphics; tiles it accepts are put into the graphics and compressed as a save
// does, and the stream must decode back to them.

#include "demo/demo_rom.h"
#include "editor/graphics_edits.h"
#include "editor/tile_sheet_import.h"
#include "fuzz/fuzz_input.h"
#include "rom/lz.h"
#include "rom/lz_encode.h"

using namespace zol;

namespace {

const MapGraphics &DemoGraphics()
{
    static const QByteArray image = MakeDemoRom(Version::Cristal);
    static const MapGraphics graphics = std::get<MapGraphics>(
        ReadMapGraphics({reinterpret_cast<const quint8 *>(image.constData()), size_t(image.size())}));
    return graphics;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQtMessages();
    DemoGraphics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QImage picture = QImage::fromData(data, int(size));
    const auto read = ReadTileSheet(picture, DemoGraphics());
    const auto *tiles = std::get_if<std::vector<TileShades>>(&read);
    if (!tiles)
        return 0;
    if (tiles->size() != size_t(TileCount))
        __builtin_trap();
    MapGraphics graphics = DemoGraphics();
    for (int tile = 0; tile < TileCount; ++tile) {
        for (const quint8 shade : (*tiles)[size_t(tile)])
            if (shade > 3)
                __builtin_trap();
        PutTileShades(graphics, tile, (*tiles)[size_t(tile)]);
    }
    const auto decoded = DecompressLz(CompressLz(graphics.tileData));
    if (!std::holds_alternative<LzDecoded>(decoded) || std::get<LzDecoded>(decoded).bytes != graphics.tileData)
        __builtin_trap();
    return 0;
}
