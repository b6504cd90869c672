#pragma once
// The names of the areas a town-map location can point at, in the game's order.

#include "rom/layout.h"

#include <QStringList>

namespace zol {

// Item k names the area of location-table entry k; Cristal has one more area than Or and Argent.
QStringList AreaNames(Version version);
// The list names the Johto areas first: this is the first Kanto area's item.
int FirstKantoArea(Version version);

}  // namespace zol
