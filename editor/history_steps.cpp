#include "editor/history_steps.h"

namespace zol {

HistoryStep::HistoryStep(HistoryTarget &target, const StepName &name, Applied applied)
    : QUndoCommand(target.stepText(name)), target_(target), name_(name), applied_(applied == Applied::Yes)
{
}

void HistoryStep::nameAgain()
{
    setText(target_.stepText(name_));
}

void HistoryStep::undo()
{
    if (target_.rebuildingHistory())
        return;
    setObsolete(!put(false));
}

void HistoryStep::redo()
{
    if (target_.rebuildingHistory() || std::exchange(applied_, false))
        return;
    setObsolete(!put(true));
}

MapEdit::MapEdit(HistoryTarget &target, std::vector<CellChange> changes, const StepName &name, Applied applied)
    : HistoryStep(target, name, applied), changes_(std::move(changes))
{
}

bool MapEdit::put(bool forward)
{
    return target_.putCells(changes_, forward ? &CellChange::after : &CellChange::before);
}

AreaMove::AreaMove(HistoryTarget &target, LocationChange move, Kind kind, const StepName &name)
    : HistoryStep(target, name), move_(move), kind_(kind)
{
}

bool AreaMove::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const AreaMove *>(other);
    if (next->move_.item != move_.item || next->isObsolete())
        return false;
    move_.after = next->move_.after;
    // Moves that bring the area back where it was leave no step.
    setObsolete(move_.after == move_.before);
    return true;
}

HistoryStep *AreaMove::keptCopy() const
{
    return new AreaMove(target_, move_, Press, name_);
}

bool AreaMove::put(bool forward)
{
    return target_.placeArea(move_.item, forward ? move_.after : move_.before);
}

LocationsImport::LocationsImport(HistoryTarget &target, std::vector<LocationChange> changes)
    : HistoryStep(target, {StepName::Kind::ImportLocations}), changes_(std::move(changes))
{
}

HistoryStep *LocationsImport::keptCopy() const
{
    return new LocationsImport(target_, changes_);
}

bool LocationsImport::put(bool forward)
{
    return target_.putLocations(changes_, forward ? &LocationChange::after : &LocationChange::before);
}

NamesEdit::NamesEdit(HistoryTarget &target, NamePool before, NamePool after, const StepName &name)
    : HistoryStep(target, name), before_(std::move(before)), after_(std::move(after))
{
}

HistoryStep *NamesEdit::keptCopy() const
{
    return new NamesEdit(target_, before_, after_, name_);
}

bool NamesEdit::put(bool forward)
{
    return target_.putNames(forward ? after_ : before_);
}

GraphicsEdit::GraphicsEdit(HistoryTarget &target, MapGraphics before, MapGraphics after, const StepName &name,
                           Applied applied)
    : HistoryStep(target, name, applied), before_(std::move(before)), after_(std::move(after))
{
}

HistoryStep *GraphicsEdit::keptCopy() const
{
    return new GraphicsEdit(target_, before_, after_, name_);
}

bool GraphicsEdit::put(bool forward)
{
    target_.putGraphicsContent(forward ? after_ : before_);
    return true;
}

PictureImportStep::PictureImportStep(HistoryTarget &target, std::vector<CellChange> changes,
                                     std::optional<MapGraphics> before, std::optional<MapGraphics> after)
    : HistoryStep(target, {StepName::Kind::ImportPicture}), changes_(std::move(changes)), before_(std::move(before)),
      after_(std::move(after))
{
}

HistoryStep *PictureImportStep::keptCopy() const
{
    return after_ ? new GraphicsEdit(target_, *before_, *after_, name_) : nullptr;
}

bool PictureImportStep::put(bool forward)
{
    if (after_)
        target_.putGraphicsContent(forward ? *after_ : *before_);
    return changes_.empty() || target_.putCells(changes_, forward ? &CellChange::after : &CellChange::before);
}

}  // namespace zol
