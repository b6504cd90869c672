/*
 * Applies painting, area choice and saving to the shared editor state. A stroke runs from
 * StartStroke through ContinueStroke to EndStroke, which compares the map with the copy taken at
 * the start. Painted tiles stay in the state's map until SaveEdits writes them into the image,
 * while a placed area goes into the image at once.
 */
#include "editor/editing.h"

#include "editor/status_text.h"
#include "rom/rom_file.h"

namespace zol {

void LoadRegionMap(EditorState &state, Region region)
{
    state.MapPos = MapOffset(*state.Rom, region);
    ReadMap(*state.Rom, state.MapPos, state.Map);
    EndStroke(state);
}

std::optional<int> StartStroke(EditorState &state, QPoint pixel)
{
    const auto cell = CellAt(pixel);
    if (!cell)
        return std::nullopt;
    // Copied before the first cell is painted, or that cell would be missing from the changes
    // EndStroke finds.
    state.StrokeStart = state.Map;
    state.Map[*cell] = state.CurTile;
    state.Modified = true;
    state.Painting = true;
    state.StrokeCell = cell;
    return cell;
}

std::vector<int> ContinueStroke(EditorState &state, QPoint pixel)
{
    if (!state.Painting)
        return {};
    const auto cell = CellAt(pixel);
    if (!cell) {
        state.StrokeCell.reset();
        return {};
    }
    std::vector<int> changed;
    // After the pointer has left the map there is no last cell, so the path starts and ends at the
    // new one and no line is drawn across the gap.
    for (int painted : CellsBetween(state.StrokeCell.value_or(*cell), *cell)) {
        if (state.Map[painted] != state.CurTile)
            changed.push_back(painted);
        state.Map[painted] = state.CurTile;
    }
    state.Modified = true;
    state.StrokeCell = cell;
    return changed;
}

std::vector<CellChange> EndStroke(EditorState &state)
{
    const bool painting = state.Painting;
    state.Painting = false;
    state.StrokeCell.reset();
    return painting ? ChangedCells(state.StrokeStart, state.Map) : std::vector<CellChange>{};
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
    state.LocPos = LocationEntryOffset(*state.Rom, item);
    ReadLocation(*state.Rom, state.LocPos, state.MapLoc);
}

void PlaceArea(EditorState &state, int item, TMapLoc location)
{
    // SaveLoc writes from LocPos and MapLoc, so both must be set first.
    state.LocPos = LocationEntryOffset(*state.Rom, item);
    state.MapLoc = location;
    SaveLoc(state);
}

SaveOutcome SaveEdits(EditorState &state)
{
    QString status;
    if (state.Modified) {
        WriteMap(*state.Rom, state.MapPos, state.Map);
        status = SavedText(state.MapPos, state.LocPos);
    }
    // A failed write returns with Modified still set, so the next save puts the map in again and
    // reports it.
    if (auto error = SaveRom(*state.Rom))
        return {error, {}};
    state.Modified = false;
    return {std::nullopt, status};
}

}  // namespace zol
