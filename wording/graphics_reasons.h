#pragma once
// The sentences telling why the town map's graphics cannot be found, read, drawn or edited,
// and the names of their palettes and colour sets.

#include "rom/graphics_problem.h"

#include <QString>

namespace zol {

// Why, alone, without a capital or a full stop.
QString GraphicsProblemText(const GraphicsProblem &problem);

// What the games use a palette for, to name it: "Terre" for palette 1; the number alone for
// palettes past the games' six.
QString PaletteName(int palette);
// A colour set's title and name: the player's (set 0), the girl's (set 1), and for the
// three-region hack the non-binary player's (2) and the beta player's (3).
QString ColourSetTitle(int set);
QString ColourSetName(int set);

}  // namespace zol
