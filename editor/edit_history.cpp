/*
 * Turns painted strokes, map imports and area moves into undoable commands and works out whether
 * the state still differs from the file. Each push runs the command's redo at once, which changes
 * the shared editor state and then has the view show it. The stack's index signal follows and
 * recomputes the Modified flag.
 */
#include "editor/edit_history.h"

#include "editor/area_names.h"
#include "editor/editing.h"

#include <QUndoCommand>

namespace zol {

namespace {

// Cells of the map changed by one stroke or one import, with their bytes both ways.
class MapEdit : public QUndoCommand {
public:
    MapEdit(EditorState &state, EditView &view, std::vector<CellChange> changes, const QString &text)
        : QUndoCommand(text), state_(state), view_(view), changes_(std::move(changes))
    {
    }
    void undo() override { put(&CellChange::before); }
    void redo() override { put(&CellChange::after); }

private:
    void put(quint8 CellChange::*side)
    {
        for (const CellChange &change : changes_)
            state_.Map[change.cell] = change.*side;
        view_.showCells(changes_);
    }

    EditorState &state_;
    EditView &view_;
    const std::vector<CellChange> changes_;
};

// One area's location moved, with its entry's bytes both ways.
class AreaMove : public QUndoCommand {
public:
    AreaMove(EditorState &state, EditView &view, int item, TMapLoc location)
        : QUndoCommand(QStringLiteral("Déplacer %1").arg(AreaNames(*state.Rom).value(item))),
          state_(state), view_(view), item_(item), after_(location)
    {
        // The old location is read here, before the push runs redo and overwrites the entry in the
        // image.
        ReadLocation(*state.Rom, LocationEntryOffset(*state.Game, item), before_);
    }
    void undo() override
    {
        // PlaceArea also makes this the chosen area, so undoing a move of another area switches
        // the selection.
        PlaceArea(state_, item_, before_);
        view_.showArea(item_);
    }
    void redo() override
    {
        PlaceArea(state_, item_, after_);
        view_.showArea(item_);
    }

private:
    EditorState &state_;
    EditView &view_;
    const int item_;
    TMapLoc before_;
    const TMapLoc after_;
};

}  // namespace

EditHistory::EditHistory(EditorState &state, EditView &view) : state_(state), view_(view)
{
    QObject::connect(&stack_, &QUndoStack::indexChanged, &stack_, [this] { updateModified(); });
}

void EditHistory::recordStroke(std::vector<CellChange> changes)
{
    if (!changes.empty())
        stack_.push(new MapEdit(state_, view_, std::move(changes), QStringLiteral("Peindre")));
}

void EditHistory::importMap(const MapCells &imported)
{
    stack_.push(new MapEdit(state_, view_, ChangedCells(state_.Map, imported), QStringLiteral("Importer Worldmap")));
}

void EditHistory::moveArea(int item, QPoint pixel)
{
    stack_.push(new AreaMove(state_, view_, item, LocationFromPress(pixel)));
}

void EditHistory::clear()
{
    // Set before clearing, because clearing a stack that holds steps signals an index change and
    // updateModified reads this flag.
    cleanStepSaved_ = !state_.Modified;
    stack_.clear();
}

void EditHistory::markSaved()
{
    cleanStepSaved_ = true;
    stack_.setClean();
}

// Every step taken, undone or redone is an edit, unless it leads back to what the file holds.
void EditHistory::updateModified()
{
    // After a save at step 3, undoing to step 2 gives modified and redoing to step 3 gives
    // unmodified. An emptied stack is clean too, so the flag keeps changes made before the
    // clearing counted as unsaved.
    state_.Modified = !(stack_.isClean() && cleanStepSaved_);
}

}  // namespace zol
