#pragma once
// The sentences telling why a picture of the town map cannot be imported, and what an import
// will change.

#include "editor/picture_import.h"
#include "editor/picture_problem.h"

#include <QString>

namespace zol {

// Why, alone, without a capital or a full stop.
QString PictureProblemText(const PictureProblem &problem);

// What the import changes, a line each: how many cells, and which tiles the new ones redraw.
QString PictureImportText(int cellsChanged, const std::vector<NewTile> &newTiles);

}  // namespace zol
