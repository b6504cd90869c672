#pragma once
// Why the town map's graphics cannot be found, read, drawn or edited: a kind and the numbers
// its sentence names. wording/graphics_reasons.h words it.

#include "rom/lz.h"
#include "rom/sources/sources_problem.h"

#include <QList>
#include <QtGlobal>
#include <optional>

namespace zol {

// Why the graphics are not found, read or drawn.
enum class GraphicsProblemKind {
    TileCodeMissing,
    TileCodeNotOnePlace,
    TileCodesApart,
    TooFewTilesLoaded,   // numbers: the tiles loaded, the tiles needed
    PaletteCodeMissing,
    PaletteCodeNotOnePlace,
    PaletteLookupNotCalled,
    ColourCodeMissing,
    ColourCodeNotOnePlace,
    ColourCodeOfBoth,    // both Cristal's and Or and Argent's
    TilesPastEnd,
    TilesNotDecoded,     // lz: why
    TooFewTilesDecoded,  // numbers: the tiles decoded, the tiles loaded
    PaletteMapPastEnd,
    ColoursPastEnd,
    GenderPalettesOutsideBank,  // the three-region hack's table of palette 0
    ColourNotValid,      // numbers: the offset of a colour word with its 16th bit set, the word
    MissingPalette,      // numbers: the tile, its palette
    TilesCannotFit,      // numbers: the bytes over, the room; the hack's tiles as read, compressed again
    SheetTooSmall,       // numbers: the picture's width and height, the width and height needed
    SheetMissingPalette, // numbers: the tile, its palette
    SheetPixelOffPalette,  // numbers: the pixel's x and y, its tile, its colour (0xRRGGBB)
    SourcesRefused,      // sources: why a disassembly's graphics files cannot be read
};

struct GraphicsProblem {
    GraphicsProblemKind kind;
    QList<qint64> numbers = {};
    std::optional<LzError> lz = {};
    std::optional<SourcesProblem> sources = {};
    bool operator==(const GraphicsProblem &) const = default;
};

}  // namespace zol
