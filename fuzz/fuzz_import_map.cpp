// Imports each input as a ".map" file and checks the promise of ImportMap: the file's first
// bytes replace the first cells, the others keep their values.

#include "editor/map_file.h"
#include "fuzz/fuzz_input.h"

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
    MapCells before;
    for (int cell = 0; cell < MapBytes; ++cell)
        before[cell] = quint8(cell * 7 + 3);
    MapCells cells = before;
    if (const auto error = ImportMap(input.hold(data, size), cells)) {
        std::fprintf(stderr, "a readable file was refused: %s\n", qPrintable(error->message()));
        std::abort();
    }
    const size_t copied = std::min(size, size_t(MapBytes));
    if (!std::equal(data, data + copied, cells.begin())
        || !std::equal(cells.begin() + copied, cells.end(), before.begin() + copied)) {
        std::fprintf(stderr, "the imported cells are not the file's first bytes\n");
        std::abort();
    }
    return 0;
}
