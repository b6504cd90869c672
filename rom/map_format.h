#pragma once
// What the document edits, apart from where a store keeps it: the game, its regions and their
// areas, how a cell is held and how an area's name is spelt.

#include "rom/area_text.h"
#include "rom/game_language.h"
#include "rom/layout.h"
#include "rom/map_cell.h"

#include <QString>
#include <optional>
#include <vector>

namespace zol {

// A region of the town map and the list items of the areas that lie in it.
struct RegionFormat {
    // As the region list shows it: "Johto", "Kanto".
    QString name;
    int firstArea = 0;
    // The region's last area, included; before firstArea when it has none.
    int lastArea = -1;
};

struct MapFormat {
    Version version = Version::Or;
    Language language = Language::French;
    // In the order the region list shows them.
    std::vector<RegionFormat> regions;
    CellFormat cellFormat = CellFormat::Tile;
    // One location entry for each area, in the area list's order.
    int areaCount = 0;
    // The longest area name the game copies, its end byte included.
    int nameLength = 0;
    // The character table the area names are spelt in.
    NameText nameText{Language::French};

    int regionCount() const { return int(regions.size()); }
    // The region an area lies in; nothing for an area of no region.
    std::optional<int> areaRegion(int item) const;
    // The tiles a cell may name.
    int cellTileCount() const { return CellTileCount(cellFormat); }
};

}  // namespace zol
