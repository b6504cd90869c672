#pragma once
// The edit history: every edit the user can take back, as small commands on Qt's undo stack.

#include "editor/editor_state.h"

#include <QPoint>
#include <QUndoStack>
#include <vector>

namespace zol {

// What the window shows again once a step has been undone or redone.
class EditView {
public:
    virtual ~EditView() = default;
    virtual void showCells(const std::vector<CellChange> &changes) = 0;
    // Shows area-list item `item` as the chosen area, at its location.
    virtual void showArea(int item) = 0;
};

// The steps of the loaded map, and whether going back to one of them leaves nothing to save.
class EditHistory {
public:
    EditHistory(EditorState &state, EditView &view);

    QUndoStack &stack() { return stack_; }

    // A stroke that has ended, already on the map; one that changed nothing is no step.
    void recordStroke(std::vector<CellChange> changes);
    // Puts an imported Worldmap in place of the loaded map.
    void importMap(const MapCells &imported);
    // Moves area-list item `item` to a press at this map pixel and writes it into the image.
    void moveArea(int item, QPoint pixel);

    // Forgets every step, for a newly loaded map. Changes left unsaved then stay unsaved
    // whatever is undone later, since undo can no longer reach them.
    void clear();
    // The file now holds what saving wrote: coming back to this step leaves nothing to save.
    void markSaved();

private:
    void updateModified();

    EditorState &state_;
    EditView &view_;
    QUndoStack stack_;
    // Whether the stack's clean step is what the file holds.
    bool cleanStepSaved_ = true;
};

}  // namespace zol
