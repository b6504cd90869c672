#include "editor/document.h"

#include "editor/area_names.h"
#include "editor/graphics_edits.h"
#include "editor/history_steps.h"

namespace zol {

namespace {

// Why a cell cannot take the value, naming both.
FileError CellNotHeldError(const TownMapStore &store, int cell, MapCell value, CellProblem problem)
{
    return {FileError::Action::Write, store.path(), FileProblem::CellNotHeld, {},
            {cell, qint64(problem), value.tile, store.format().cellTileCount()}};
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

void Document::close()
{
    store_.reset();
    image_ = nullptr;
    sources_ = nullptr;
    region_.reset();
    area_ = -1;
    locPos_ = 0;
    dropEditsInProgress();
}

std::variant<Version, SourcesProblem> Document::openSources(const QString &root, OpenMode mode)
{
    close();
    auto opened = SourcesStore::open(root, mode);
    if (auto *problem = std::get_if<SourcesProblem>(&opened))
        return *problem;
    auto sources = std::get<std::unique_ptr<SourcesStore>>(std::move(opened));
    sources_ = sources.get();
    store_ = std::move(sources);
    return version();
}

std::variant<Version, InvalidRom, FileError> Document::open(const QString &path, OpenMode mode)
{
    close();
    auto opened = ImageStore::open(path, mode);
    if (auto *error = std::get_if<FileError>(&opened))
        return *error;
    if (auto *invalid = std::get_if<InvalidRom>(&opened))
        return *invalid;
    auto image = std::get<std::unique_ptr<ImageStore>>(std::move(opened));
    image_ = image.get();
    store_ = std::move(image);
    return version();
}

const std::optional<FileError> &Document::writeRefusal() const
{
    static const std::optional<FileError> none;
    return store_ ? store_->writeRefusal() : none;
}

bool Document::changedOnDisk() const
{
    return store_ && store_->changedOnDisk();
}

std::variant<Version, InvalidRom, FileError, SourcesProblem> Document::reload()
{
    if (auto failed = store_->reload())
        return std::visit([](auto &why) -> std::variant<Version, InvalidRom, FileError, SourcesProblem> { return why; },
                          *failed);
    dropEditsInProgress();
    const auto cells = region_ ? store_->readMap(*region_) : std::nullopt;
    if (cells) {
        mapPos_ = store_->mapPlace(*region_);
        map_ = savedMap_ = *cells;
    } else {
        region_.reset();
    }
    const auto location = isArea(area_) ? store_->readLocation(area_) : std::nullopt;
    if (location) {
        locPos_ = store_->entryPlace(area_);
        location_ = *location;
    } else {
        area_ = -1;
        locPos_ = 0;
    }
    emit reloaded();
    return version();
}

// The graphics read, a stroke under way and the history go with the files they were read from.
void Document::dropEditsInProgress()
{
    graphics_.reset();
    tileEditRefusal_.reset();
    tileStrokeStart_.reset();
    painting_ = false;
    strokeCell_.reset();
    history_.clear();
    cleanStepSaved_ = true;
    setModified(false);
}

QStringList Document::areaNames() const
{
    return store_->areaNames();
}

bool Document::showsStoredNames() const
{
    return store_->showsStoredNames();
}

QString Document::storedNameText(int item) const
{
    return store_->storedNameText(item);
}

std::variant<NamePool, NameRefusal> Document::namePool() const
{
    return store_->namePool();
}

NameCheck Document::checkAreaName(const NamePool &pool, int item, const QString &text) const
{
    return store_->checkAreaName(pool, item, text);
}

QList<AreaLocation> Document::areaLocations() const
{
    const QStringList names = store_->areaNames();
    QList<AreaLocation> areas;
    areas.reserve(names.size());
    for (int item = 0; item < names.size(); ++item)
        areas.append({item, names[item], store_->entryPlace(item), store_->readLocation(item).value_or(TMapLoc{})});
    return areas;
}

bool Document::isArea(int item) const
{
    return store_ && item >= 0 && item < format().areaCount;
}

bool Document::loadRegion(int region)
{
    if (!store_ || region < 0 || region >= format().regionCount())
        return false;
    if (region_ && store_->readMap(*region_) != savedMap_ && !store_->writeMap(*region_, savedMap_))
        return false;
    // The map's tables were checked at the open, so the store holds every region's map.
    const auto cells = store_->readMap(region);
    if (!cells)
        return false;
    region_ = region;
    mapPos_ = store_->mapPlace(region);
    map_ = savedMap_ = *cells;
    painting_ = false;
    strokeCell_.reset();
    keepStepsAcrossRegions();
    emit regionLoaded(region);
    return true;
}

// The history gives its steps read-only; they are the document's own, made by it.
void Document::nameStepsAgain()
{
    for (int step = 0; step < history_.count(); ++step)
        const_cast<HistoryStep *>(static_cast<const HistoryStep *>(history_.command(step)))->nameAgain();
}

// The map left holds its saved cells again, so every step of the history that still stands
// leads back to what the file holds, where the clean step was.
void Document::keepStepsAcrossRegions()
{
    std::vector<HistoryStep *> kept;
    // How many kept steps come before step `step` of the history as it was.
    std::vector<int> keptBefore;
    for (int step = 0; step < history_.count(); ++step) {
        keptBefore.push_back(int(kept.size()));
        if (HistoryStep *copy = static_cast<const HistoryStep *>(history_.command(step))->keptCopy())
            kept.push_back(copy);
    }
    keptBefore.push_back(int(kept.size()));
    // With the steps map, area, map, name, keptBefore is 0, 0, 1, 1, 2. An index of 3 becomes 1:
    // the area move stays done and the name edit can still be redone.
    const int index = keptBefore[history_.index()];
    const int clean = history_.cleanIndex() < 0 ? -1 : keptBefore[history_.cleanIndex()];

    // Pushing a step calls redo and moving the index calls undo, yet the image already shows the
    // effect of the steps that stand. The flag turns these calls into nothing and keeps the
    // modified flag still. The copies were made first because clear deletes the old steps.
    rebuildingHistory_ = true;
    history_.clear();
    for (HistoryStep *step : kept)
        history_.push(step);
    if (clean < 0) {
        history_.resetClean();
    } else {
        // setClean marks the step the history stands at, so the index goes to the clean step first
        // and returns to its own place afterwards.
        history_.setIndex(clean);
        history_.setClean();
    }
    history_.setIndex(index);
    rebuildingHistory_ = false;
    // An import that changed no cell was a change of the map left; it went with its cells.
    cleanStepSaved_ = true;
    updateModified();
}

bool Document::putCell(int cell, MapCell value)
{
    if (!store_->writeCell(*region_, cell, value))
        return false;
    map_[cell] = value;
    return true;
}

bool Document::startStroke(int cell, MapCell value)
{
    if (isReadOnly() || !region_ || cell < 0 || cell >= MapBytes || CellRefusal(value, format().cellFormat))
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
    // The pointer can skip cells between two events, so the cells from the last one to this one
    // are painted as well. After leaveMap there is no last cell, and value_or starts afresh at
    // this one instead of drawing a line from where the pointer left.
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
        history_.push(new MapEdit(*this, std::move(changes), {StepName::Kind::Paint}, Applied::Yes));
}

// Every edit of the map is in the store already.
MapBlock Document::mapBlock() const
{
    return region_ ? store_->mapBlock(*region_) : MapBlock{};
}

std::optional<FileError> Document::importMap(const MapBlock &imported)
{
    if (isReadOnly())
        return writeRefusal();
    if (!region_)
        return store_->outsideError();
    const MapCells cells = DecodeMap(imported, format().cellFormat);
    if (const auto refused = FirstRefusedCell(cells, format().cellFormat))
        return CellNotHeldError(*store_, refused->cell, cells[size_t(refused->cell)], refused->problem);
    std::vector<CellChange> changes = ChangedCells(map_, cells);
    if (!changes.empty()) {
        history_.push(new MapEdit(*this, std::move(changes), {StepName::Kind::ImportMap}));
        return std::nullopt;
    }
    // An import counts as a change even when it changes no cell; it leaves nothing to undo.
    cleanStepSaved_ = false;
    setModified(true);
    return std::nullopt;
}

std::variant<int, FileError> Document::editCells(const std::vector<CellValue> &values, const StepName &name)
{
    if (isReadOnly())
        return *writeRefusal();
    if (!region_)
        return store_->outsideError();
    MapCells after = map_;
    for (const CellValue &value : values) {
        if (const auto problem = CellRefusal(value.value, format().cellFormat))
            return CellNotHeldError(*store_, value.cell, value.value, *problem);
        after[value.cell] = value.value;
    }
    std::vector<CellChange> changes = ChangedCells(map_, after);
    const int changed = int(changes.size());
    if (changed > 0)
        history_.push(new MapEdit(*this, std::move(changes), name));
    return changed;
}

std::variant<int, FileError> Document::importPicture(const PictureImport &import)
{
    if (isReadOnly())
        return *writeRefusal();
    if (!region_)
        return store_->outsideError();
    std::vector<CellChange> changes = ChangedCells(map_, import.cells);
    for (const CellChange &change : changes)
        if (const auto problem = CellRefusal(change.after, format().cellFormat))
            return CellNotHeldError(*store_, change.cell, change.after, *problem);
    std::optional<MapGraphics> before, after;
    if (!import.newTiles.empty()) {
        if (!graphicsToEdit() || tileEditRefusal_)
            return store_->outsideError();
        before = *graphicsToEdit();
        after = WithNewTiles(*before, import.newTiles);
    }
    const int changed = int(changes.size());
    if (changed > 0 || after)
        history_.push(new PictureImportStep(*this, std::move(changes), std::move(before), std::move(after)));
    return changed;
}

// The cells' bytes go into the store in one write: a fill puts hundreds of cells. A value the
// format cannot hold leaves its cell as it was.
bool Document::putCells(const std::vector<CellChange> &changes, MapCell CellChange::*side)
{
    MapCells next = map_;
    std::vector<int> cells;
    std::vector<StoredCell> bytes;
    cells.reserve(changes.size());
    bytes.reserve(changes.size());
    bool put = true;
    for (const CellChange &change : changes) {
        cells.push_back(change.cell);
        const auto byte = EncodeCell(change.*side, format().cellFormat);
        if (byte) {
            bytes.push_back({change.cell, *byte});
            next[change.cell] = change.*side;
        }
        put = put && byte.has_value();
    }
    if (store_->writeCells(*region_, bytes))
        map_ = next;
    else
        put = false;
    emit cellsChanged(cells);
    return put;
}

bool Document::chooseArea(int item)
{
    if (!isArea(item))
        return false;
    const auto location = store_->readLocation(item);
    if (!location)
        return false;
    area_ = item;
    locPos_ = store_->entryPlace(item);
    location_ = *location;
    emit areaChanged(item);
    return true;
}

std::optional<FileError> Document::moveArea(int item, TMapLoc location)
{
    if (isReadOnly())
        return writeRefusal();
    const auto before = isArea(item) ? store_->readLocation(item) : std::nullopt;
    if (!before)
        return store_->outsideError();
    const int step = history_.index();
    history_.push(new AreaMove(*this, {item, *before, location}, AreaMove::Press, moveName(item)));
    if (history_.index() == step)
        return store_->outsideError();
    return std::nullopt;
}

std::optional<FileError> Document::stepArea(int item, TMapLoc location)
{
    if (isReadOnly())
        return writeRefusal();
    // A step the image cannot hold is refused before it could merge.
    const auto before = isArea(item) ? store_->readLocation(item) : std::nullopt;
    if (!before)
        return store_->outsideError();
    history_.push(new AreaMove(*this, {item, *before, location}, AreaMove::Step, moveName(item)));
    return std::nullopt;
}

StepName Document::moveName(int item) const
{
    return {StepName::Kind::Move, store_->areaNames().value(item)};
}

bool Document::placeArea(int item, TMapLoc location)
{
    if (!store_->writeLocation(item, location))
        return false;
    area_ = item;
    locPos_ = store_->entryPlace(item);
    location_ = location;
    emit areaChanged(item);
    return true;
}

std::variant<int, FileError> Document::importLocations(const QList<TMapLoc> &locations)
{
    if (isReadOnly())
        return *writeRefusal();
    if (!store_ || locations.size() != format().areaCount)
        return store_->outsideError();
    std::vector<LocationChange> changes;
    for (int item = 0; item < locations.size(); ++item) {
        const auto before = store_->readLocation(item);
        if (!before)
            return store_->outsideError();
        if (*before != locations[item])
            changes.push_back({item, *before, locations[item]});
    }
    const int changed = int(changes.size());
    if (changed > 0)
        history_.push(new LocationsImport(*this, std::move(changes)));
    return changed;
}

std::optional<EditRefusal> Document::renameArea(int item, const QString &text)
{
    if (isReadOnly())
        return *writeRefusal();
    if (!isArea(item))
        return store_->outsideError();
    const auto pool = store_->namePool();
    if (const auto *unreadable = std::get_if<NameRefusal>(&pool))
        return *unreadable;
    const NameCheck check = store_->checkAreaName(std::get<NamePool>(pool), item, text);
    if (check.refusal)
        return *check.refusal;
    return pushNames(std::get<NamePool>(pool), *check.pool, {StepName::Kind::Rename, store_->areaNames().value(item)});
}

std::optional<EditRefusal> Document::replaceNames(const NamePool &names, const StepName &name)
{
    if (isReadOnly())
        return *writeRefusal();
    const auto pool = store_->namePool();
    if (const auto *unreadable = std::get_if<NameRefusal>(&pool))
        return *unreadable;
    return pushNames(std::get<NamePool>(pool), names, name);
}

std::optional<EditRefusal> Document::pushNames(const NamePool &before, const NamePool &names, const StepName &name)
{
    if (before == names)
        return std::nullopt;
    const int step = history_.index();
    history_.push(new NamesEdit(*this, before, names, name));
    if (history_.index() == step)
        return store_->outsideError();
    return std::nullopt;
}

bool Document::putLocations(const std::vector<LocationChange> &changes, TMapLoc LocationChange::*side)
{
    bool put = true;
    for (const LocationChange &change : changes)
        put = store_->writeLocation(change.item, change.*side) && put;
    if (area_ >= 0)
        placeArea(area_, *store_->readLocation(area_));
    return put;
}

bool Document::putNames(const NamePool &names)
{
    const bool put = store_->writeNames(names);
    emit namesChanged();
    return put;
}

const std::variant<MapGraphics, GraphicsProblem> *Document::readGraphics()
{
    if (!store_)
        return nullptr;
    if (!graphics_) {
        graphics_ = store_->readGraphics();
        if (const auto *read = std::get_if<MapGraphics>(&*graphics_))
            tileEditRefusal_ = store_->tileEditRefusal(*read);
        emit graphicsChanged();
    }
    return &*graphics_;
}

const MapGraphics *Document::editableGraphics() const
{
    if (isReadOnly() || !graphics_)
        return nullptr;
    return std::get_if<MapGraphics>(&*graphics_);
}

MapGraphics *Document::graphicsToEdit()
{
    if (isReadOnly() || !graphics_)
        return nullptr;
    return std::get_if<MapGraphics>(&*graphics_);
}

void Document::pushGraphicsEdit(MapGraphics after, const StepName &name)
{
    history_.push(new GraphicsEdit(*this, *graphicsToEdit(), std::move(after), name));
}

void Document::putGraphicsContent(const MapGraphics &content)
{
    // Graphics steps find graphics_ filled: it is emptied only in open and reload, which forget
    // the history as well. Only the editable content is copied, and the offsets and sizes stay.
    MapGraphics *graphics = graphicsToEdit();
    graphics->tileData = content.tileData;
    graphics->paletteMap = content.paletteMap;
    graphics->colourSets = content.colourSets;
    emit graphicsChanged();
}

bool Document::startTileStroke(int tile, int pixel, int shade)
{
    if (!graphicsToEdit() || tileEditRefusal_ || tile < 0 || tile >= graphicsToEdit()->tileCount || shade < 0 ||
        shade >= ColoursPerPalette)
        return false;
    if (pixel < 0 || pixel >= TilePixelsAcross * TilePixelsAcross)
        return false;
    // The copy must be set before continueTileStroke runs, since its presence is what marks a
    // stroke as under way.
    tileStrokeStart_ = *graphicsToEdit();
    strokeTile_ = tile;
    strokeShade_ = shade;
    continueTileStroke(pixel);
    return true;
}

void Document::continueTileStroke(int pixel)
{
    if (!tileStrokeStart_ || pixel < 0 || pixel >= TilePixelsAcross * TilePixelsAcross)
        return;
    MapGraphics &graphics = *graphicsToEdit();
    TileShades shades = TileShadesOf(graphics, strokeTile_);
    if (shades[size_t(pixel)] == strokeShade_)
        return;
    shades[size_t(pixel)] = quint8(strokeShade_);
    PutTileShades(graphics, strokeTile_, shades);
    setModified(true);
    emit graphicsChanged();
}

void Document::endTileStroke()
{
    if (!tileStrokeStart_)
        return;
    const MapGraphics before = *std::exchange(tileStrokeStart_, std::nullopt);
    if (before.tileData != graphicsToEdit()->tileData)
        history_.push(new GraphicsEdit(*this, before, *graphicsToEdit(), {StepName::Kind::EditTile, {}, strokeTile_},
                                       Applied::Yes));
    else
        updateModified();
}

bool Document::setTilePalette(int tile, int palette)
{
    MapGraphics *graphics = graphicsToEdit();
    if (!graphics || !HasOwnPalette(*graphics, tile) || palette < 0 || palette >= graphics->paletteCount())
        return false;
    if (TilePalette(graphics->paletteMap, tile, graphics->paletteThreshold) == palette)
        return true;
    MapGraphics after = *graphics;
    SetTilePalette(after, tile, palette);
    pushGraphicsEdit(std::move(after), {StepName::Kind::TilePalette, {}, tile});
    return true;
}

bool Document::setColour(int set, int palette, int index, quint16 word)
{
    MapGraphics *graphics = graphicsToEdit();
    if (!graphics || set < 0 || set >= int(graphics->colourSets.size()) || palette < 0 ||
        palette >= graphics->paletteCount() || index < 0 || index >= ColoursPerPalette)
        return false;
    if (graphics->colourSets[size_t(set)][size_t(palette)][size_t(index)] == word)
        return true;
    MapGraphics after = *graphics;
    // Every set that shares the palette's bytes shows the change.
    const qint64 place = graphics->paletteOffsets[size_t(set)][size_t(palette)];
    for (size_t other = 0; other < after.colourSets.size(); ++other)
        if (after.paletteOffsets[other][size_t(palette)] == place)
            after.colourSets[other][size_t(palette)][size_t(index)] = word;
    pushGraphicsEdit(std::move(after), {StepName::Kind::ChangeColour});
    return true;
}

bool Document::importTiles(const std::vector<TileShades> &tiles)
{
    MapGraphics *graphics = graphicsToEdit();
    if (!graphics || tileEditRefusal_ || tiles.size() != size_t(graphics->tileCount))
        return false;
    MapGraphics after = *graphics;
    for (int tile = 0; tile < after.tileCount; ++tile)
        PutTileShades(after, tile, tiles[size_t(tile)]);
    if (after.tileData != graphics->tileData)
        pushGraphicsEdit(std::move(after), {StepName::Kind::ImportTiles});
    return true;
}

std::optional<SavedPlaces> Document::savedPlaces() const
{
    return modified_ && region_ ? std::optional(SavedPlaces{mapPos_, locPos_}) : std::nullopt;
}

SaveOutcome Document::save(OutsideWrites outsideWrites)
{
    if (isReadOnly())
        return {{writeRefusal()}, {}};
    StoreSave written = store_->save(editableGraphics(), outsideWrites);
    if (written.failed()) {
        // Files written before a folder's save stopped hold this step now, not the clean one.
        if (written.files && !written.files->written.isEmpty()) {
            cleanStepSaved_ = false;
            setModified(true);
        }
        return {written, {}};
    }
    const auto saved = savedPlaces();
    savedMap_ = map_;
    cleanStepSaved_ = true;
    history_.setClean();
    setModified(false);
    return {written, saved};
}

std::variant<QByteArray, FileError> Document::bytesToSave() const
{
    // A folder's sources are written file by file, never as one image.
    if (!image_)
        return store_->outsideError();
    return image_->bytesToSave(editableGraphics());
}

SaveOutcome Document::saveCopy(const QString &path) const
{
    if (auto error = store_->saveCopy(path, editableGraphics()))
        return {{error}, {}};
    return {{}, savedPlaces()};
}

void Document::setModified(bool modified)
{
    // The exchange stores the new value and gives the old one, so the signal goes out only on a
    // real change and listeners already see the new state.
    if (std::exchange(modified_, modified) != modified)
        emit modifiedChanged(modified);
}

// Every step taken, undone or redone is an edit, unless it leads back to what the file holds.
void Document::updateModified()
{
    if (rebuildingHistory_)
        return;
    // After an import that changed no cell, cleanStepSaved_ is false and even the clean step
    // counts as modified, until a save, a region change or a fresh history sets it again.
    setModified(!(history_.isClean() && cleanStepSaved_));
}

}  // namespace zol
