// Decodes each input as an LZ stream, then reads it as a whole image: finds the town map's
// graphics through their code and draws the tiles, in every colour set.

#include "editor/image_tiles.h"
#include "fuzz/fuzz_input.h"
#include "rom/lz.h"

using namespace zol;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::span<const quint8> input(data, size);
    const auto decoded = DecompressLz(input);
    if (const auto *result = std::get_if<LzDecoded>(&decoded))
        if (result->bytes.size() > size_t(LzMaxOutput))
            __builtin_trap();
    quint32 sum = 0;
    for (int set = 0; set < MaxColourSets; ++set) {
        const auto read = ReadImageTiles(input, set);
        if (const auto *tiles = std::get_if<ImageTiles>(&read))
            for (const QImage &tile : tiles->tiles)
                sum += tile.pixel(TileSize - 1, TileSize - 1);
    }
    volatile quint32 keep = sum;
    (void)keep;
    return 0;
}
