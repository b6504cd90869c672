#pragma once

#include "editor/locations.h"
#include "editor/tileset.h"
#include "editor/town_map.h"
#include "rom/rom_image.h"

#include <optional>

namespace zol {

// Everything the editor knows during a run; a fresh instance is an editor with no image.
struct EditorState {
    std::optional<RomImage> Rom;
    std::optional<Version> Game;
    MapCells Map{};
    qint32 MapPos = 0;
    TileSet Tileset;
    quint8 CurTile = 0;
    bool Painting = false;
    // The cell the stroke in progress painted last; none once the pointer left the map.
    std::optional<int> StrokeCell;
    // The map as it was when the stroke in progress began.
    MapCells StrokeStart{};
    bool Modified = false;
    qint32 LocPos = 0;
    TMapLoc MapLoc;
};

}  // namespace zol
