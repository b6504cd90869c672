#pragma once
// The names of the areas a town-map location can point at, in the game's order.

#include "rom/rom_image.h"

#include <QStringList>

namespace zol {

// The French games' names: item k names the area of location-table entry k; Cristal has one
// more area than Or and Argent.
QStringList AreaNames(Version version);
// The names the editor shows for an image: the French games' list for a French image with
// as many areas whose names are still the French games' own, else the names the image itself
// stores, one per entry of its table.
QStringList AreaNames(const RomImage &rom);
// Whether the editor shows the names the image stores rather than the French games' list.
bool ShowsStoredNames(const RomImage &rom);
// Entry k's name as the image stores it, its breaks shown as ¯ and ·; empty when it cannot be
// read.
QString StoredNameText(const RomImage &rom, int item);
// A name as names are compared: in any case, without accents.
QString FoldedName(const QString &name);

}  // namespace zol
