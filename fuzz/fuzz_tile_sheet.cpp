// Reads each input as a disassembly's tile sheet (a PNG of four greys). A sheet read must be
// written back, one pixel changed, in its own shape, and read back as the tiles written.
// Anything else stops the program.

#include "fuzz/fuzz_input.h"
#include "rom/sources/png_tiles.h"

using namespace zol;

namespace {

constexpr FuzzRequire Require("tile sheet");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray png(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = ReadTileSheet(png, QStringLiteral("town_map.png"));
    const auto *sheet = std::get_if<TileSheet>(&read);
    if (!sheet)
        return 0;
    std::vector<TileShades> tiles = sheet->tiles;
    tiles[0][0] = quint8((tiles[0][0] + 1) % 4);
    const auto written = WriteTileSheet(png, QStringLiteral("town_map.png"), tiles);
    Require(std::holds_alternative<QByteArray>(written), "a sheet read cannot be written");
    const auto reread = ReadTileSheet(std::get<QByteArray>(written), QStringLiteral("town_map.png"));
    Require(std::holds_alternative<TileSheet>(reread), "a sheet written cannot be read");
    Require(std::get<TileSheet>(reread).shape == sheet->shape, "a sheet written in another shape");
    Require(std::get<TileSheet>(reread).tiles == tiles, "a sheet written holds other tiles");
    return 0;
}
