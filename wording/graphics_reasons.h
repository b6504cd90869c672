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
// Why palettes before the graphics' first colour palette cannot be changed.
QString UnreadPaletteText();
// "Couleurs du joueur" for set 0, "Couleurs de la joueuse" for Cristal's second.
QString ColourSetTitle(int set);

}  // namespace zol
