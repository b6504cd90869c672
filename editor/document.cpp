#include "editor/document.h"

#include "editor/area_names.h"
#include "editor/graphics_edits.h"
#include "editor/history_steps.h"
#include "rom/lz_encode.h"

#include <array>

namespace zol {

namespace {

// Why a cell cannot take the value, naming both.
FileError CellNotHeldError(const RomImage &rom, int cell, MapCell value, CellProblem problem)
{
    const CellFormat format = rom.tables().cellFormat;
    return {FileError::Action::Write, rom.path(), FileProblem::CellNotHeld, {},
            {cell, qint64(problem), value.tile, CellTileCount(format)}};
}

// Why an image opened only to be viewed is not written, whatever its file allows.
FileError OpenedReadOnlyError(const QString &path)
{
    return {FileError::Action::Write, path, FileProblem::ReadOnlyDocument};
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
    tileEditRefusal_.reset();
    tileStrokeStart_.reset();
    area_ = -1;
    locPos_ = 0;
    forgetHistory();
    auto opened = OpenRom(path);
    if (auto *error = std::get_if<FileError>(&opened))
        return *error;
    if (auto *invalid = std::get_if<InvalidRom>(&opened))
        return *invalid;
    if (mode != OpenMode::Copy)
        writeRefusal_ = mode == OpenMode::ReadOnly ? OpenedReadOnlyError(path) : CheckSavableInPlace(path);
    rom_ = std::get<RomImage>(std::move(opened));
    recordDiskCopy();
    return rom_->version();
}

void Document::recordDiskCopy()
{
    disk_ = DiskCopy(rom_->path(), rom_->bytes());
}

bool Document::changedOnDisk() const
{
    return rom_ && disk_.changedOn(rom_->path(), MaxRomSize);
}

std::variant<Version, InvalidRom, FileError> Document::reload()
{
    auto opened = OpenRom(rom_->path());
    if (auto *error = std::get_if<FileError>(&opened))
        return *error;
    if (auto *invalid = std::get_if<InvalidRom>(&opened))
        return *invalid;
    rom_ = std::get<RomImage>(std::move(opened));
    recordDiskCopy();
    graphics_.reset();
    tileEditRefusal_.reset();
    tileStrokeStart_.reset();
    painting_ = false;
    strokeCell_.reset();
    forgetHistory();
    const auto cells = region_ ? ReadMap(*rom_, *region_) : std::nullopt;
    if (cells) {
        mapPos_ = MapOffset(*rom_, *region_);
        map_ = savedMap_ = *cells;
    } else {
        region_.reset();
    }
    const auto location = isArea(area_) ? ReadLocation(*rom_, entryOffset(area_)) : std::nullopt;
    if (location) {
        locPos_ = entryOffset(area_);
        location_ = *location;
    } else {
        area_ = -1;
        locPos_ = 0;
    }
    emit reloaded();
    return rom_->version();
}

void Document::forgetHistory()
{
    history_.clear();
    cleanStepSaved_ = true;
    setModified(false);
}

QStringList Document::areaNames() const
{
    return AreaNames(*rom_);
}

bool Document::showsStoredNames() const
{
    return ShowsStoredNames(*rom_);
}

QString Document::storedNameText(int item) const
{
    return StoredNameText(*rom_, item);
}

std::variant<NamePool, NameRefusal> Document::namePool() const
{
    return CurrentNamePool(*rom_);
}

NameCheck Document::checkAreaName(const NamePool &pool, int item, const QString &text) const
{
    return CheckAreaName(*rom_, pool, item, text);
}

QList<AreaLocation> Document::areaLocations() const
{
    return ReadAreaLocations(*rom_);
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
    if (region_ && ReadMap(*rom_, *region_) != savedMap_) {
        disk_.settle();
        if (!WriteMap(*rom_, *region_, savedMap_))
            return false;
    }
    // The map's tables were checked at the open, so the image holds every region's map.
    const auto cells = ReadMap(*rom_, region);
    if (!cells)
        return false;
    region_ = region;
    mapPos_ = MapOffset(*rom_, region);
    map_ = savedMap_ = *cells;
    painting_ = false;
    strokeCell_.reset();
    keepStepsAcrossRegions();
    emit regionLoaded(region);
    return true;
}

// The map left holds its saved cells again, so every step of the history that still stands
// leads back to what the file holds, where the clean step was.
// The history gives its steps read-only; they are the document's own, made by it.
void Document::nameStepsAgain()
{
    for (int step = 0; step < history_.count(); ++step)
        const_cast<HistoryStep *>(static_cast<const HistoryStep *>(history_.command(step)))->nameAgain();
}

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
    const int index = keptBefore[history_.index()];
    const int clean = history_.cleanIndex() < 0 ? -1 : keptBefore[history_.cleanIndex()];

