#include "editor/document.h"

#include "editor/area_names.h"
#include "editor/status_text.h"

#include <QUndoCommand>
#include <array>

namespace zol {

// Cells of the map changed by one stroke or one import, both ways.
class MapEdit : public QUndoCommand {
public:
    MapEdit(Document &document, std::vector<CellChange> changes, const QString &text)
        : QUndoCommand(text), document_(document), changes_(std::move(changes))
    {
    }
    void undo() override { setObsolete(!document_.putCells(changes_, &CellChange::before)); }
    void redo() override { setObsolete(!document_.putCells(changes_, &CellChange::after)); }

private:
    Document &document_;
    const std::vector<CellChange> changes_;
};

// One area's location moved, with its entry's bytes both ways. Steps of one area in a row
// make one move.
class AreaMove : public QUndoCommand {
public:
    enum Kind { Press = -1, Step = 1 };

    AreaMove(Document &document, int item, TMapLoc before, TMapLoc after, Kind kind)
        : QUndoCommand(QStringLiteral("Déplacer %1").arg(AreaNames(document.rom()).value(item))),
          document_(document), item_(item), before_(before), after_(after), kind_(kind)
    {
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
    const TMapLoc before_;
    TMapLoc after_;
    const Kind kind_;
};

// Every entry's location replaced at once, as a landmarks file gives them.
class LocationsImport : public QUndoCommand {
public:
    struct Change {
        int item;
        TMapLoc before;
        TMapLoc after;
    };

    LocationsImport(Document &document, std::vector<Change> changes)
        : QUndoCommand(QStringLiteral("Importer les positions")), document_(document), changes_(std::move(changes))
    {
    }
    void undo() override { put(&Change::before); }
    void redo() override { put(&Change::after); }

private:
    void put(TMapLoc Change::*side)
    {
        for (const Change &change : changes_)
            if (!WriteLocation(*document_.rom_, document_.entryOffset(change.item), change.*side))
                setObsolete(true);
        if (document_.area_ >= 0)
            document_.placeArea(document_.area_, *ReadLocation(*document_.rom_, document_.locPos_));
    }

