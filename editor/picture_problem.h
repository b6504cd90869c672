#pragma once
// Why a picture of a region's town map cannot be imported: a kind and the numbers its sentence
// names. wording/picture_reasons.h words it.

#include <QList>
#include <QtGlobal>

namespace zol {

enum class PictureProblemKind {
    WrongSize,            // numbers: the picture's width and height
    WrongSizeForTileset,  // numbers: the picture's width and height
    SquareOfTwoColours,   // numbers: the pixel's x and y, its square's top-left x and y, the square's side
    CellsUnmatched,       // numbers: how many cells, then the column and row of each of the first few
    TooFewFreeTiles,      // numbers: the tiles needed, the tiles free
    NoPaletteHolds,       // numbers: the cell's column and row, then each of its colours (0xRRGGBB) in reading order
};

struct PictureProblem {
    PictureProblemKind kind;
    QList<qint64> numbers = {};
    bool operator==(const PictureProblem &) const = default;
};

}  // namespace zol