    rebuildingHistory_ = true;
    history_.clear();
    for (HistoryStep *step : kept)
        history_.push(step);
    if (clean < 0) {
        history_.resetClean();
    } else {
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
    if (!WriteCell(*rom_, *region_, cell, value))
        return false;
    map_[cell] = value;
    return true;
}

bool Document::startStroke(int cell, MapCell value)
{
    if (writeRefusal_ || !region_ || cell < 0 || cell >= MapBytes || !EncodeCell(value, rom_->format().cellFormat))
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
        history_.push(new MapEdit(*this, std::move(changes), {StepName::Kind::Paint}, Applied::Yes));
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
    const MapCells cells = DecodeMap(imported, rom_->format().cellFormat);
    if (const auto refused = FirstRefusedCell(cells, rom_->format().cellFormat))
        return CellNotHeldError(*rom_, refused->cell, cells[size_t(refused->cell)], refused->problem);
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
    if (writeRefusal_)
        return *writeRefusal_;
    if (!region_)
        return OutsideImageError(*rom_);
    MapCells after = map_;
    for (const CellValue &value : values) {
        if (const auto problem = CellRefusal(value.value, rom_->format().cellFormat))
            return CellNotHeldError(*rom_, value.cell, value.value, *problem);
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
    if (writeRefusal_)
        return *writeRefusal_;
    if (!region_)
        return OutsideImageError(*rom_);
    std::vector<CellChange> changes = ChangedCells(map_, import.cells);
    for (const CellChange &change : changes)
        if (const auto problem = CellRefusal(change.after, rom_->format().cellFormat))
            return CellNotHeldError(*rom_, change.cell, change.after, *problem);
    std::optional<MapGraphics> before, after;
    if (!import.newTiles.empty()) {
        if (!graphicsToEdit() || tileEditRefusal_)
            return OutsideImageError(*rom_);
        before = *graphicsToEdit();
        after = WithNewTiles(*before, import.newTiles);
    }
    const int changed = int(changes.size());
    if (changed > 0 || after)
        history_.push(new PictureImportStep(*this, std::move(changes), std::move(before), std::move(after)));
    return changed;
}

// The cells' bytes go into the image in one write: a fill puts hundreds of cells, and every
// write checks where it lands. The other cells keep the bytes the image holds.
bool Document::putCells(const std::vector<CellChange> &changes, MapCell CellChange::*side)
{
    disk_.settle();
    const qint32 offset = MapOffset(*rom_, *region_);
    MapBlock block{};
    const bool read = rom_->read(offset, block) == MapBytes;
    bool put = read;
    MapCells next = map_;
    std::vector<int> cells;
    cells.reserve(changes.size());
    for (const CellChange &change : changes) {
        cells.push_back(change.cell);
        const auto byte = EncodeCell(change.*side, rom_->format().cellFormat);
        if (byte) {
            block[change.cell] = *byte;
            next[change.cell] = change.*side;
        }
        put = put && byte.has_value();
    }
    if (read && rom_->write(offset, block))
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
    history_.push(new AreaMove(*this, {item, *before, location}, AreaMove::Press, moveName(item)));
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
    history_.push(new AreaMove(*this, {item, *before, location}, AreaMove::Step, moveName(item)));
    return std::nullopt;
}

StepName Document::moveName(int item) const
{
    return {StepName::Kind::Move, AreaNames(*rom_).value(item)};
}

bool Document::placeArea(int item, TMapLoc location)
{
    disk_.settle();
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
    std::vector<LocationChange> changes;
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

std::optional<EditRefusal> Document::renameArea(int item, const QString &text)
{
    if (writeRefusal_)
        return *writeRefusal_;
    if (!isArea(item))
        return OutsideImageError(*rom_);
    const auto pool = CurrentNamePool(*rom_);
    if (const auto *unreadable = std::get_if<NameRefusal>(&pool))
        return *unreadable;
    const NameCheck check = CheckAreaName(*rom_, std::get<NamePool>(pool), item, text);
    if (check.refusal)
        return *check.refusal;
    return replaceNames(*check.pool, {StepName::Kind::Rename, AreaNames(*rom_).value(item)});
}

std::optional<EditRefusal> Document::replaceNames(const NamePool &names, const StepName &name)
{
    if (writeRefusal_)
        return *writeRefusal_;
    const auto pool = CurrentNamePool(*rom_);
    if (const auto *unreadable = std::get_if<NameRefusal>(&pool))
        return *unreadable;
    const NamePool &before = std::get<NamePool>(pool);
    if (before == names)
        return std::nullopt;
    const int step = history_.index();
    history_.push(new NamesEdit(*this, before, names, name));
    if (history_.index() == step)
        return OutsideImageError(*rom_);
    return std::nullopt;
}

bool Document::putLocations(const std::vector<LocationChange> &changes, TMapLoc LocationChange::*side)
{
    disk_.settle();
    bool put = true;
    for (const LocationChange &change : changes)
        put = WriteLocation(*rom_, entryOffset(change.item), change.*side) && put;
    if (area_ >= 0)
        placeArea(area_, *ReadLocation(*rom_, locPos_));
    return put;
}

bool Document::putNames(const NamePool &names)
{
    disk_.settle();
    const auto bytes = std::span(reinterpret_cast<const quint8 *>(names.bytes.constData()), size_t(names.bytes.size()));
    bool put = rom_->write(names.range.start, bytes);
    for (int item = 0; item < int(names.names.size()); ++item) {
        const quint16 pointer = NamePointer(names, item);
        const std::array<quint8, 2> word = {quint8(pointer & 0xFF), quint8(pointer >> 8)};
        put = rom_->write(entryOffset(item) + NamePointerInEntry, word) && put;
    }
    emit namesChanged();
    return put;
}

const std::variant<MapGraphics, GraphicsProblem> *Document::readGraphics()
{
    if (!rom_)
        return nullptr;
    if (!graphics_) {
        graphics_ = ReadMapGraphics(rom_->data(), rom_->code());
        if (const auto *read = std::get_if<MapGraphics>(&*graphics_)) {
            rom_->allowGraphicsWrites(GraphicsPlaces(*read));
            readTileData_ = streamTileData_ = read->tileData;
            const auto stream = rom_->data().subspan(size_t(read->tileStream), size_t(read->tileStreamBytes));
            readStream_.assign(stream.begin(), stream.end());
            tileEditRefusal_ = TileEditRefusal(*read);
        }
        emit graphicsChanged();
    }
    return &*graphics_;
}

const MapGraphics *Document::editableGraphics() const
{
    if (writeRefusal_ || !graphics_)
        return nullptr;
    return std::get_if<MapGraphics>(&*graphics_);
}

MapGraphics *Document::graphicsToEdit()
{
    if (writeRefusal_ || !graphics_)
        return nullptr;
    return std::get_if<MapGraphics>(&*graphics_);
}

void Document::pushGraphicsEdit(MapGraphics after, const StepName &name)
{
    history_.push(new GraphicsEdit(*this, *graphicsToEdit(), std::move(after), name));
}

void Document::putGraphicsContent(const MapGraphics &content)
{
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

std::optional<FileError> Document::putGraphics(RomImage &image) const
{
    const MapGraphics *graphics = editableGraphics();
    if (!graphics)
        return std::nullopt;
    std::optional<std::vector<quint8>> stream;
    if (graphics->tileData != streamTileData_) {
        stream = graphics->tileData == readTileData_ ? readStream_ : CompressLz(graphics->tileData, graphics->tileFlavour);
        const qsizetype over = qsizetype(stream->size()) - graphics->tileStreamBytes;
        if (over > 0)
            return FileError{FileError::Action::Write, rom_->path(), FileProblem::TilesTooLong, {},
                             {over, graphics->tileStreamBytes}};
    }
    bool put = image.write(graphics->paletteMapOffset, graphics->paletteMap);
    for (size_t set = 0; set < graphics->colourSets.size(); ++set)
        for (size_t palette = 0; palette < graphics->colourSets[set].size(); ++palette)
            put = image.write(graphics->paletteOffsets[set][palette], EncodePalette(graphics->colourSets[set][palette])) &&
                  put;
    if (stream)
        put = image.write(graphics->tileStream, *stream) && put;
    if (!put)
        return OutsideImageError(image);
    return std::nullopt;
}

std::optional<SavedPlaces> Document::savedPlaces() const
{
    return modified_ && region_ ? std::optional(SavedPlaces{mapPos_, locPos_}) : std::nullopt;
}

SaveOutcome Document::save()
{
    if (writeRefusal_)
        return {writeRefusal_, {}};
    if (auto error = putGraphics(*rom_))
        return {error, {}};
    if (const MapGraphics *graphics = editableGraphics())
        streamTileData_ = graphics->tileData;
    if (auto error = SaveRom(*rom_))
        return {error, {}};
    recordDiskCopy();
    const auto saved = savedPlaces();
    savedMap_ = map_;
    cleanStepSaved_ = true;
    history_.setClean();
    setModified(false);
    return {std::nullopt, saved};
}

std::variant<QByteArray, FileError> Document::bytesToSave() const
{
    RomImage image = *rom_;
    if (auto error = putGraphics(image))
        return *error;
    image.keepGlobalChecksum();
    return image.bytes();
}

SaveOutcome Document::saveCopy(const QString &path) const
{
    if (auto refusal = CheckReplaceable(path, rom_->path()))
        return {refusal, {}};
    const auto bytes = bytesToSave();
    if (const auto *error = std::get_if<FileError>(&bytes)) {
        FileError copyError = *error;
        copyError.file = path;
        return {copyError, {}};
    }
    if (auto error = WriteFileAtomically(path, std::get<QByteArray>(bytes)))
        return {error, {}};
    return {std::nullopt, savedPlaces()};
}

void Document::setModified(bool modified)
{
    if (std::exchange(modified_, modified) != modified)
        emit modifiedChanged(modified);
}

// Every step taken, undone or redone is an edit, unless it leads back to what the file holds.
void Document::updateModified()
{
    if (rebuildingHistory_)
        return;
    setModified(!(history_.isClean() && cleanStepSaved_));
}

}  // namespace zol