    Document &document_;
    const std::vector<Change> changes_;
};

namespace {

// Why an image opened only to be viewed is not written, whatever its file allows.
FileError OpenedReadOnlyError(const QString &path)
{
    return {FileError::Action::Write, path, QStringLiteral("l'image est ouverte en lecture seule")};
}

}  // namespace

Document::Document(QObject *parent) : QObject(parent)
{
    connect(&history_, &QUndoStack::indexChanged, this, &Document::updateModified);
}

// The history clears itself as it goes: that is no edit to tell anyone about.
Document::~Document()
{
    history_.disconnect(this);
}

std::variant<Version, InvalidRom, FileError> Document::open(const QString &path, OpenMode mode)
{
    rom_.reset();
    writeRefusal_.reset();
    region_.reset();
    graphics_.reset();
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
    writeRefusal_ = mode == OpenMode::ReadOnly ? OpenedReadOnlyError(path) : CheckSavableInPlace(path);
    rom_ = std::get<RomImage>(std::move(opened));
    return rom_->version();
}

bool Document::isArea(int item) const
{
    return rom_ && item >= 0 && item < AreaCount(*rom_);
}

qint32 Document::entryOffset(int item) const
{
    return LocationEntryOffset(*rom_, item);
}

bool Document::loadRegion(int region)
{
    if (!rom_ || region < 0 || region >= RegionCount(*rom_))
        return false;
    // The map's tables were checked at the open, so the image holds every region's map.
    const auto cells = ReadMap(*rom_, region);
    if (!cells)
        return false;
    if (region_ && !WriteMap(*rom_, *region_, savedMap_))
        return false;
    region_ = region;
    mapPos_ = MapOffset(*rom_, region);
    map_ = savedMap_ = *cells;
    painting_ = false;
    strokeCell_.reset();
    // Changes left unsaved stay unsaved whatever is undone later, since undo can no longer reach them.
    cleanStepSaved_ = !modified_;
    history_.clear();
    emit regionLoaded(region);
    return true;
}

bool Document::putCell(int cell, MapCell value)
{
    if (!WriteCell(*rom_, *region_, cell, value))
        return false;
    map_[cell] = value;
    return true;
}

bool Document::startStroke(int cell, MapCell value)
{
    if (writeRefusal_ || !region_ || cell < 0 || cell >= MapBytes || !EncodeCell(value, rom_->tables().cellFormat))
        return false;
    strokeStart_ = map_;
    strokeValue_ = value;
    painting_ = true;
    strokeCell_ = cell;
    if (map_[cell] != value && putCell(cell, value)) {
        setModified(true);
        emit cellsChanged({cell});
    }
    return true;
}

void Document::continueStroke(int cell)
{
    if (!painting_ || cell < 0 || cell >= MapBytes)
        return;
    std::vector<int> changed;
    for (int painted : CellsBetween(strokeCell_.value_or(cell), cell))
        if (map_[painted] != strokeValue_ && putCell(painted, strokeValue_))
            changed.push_back(painted);
    strokeCell_ = cell;
    if (changed.empty())
        return;
    setModified(true);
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

// Every edit of the map is in the image already.
MapBlock Document::mapBlock() const
{
    MapBlock block{};
    rom_->read(mapPos_, block);
    return block;
}

std::optional<FileError> Document::importMap(const MapBlock &imported)
{
    if (writeRefusal_)
        return writeRefusal_;
    if (!region_)
        return OutsideImageError(*rom_);
    const MapCells cells = DecodeMap(imported, rom_->tables().cellFormat);
    if (!EncodeMap(cells, rom_->tables().cellFormat))
        return FileError{FileError::Action::Read, rom_->path(),
                         QStringLiteral("la Worldmap a des cases que l'image ne peut pas contenir")};
    std::vector<CellChange> changes = ChangedCells(map_, cells);
    if (!changes.empty()) {
        history_.push(new MapEdit(*this, std::move(changes), QStringLiteral("Importer Worldmap")));
        return std::nullopt;
    }
    // An import counts as a change even when it changes no cell; it leaves nothing to undo.
    cleanStepSaved_ = false;
    setModified(true);
    return std::nullopt;
}

bool Document::putCells(const std::vector<CellChange> &changes, MapCell CellChange::*side)
{
    std::vector<int> cells;
    bool put = true;
    for (const CellChange &change : changes) {
        put = putCell(change.cell, change.*side) && put;
        cells.push_back(change.cell);
    }
    emit cellsChanged(cells);
    return put;
}

bool Document::chooseArea(int item)
{
    if (!isArea(item))
        return false;
    const auto location = ReadLocation(*rom_, entryOffset(item));
    if (!location)
        return false;
    area_ = item;
    locPos_ = entryOffset(item);
    location_ = *location;
    emit areaChanged(item);
    return true;
}

std::optional<FileError> Document::moveArea(int item, TMapLoc location)
{
    if (writeRefusal_)
        return writeRefusal_;
    const auto before = isArea(item) ? ReadLocation(*rom_, entryOffset(item)) : std::nullopt;
    if (!before)
        return OutsideImageError(*rom_);
    const int step = history_.index();
    history_.push(new AreaMove(*this, item, *before, location, AreaMove::Press));
    if (history_.index() == step)
        return OutsideImageError(*rom_);
    return std::nullopt;
}

std::optional<FileError> Document::stepArea(int item, TMapLoc location)
{
    if (writeRefusal_)
        return writeRefusal_;
    // A step the image cannot hold is refused before it could merge.
    const auto before = isArea(item) ? ReadLocation(*rom_, entryOffset(item)) : std::nullopt;
    if (!before)
        return OutsideImageError(*rom_);
    history_.push(new AreaMove(*this, item, *before, location, AreaMove::Step));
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

std::variant<int, FileError> Document::importLocations(const QList<TMapLoc> &locations)
{
    if (writeRefusal_)
        return *writeRefusal_;
    if (!rom_ || locations.size() != AreaCount(*rom_))
        return OutsideImageError(*rom_);
    std::vector<LocationsImport::Change> changes;
    for (int item = 0; item < locations.size(); ++item) {
        const auto before = ReadLocation(*rom_, entryOffset(item));
        if (!before)
            return OutsideImageError(*rom_);
        if (*before != locations[item])
            changes.push_back({item, *before, locations[item]});
    }
    const int changed = int(changes.size());
    if (changed > 0)
        history_.push(new LocationsImport(*this, std::move(changes)));
    return changed;
}

const std::variant<MapGraphics, QString> *Document::graphics()
{
    if (!rom_)
        return nullptr;
    if (!graphics_) {
        graphics_ = ReadMapGraphics(rom_->data());
        emit graphicsChanged();
    }
    return &*graphics_;
}

SaveOutcome Document::save()
{
    if (writeRefusal_)
        return {writeRefusal_, {}};
    if (auto error = SaveRom(*rom_))
        return {error, {}};
    const QString status = modified_ && region_ ? SavedText(mapPos_, locPos_) : QString();
    savedMap_ = map_;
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
