// Loads each input as "tileset.bmp"; when it loads, reads every pixel of every tile the
// palette and the map would draw.

#include "editor/tileset.h"
#include "fuzz/fuzz_input.h"

#include <bit>

using namespace zol;

namespace {

// Qt's BMP reader is not instrumented, so coverage alone cannot tell its paths apart and
// libFuzzer would drop every seed but one. The kind of picture it makes stands in for them:
// each format, depth and size class counts as a feature, so inputs that decode differently
// are kept and mutated further.
__attribute__((section("__libfuzzer_extra_counters"))) quint8 DecodedKinds[QImage::NImageFormats + 3 * 64];

void NoteDecodedKind(const uint8_t *data, size_t size)
{
    const QImage picture = QImage::fromData(data, int(size), "BMP");
    DecodedKinds[picture.format()] = 1;
    quint8 *classes = DecodedKinds + QImage::NImageFormats;
    classes[picture.depth() & 63] = 1;
    classes[64 + std::bit_width(unsigned(picture.width())) % 64] = 1;
    classes[128 + std::bit_width(unsigned(picture.height())) % 64] = 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input;
    NoteDecodedKind(data, size);
    TileSet tiles;
    if (tiles.load(input.hold(data, size)))
        return 0;
    quint32 sum = 0;
    for (int index = 0; index <= 255; ++index) {
        const QImage &tile = tiles.tile(quint8(index));
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                sum += tile.pixel(x, y);
    }
    volatile quint32 keep = sum;
    (void)keep;
    return 0;
}
