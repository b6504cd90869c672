#include "editor/editing.h"

#include "editor/status_text.h"
#include "rom/rom_file.h"

namespace zol {

void LoadRegionMap(EditorState &state, Region region)
{
    state.MapPos = MapOffset(*state.Game, region);
    ReadMap(*state.Rom, state.MapPos, state.Map);
    state.Painting = false;
}

std::optional<int> PaintAt(EditorState &state, QPoint pixel)
{
    const auto cell = CellAt(pixel);
    if (cell) {
        state.Map[*cell] = state.CurTile;
        state.Modified = true;
    }
    return cell;
}

bool PickAt(EditorState &state, QPoint pixel)
{
    const auto cell = CellAt(pixel);
    if (cell)
        state.CurTile = state.Map[*cell];
    return cell.has_value();
}

void SaveLoc(EditorState &state)
{
    WriteLocation(*state.Rom, state.LocPos, state.MapLoc);
}

void ChooseArea(EditorState &state, int item)
{
    state.LocPos = LocationEntryOffset(*state.Game, item);
    ReadLocation(*state.Rom, state.LocPos, state.MapLoc);
}

void MoveArea(EditorState &state, int item, QPoint pixel)
{
    state.LocPos = LocationEntryOffset(*state.Game, item);
    state.MapLoc = LocationFromPress(pixel);
    SaveLoc(state);
    state.Modified = true;
}

SaveOutcome SaveEdits(EditorState &state)
{
    QString status;
    if (state.Modified) {
        WriteMap(*state.Rom, state.MapPos, state.Map);
        status = SavedText(state.MapPos, state.LocPos);
    }
    if (auto error = SaveRom(*state.Rom))
        return {error, {}};
    state.Modified = false;
    return {std::nullopt, status};
}

}  // namespace zol
