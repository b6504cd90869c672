#pragma once
// Finding the town map's tables in an image the way the game does: through the code that
// reads them. Every pointer found is checked before it is trusted; an image whose tables
// cannot be found is refused rather than written at a guess.

#include "rom/found_offset.h"

#include <QString>
#include <span>
#include <variant>

namespace zol {

struct TownMapTables {
    FoundOffset johtoMap;
    FoundOffset kantoMap;
    // Entry 0 of the location table; entry k lies 4 × k bytes after it.
    FoundOffset locationTable;
    int areaCount = 0;
    // The longest area name the game copies, its $50 included.
    int nameLength = 0;
};

struct TablesNotFound {
    // The table, as the program names it: "Worldmaps", "Table des positions", "Noms des zones".
    QString table;
    QString reason;
    // The table's code is nowhere in the image, as opposed to found but failing a check.
    bool codeMissing = false;

    // One line for the user: the table and the reason.
    QString message() const;
};

std::variant<TownMapTables, TablesNotFound> FindTownMapTables(std::span<const quint8> image);

// A region map at offset as the game copies it: 360 bytes, none of them $FF, then $FF.
bool HoldsMapAt(std::span<const quint8> image, qint64 offset);

}  // namespace zol
