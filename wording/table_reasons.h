#pragma once
// The sentences telling why an image is refused: no Game Boy image, or town map tables that
// cannot be found and checked.

#include "rom/cartridge_header.h"
#include "rom/rom_file.h"
#include "rom/town_map_tables.h"

#include <QString>

namespace zol {

// How an offset was found: "code du jeu" or "offset connu".
QString FoundByText(FoundBy how);
// "Worldmaps", "Table des positions", "Noms des zones", "Régions".
QString TableName(TownMapTable table);
// Why the table cannot be trusted, alone.
QString TablesReasonText(const TablesNotFound &failure);
// One line for the user: the table and the reason.
QString TablesNotFoundText(const TablesNotFound &failure);
QString HeaderProblemText(const HeaderProblem &problem);
// Why the image is refused; empty when its version byte decided.
QString InvalidRomText(const InvalidRom &invalid);

}  // namespace zol
