// Imports each input as a ".map" file and checks the promise of ImportMap: the file's first
// bytes replace the first cells, the others keep their values; a file whose first bytes hold
// $FF or any other byte past the image's tiles is refused and changes nothing.

#include "editor/map_file.h"
#include "editor/tileset.h"
#include "fuzz/fuzz_input.h"
#include "wording/file_errors.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace zol;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input;
    MapBlock before;
    for (int cell = 0; cell < MapBytes; ++cell)
        before[cell] = quint8(cell * 7 + 3);
    MapBlock cells = before;
    const size_t copied = std::min(size, size_t(MapBytes));
    const bool notAMap = std::any_of(data, data + copied, [](uint8_t byte) { return byte >= TileCount; });
    const auto read = ImportMap(input.hold(data, size), cells, CellFormat::Tile);
    const auto *error = std::get_if<FileError>(&read);
    if (bool(error) != notAMap || (!error && std::get<int>(read) != int(copied))) {
        std::fprintf(stderr, "a file was refused or taken wrongly: %s\n", error ? qPrintable(FileErrorText(*error)) : "");
        std::abort();
    }
    if (error) {
        if (cells != before) {
            std::fprintf(stderr, "a refused file changed the map\n");
            std::abort();
        }
        return 0;
    }
    if (!std::equal(data, data + copied, cells.begin())
        || !std::equal(cells.begin() + copied, cells.end(), before.begin() + copied)) {
        std::fprintf(stderr, "the imported cells are not the file's first bytes\n");
        std::abort();
    }
    return 0;
}
