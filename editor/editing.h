#pragma once
// What the user's edits do to the editor state, independent of any window.

#include "editor/editor_state.h"
#include "rom/file_io.h"

#include <QPoint>
#include <optional>
#include <vector>

namespace zol {

// Reads the region's map from the image; ends any stroke in progress.
void LoadRegionMap(EditorState &state, Region region);

// Starts a stroke by putting the current tile on the cell under the pixel; returns that
// cell, or nothing off the map, where no stroke starts.
std::optional<int> StartStroke(EditorState &state, QPoint pixel);
// Carries the stroke in progress to the pixel, painting every cell on the way from the cell
// painted last, so a fast pointer leaves no gaps; returns the cells whose tile it changed.
std::vector<int> ContinueStroke(EditorState &state, QPoint pixel);
// Ends the stroke in progress; returns the cells it changed, none when there was no stroke.
std::vector<CellChange> EndStroke(EditorState &state);
// Makes the tile of the cell under the pixel the current tile; false off the map.
bool PickAt(EditorState &state, QPoint pixel);

// Writes the chosen area's location into the image at LocPos.
void SaveLoc(EditorState &state);
// Reads the location of area-list item `item`. Every move is written into the image when it
// is made, so choosing writes nothing.
void ChooseArea(EditorState &state, int item);
// Makes area-list item `item` the chosen area, at this location, and writes it into the image.
void PlaceArea(EditorState &state, int item, TMapLoc location);

struct SaveOutcome {
    std::optional<FileError> error;
    // What the status bar reports, empty when the save had no changes to report.
    QString status;
};
// Puts unsaved edits into the image and writes the whole image back to its file.
SaveOutcome SaveEdits(EditorState &state);

}  // namespace zol
