#include "editor/document.h"

#include "editor/area_names.h"
#include "editor/status_text.h"

#include <QFileInfo>
#include <QUndoCommand>
#include <array>

namespace zol {

// Cells of the map changed by one stroke or one import, with their bytes both ways.
class MapEdit : public QUndoCommand {
public:
    MapEdit(Document &document, std::vector<CellChange> changes, const QString &text)
        : QUndoCommand(text), document_(document), changes_(std::move(changes))
    {
    }
    void undo() override { document_.putCells(changes_, &CellChange::before); }
    void redo() override { document_.putCells(changes_, &CellChange::after); }

private:
    Document &document_;
    const std::vector<CellChange> changes_;
};

// One area's location moved, with its entry's bytes both ways. Steps of one area in a row
// make one move.
class AreaMove : public QUndoCommand {
public:
    enum Kind { Press = -1, Step = 1 };

    AreaMove(Document &document, int item, TMapLoc location, Kind kind)
        : QUndoCommand(QStringLiteral("Déplacer %1").arg(AreaNames(document.rom()).value(item))),
          document_(document), item_(item), after_(location), kind_(kind)
    {
        ReadLocation(document.rom(), document.entryOffset(item), before_);
    }
    // A move the image cannot hold is no step: it leaves the history at once.
    void undo() override { setObsolete(!document_.placeArea(item_, before_)); }
    void redo() override { setObsolete(!document_.placeArea(item_, after_)); }
    int id() const override { return kind_; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const AreaMove *>(other);
        if (next->item_ != item_ || next->isObsolete())
            return false;
        after_ = next->after_;
        return true;
    }

private:
    Document &document_;
    const int item_;
    TMapLoc before_;
    TMapLoc after_;
    const Kind kind_;
};

Document::Document(QObject *parent) : QObject(parent)
{
    connect(&history_, &QUndoStack::indexChanged, this, &Document::updateModified);
}

std::variant<Version, InvalidRom, FileError> Document::open(const QString &path)
{
    rom_.reset();
    region_.reset();
    area_ = -1;
    locPos_ = 0;
    history_.clear();
    cleanStepSaved_ = true;
    setModified(false);
    auto opened = OpenRom(path);
    if (auto *error = std::get_if<FileError>(&opened))
        return *error;
    if (auto *invalid = std::get_if<InvalidRom>(&opened))
        return *invalid;
    if (auto error = CheckSavableInPlace(path))
        return *error;
    rom_ = std::get<RomImage>(std::move(opened));
    return rom_->version();
}

// Every offset the document reads or writes at comes from here.
qint32 Document::mapOffset(Region region) const
{
    return MapOffset(*rom_, region);
}

qint32 Document::entryOffset(int item) const
{
    return LocationEntryOffset(*rom_, item);
}

void Document::loadRegion(Region region)
{
    region_ = region;
    mapPos_ = mapOffset(region);
    ReadMap(*rom_, mapPos_, map_);
    painting_ = false;
    strokeCell_.reset();
    // Changes left unsaved stay unsaved whatever is undone later, since undo can no longer reach them.
    cleanStepSaved_ = !modified_;
    history_.clear();
    emit regionLoaded(region);
}

void Document::startStroke(int cell, quint8 tile)
{
    strokeStart_ = map_;
    strokeTile_ = tile;
    painting_ = true;
    strokeCell_ = cell;
    map_[cell] = tile;
    setModified(true);
    emit cellsChanged({cell});
}

void Document::continueStroke(int cell)
{
    if (!painting_)
        return;
    std::vector<int> changed;
    for (int painted : CellsBetween(strokeCell_.value_or(cell), cell)) {
        if (map_[painted] != strokeTile_)
            changed.push_back(painted);
        map_[painted] = strokeTile_;
    }
    setModified(true);
    strokeCell_ = cell;
    if (!changed.empty())
        emit cellsChanged(changed);
}

void Document::leaveMap()
{
    strokeCell_.reset();
}

void Document::endStroke()
{
    if (!std::exchange(painting_, false))
        return;
    strokeCell_.reset();
    std::vector<CellChange> changes = ChangedCells(strokeStart_, map_);
    if (!changes.empty())
        history_.push(new MapEdit(*this, std::move(changes), QStringLiteral("Peindre")));
}

void Document::importMap(const MapCells &imported)
{
    history_.push(new MapEdit(*this, ChangedCells(map_, imported), QStringLiteral("Importer Worldmap")));
}

void Document::putCells(const std::vector<CellChange> &changes, quint8 CellChange::*side)
{
    std::vector<int> cells;
    for (const CellChange &change : changes) {
        map_[change.cell] = change.*side;
        cells.push_back(change.cell);
    }
    emit cellsChanged(cells);
}

void Document::chooseArea(int item)
{
    area_ = item;
    locPos_ = entryOffset(item);
    ReadLocation(*rom_, locPos_, location_);
    emit areaChanged(item);
}

std::optional<FileError> Document::moveArea(int item, TMapLoc location)
{
    const int step = history_.index();
    history_.push(new AreaMove(*this, item, location, AreaMove::Press));
    if (history_.index() == step)
        return OutsideImageError(*rom_);
    return std::nullopt;
}

std::optional<FileError> Document::stepArea(int item, TMapLoc location)
{
    // A step the image cannot hold leaves the history before it could merge.
    std::array<quint8, 2> entry{};
    if (rom_->read(entryOffset(item), entry) != qsizetype(entry.size()))
        return OutsideImageError(*rom_);
    history_.push(new AreaMove(*this, item, location, AreaMove::Step));
    return std::nullopt;
}

bool Document::placeArea(int item, TMapLoc location)
{
    if (!WriteLocation(*rom_, entryOffset(item), location))
        return false;
    area_ = item;
    locPos_ = entryOffset(item);
    location_ = location;
    emit areaChanged(item);
    return true;
}

SaveOutcome Document::save()
{
    QString status;
    if (modified_ && region_) {
        if (!WriteMap(*rom_, mapPos_, map_))
            return {OutsideImageError(*rom_), {}};
        status = SavedText(mapPos_, locPos_);
    }
    if (auto error = SaveRom(*rom_))
        return {error, {}};
    cleanStepSaved_ = true;
    history_.setClean();
    setModified(false);
    return {std::nullopt, status};
}

void Document::setModified(bool modified)
{
    if (std::exchange(modified_, modified) != modified)
        emit modifiedChanged(modified);
}

// Every step taken, undone or redone is an edit, unless it leads back to what the file holds.
void Document::updateModified()
{
    setModified(!(history_.isClean() && cleanStepSaved_));
}

}  // namespace zol
