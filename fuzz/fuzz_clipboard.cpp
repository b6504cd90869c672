// Reads each input as a block of cells pasted from the clipboard, as text in both cell formats
// and as the program's own data, and checks what a block read promises: it fits the map, its
// rows are whole, and writing it back and reading that again gives the same block.

#include "editor/cell_clipboard.h"
#include "fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>

using namespace zol;

namespace {

void Check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

void CheckBlock(const CellBlock &block)
{
    Check(block.columns >= 1 && block.columns <= MapColumns && block.rows >= 1 && block.rows <= MapRows,
          "a block read does not fit the map");
    Check(int(block.cells.size()) == block.columns * block.rows, "a block read has a row cut short");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto block = ParseBlockData(bytes)) {
        CheckBlock(*block);
        Check(BlockData(*block) == bytes, "the program's data is not written back as it was read");
    }
    for (const CellFormat format : {CellFormat::Tile, CellFormat::TileAndFlips}) {
        const auto block = ParseBlockText(QString::fromUtf8(bytes), format);
        if (!block)
            continue;
        CheckBlock(*block);
        Check(ParseBlockText(BlockText(*block, format), format) == block, "a text written back reads otherwise");
    }
    return 0;
}
