#include "editor/sources_store.h"

#include "editor/graphics_edits.h"
#include "rom/sources/source_edits.h"

#include <QDir>
#include <map>

namespace zol {

namespace {

// The first file the sources were read from that could not be saved back where it lies.
std::optional<FileError> WriteRefusal(const TownMapSources &sources, OpenMode mode)
{
    if (mode == OpenMode::ReadOnly)
        return OpenedReadOnlyError(sources.root);
    const QDir root(sources.root);
    for (const auto &[file, read] : sources.files)
        if (auto refusal = CheckSavableInPlace(root.filePath(file)))
            return refusal;
    return std::nullopt;
}

MapFormat FormatOf(const TownMapSources &sources)
{
    const int areas = int(sources.landmarks.size());
    // One tree builds Or and Argent; Cristal has an area more.
    MapFormat format;
    format.version = areas == KnownAreaCount(Version::Cristal) ? Version::Cristal : Version::Or;
    format.language = Language::Other;
    format.regions = {{QStringLiteral("Johto"), 0, sources.firstKantoArea - 1},
                      {QStringLiteral("Kanto"), sources.firstKantoArea, areas - 1}};
    format.areaCount = areas;
    format.nameLength = sources.nameLength;
    format.nameText = {Language::Other};
    return format;
}

// A name's bytes as the tree's charmap spells them, with their end; nothing for a character it lacks.
std::optional<QByteArray> NameBytesOf(const Charmap &charmap, const QString &editorText)
{
    const auto encoded = charmap.encode(charmap.sourceText(editorText));
    if (!std::holds_alternative<QByteArray>(encoded))
        return std::nullopt;
    return std::get<QByteArray>(encoded) + char(NameEnd);
}

// The name bytes spell, up to their end, in the editor's writing; nothing for a byte the
// charmap gives no text of its own.
std::optional<QString> EditorTextOf(const Charmap &charmap, const QByteArray &bytes)
{
    QString spelt;
    for (const char byte : bytes) {
        if (quint8(byte) == NameEnd)
            break;
        const QString spelling = charmap.spelling(quint8(byte));
        if (spelling.isEmpty())
            return std::nullopt;
        spelt += spelling;
    }
    const auto shown = charmap.editorText(spelt);
    if (!std::holds_alternative<QString>(shown))
        return std::nullopt;
    return std::get<QString>(shown);
}

// The pool with entry k's name, and every name sharing its bytes, replaced: the names packed
// again one after another, as many as there are strings. A tree's names take what room they
// need: `make` lays them out.
NamePool Repacked(const NamePool &pool, int item, const QByteArray &name)
{
    NamePool repacked{{}, {}, {}, pool.end};
    std::map<int, int> placed;
    for (int entry = 0; entry < int(pool.names.size()); ++entry) {
        const int old = pool.names[size_t(entry)];
        const auto found = placed.find(old);
        if (found != placed.end()) {
            repacked.names.push_back(found->second);
            continue;
        }
        placed[old] = int(repacked.bytes.size());
        repacked.names.push_back(int(repacked.bytes.size()));
        repacked.bytes += old == pool.names[size_t(item)] ? name : NameBytes(pool, entry);
    }
    repacked.range.size = repacked.bytes.size();
    return repacked;
}

// The graphics of a tree's sources as the document edits an image's.
std::variant<MapGraphics, GraphicsProblem> MapGraphicsOf(const TownMapSources &sources)
{
    if (const auto *problem = std::get_if<SourcesProblem>(&sources.graphics))
        return GraphicsProblem{GraphicsProblemKind::SourcesRefused, {}, {}, *problem};
    const GraphicsSources &read = std::get<GraphicsSources>(sources.graphics);
    MapGraphics graphics;
    for (const TileShades &tile : read.tiles) {
        const auto bytes = EncodeTile(tile);
        graphics.tileData.insert(graphics.tileData.end(), bytes.begin(), bytes.end());
    }
    graphics.tileCount = int(read.tiles.size());
    graphics.paletteThreshold = int(std::min(read.palettes.size(), read.tiles.size()));
    graphics.paletteMap.assign(size_t(PaletteMapBytesNeeded(graphics.paletteThreshold)), 0);
    for (int tile = 0; tile < graphics.paletteThreshold; ++tile)
        SetTilePalette(graphics, tile, read.palettes[size_t(tile)]);
    for (size_t set = 0; set < read.colourSets.size(); ++set) {
        // Sets read from one file share its palettes.
        const auto file = std::find(read.colourFiles.begin(), read.colourFiles.end(), read.colourFiles[set]);
        const qint64 place = qint64(file - read.colourFiles.begin()) * ColourSetBytes;
        ColourSet colours;
        std::vector<qint64> offsets;
        for (size_t palette = 0; palette < read.colourSets[set].size(); ++palette) {
            std::array<quint16, ColoursPerPalette> words{};
            for (int colour = 0; colour < ColoursPerPalette; ++colour)
                words[size_t(colour)] = ColourWord(read.colourSets[set][palette][size_t(colour)]);
            colours.push_back(words);
            offsets.push_back(place + qint64(palette) * PaletteBytes);
        }
        graphics.colourSets.push_back(std::move(colours));
        graphics.paletteOffsets.push_back(std::move(offsets));
    }
    return graphics;
}

}  // namespace

std::variant<std::unique_ptr<SourcesStore>, SourcesProblem> SourcesStore::open(const QString &root, OpenMode mode)
{
    auto read = ReadTownMapSources(root);
    if (auto *problem = std::get_if<SourcesProblem>(&read))
        return *problem;
    auto &sources = std::get<TownMapSources>(read);
    auto refusal = WriteRefusal(sources, mode);
    return std::unique_ptr<SourcesStore>(new SourcesStore(std::move(sources), std::move(refusal)));
}

SourcesStore::SourcesStore(TownMapSources sources, std::optional<FileError> writeRefusal)
    : sources_(std::move(sources)), writeRefusal_(std::move(writeRefusal))
{
    takeValues();
}

void SourcesStore::takeValues()
{
    format_ = FormatOf(sources_);
    for (int region : {Johto, Kanto})
        std::copy_n(sources_.maps[size_t(region)].cells.constData(), MapBytes, maps_[size_t(region)].begin());
    locations_.clear();
    names_.clear();
    for (const LandmarkSource &landmark : sources_.landmarks) {
        locations_.push_back({quint8(landmark.byteX()), quint8(landmark.byteY())});
        names_.push_back(landmark.name);
    }
}

QStringList SourcesStore::watchedPaths() const
{
    const QDir root(sources_.root);
    QStringList paths;
    for (const auto &[file, read] : sources_.files)
        paths.append(root.filePath(file));
    return paths;
}

bool SourcesStore::changedOnDisk() const
{
    const QDir root(sources_.root);
    for (const auto &[file, read] : sources_.files)
        if (read.copy.changedOn(root.filePath(file), MaxSourceFileSize))
            return true;
    return false;
}

FileError SourcesStore::outsideError() const
{
    return {FileError::Action::Write, sources_.root, FileProblem::OutsideImage};
}

std::optional<MapCells> SourcesStore::readMap(int region) const
{
    if (region < 0 || region >= format_.regionCount())
        return std::nullopt;
    return DecodeMap(maps_[size_t(region)], format_.cellFormat);
}

MapBlock SourcesStore::mapBlock(int region) const
{
    return maps_.at(size_t(region));
}

bool SourcesStore::writeCell(int region, int cell, MapCell value)
{
    const auto byte = EncodeCell(value, format_.cellFormat);
    if (!byte)
        return false;
    maps_.at(size_t(region)).at(size_t(cell)) = *byte;
    return true;
}

bool SourcesStore::writeCells(int region, std::span<const StoredCell> cells)
{
    for (const StoredCell &cell : cells)
        maps_.at(size_t(region)).at(size_t(cell.cell)) = cell.byte;
    return true;
}

bool SourcesStore::writeMap(int region, const MapCells &cells)
{
    const auto block = EncodeMap(cells, format_.cellFormat);
    if (!block)
        return false;
    maps_.at(size_t(region)) = *block;
    return true;
}

std::optional<TMapLoc> SourcesStore::readLocation(int item) const
{
    if (item < 0 || item >= int(locations_.size()))
        return std::nullopt;
    return locations_[size_t(item)];
}

bool SourcesStore::writeLocation(int item, TMapLoc location)
{
    if (item < 0 || item >= int(locations_.size()))
        return false;
    locations_[size_t(item)] = location;
    return true;
}

QStringList SourcesStore::areaNames() const
{
    QStringList shown;
    for (QString name : names_)
        shown.append(name.replace(BreakableSpaceMark, u' ').remove(WordBreakMark));
    return shown;
}

QString SourcesStore::storedNameText(int item) const
{
    return names_.at(size_t(item));
}

// One string for each label, in the order the entries first name it.
std::variant<NamePool, NameRefusal> SourcesStore::namePool() const
{
    NamePool pool;
    std::map<QByteArray, int> placed;
    for (size_t entry = 0; entry < names_.size(); ++entry) {
        const QByteArray &label = sources_.landmarks[entry].label;
        const auto found = placed.find(label);
        if (found != placed.end()) {
            pool.names.push_back(found->second);
            continue;
        }
        const auto bytes = NameBytesOf(sources_.charmap, names_[entry]);
        if (!bytes)
            return NameRefusal{};
        placed[label] = int(pool.bytes.size());
        pool.names.push_back(int(pool.bytes.size()));
        pool.bytes += *bytes;
    }
    pool.range.size = pool.bytes.size();
    return pool;
}

NameCheck SourcesStore::checkAreaName(const NamePool &pool, int item, const QString &text) const
{
    const auto encoded = sources_.charmap.encode(sources_.charmap.sourceText(text));
    if (const auto *missing = std::get_if<MissingCharacter>(&encoded))
        return {NameRefusal{NameRefusal::Kind::MissingCharacter, missing->character, missing->position}, {}, {}};
    const QByteArray name = std::get<QByteArray>(encoded) + char(NameEnd);
    if (name.size() > sources_.nameLength)
        return {NameRefusal{NameRefusal::Kind::TooLong, {}, 0, int(name.size()), sources_.nameLength}, {}, {}};
    return {std::nullopt, NameWarnings(pool, item, name, format_.nameText, areaNames()), Repacked(pool, item, name)};
}

bool SourcesStore::writeNames(const NamePool &names)
{
    std::vector<QString> written = names_;
    for (int entry = 0; entry < int(names.names.size()) && entry < int(written.size()); ++entry) {
        const QByteArray bytes = NameBytes(names, entry);
        if (NameBytesOf(sources_.charmap, written[size_t(entry)]) == bytes)
            continue;
        const auto text = EditorTextOf(sources_.charmap, bytes);
        if (!text)
            return false;
        written[size_t(entry)] = *text;
    }
    names_ = std::move(written);
    return true;
}

std::variant<MapGraphics, GraphicsProblem> SourcesStore::readGraphics()
{
    return MapGraphicsOf(sources_);
}

std::variant<std::map<QString, QByteArray>, SourcesProblem> SourcesStore::changedFiles(const MapGraphics *graphics) const
{
    SourceEdits edits(sources_);
    for (int region : {Johto, Kanto})
        for (int cell = 0; cell < MapBytes; ++cell)
            if (maps_[size_t(region)][size_t(cell)] != quint8(sources_.maps[size_t(region)].cells[cell]))
                edits.setCell(region, cell, maps_[size_t(region)][size_t(cell)]);
    for (size_t entry = 0; entry < sources_.landmarks.size(); ++entry) {
        const LandmarkSource &landmark = sources_.landmarks[entry];
        const TMapLoc &location = locations_[entry];
        if (location.XPos != landmark.byteX() || location.YPos != landmark.byteY())
            edits.setLocation(int(entry), location.XPos - SpriteXOffset, location.YPos - SpriteYOffset);
        if (names_[entry] != landmark.name)
            if (auto problem = edits.rename(int(entry), names_[entry]))
                return *problem;
    }
    const auto *read = std::get_if<GraphicsSources>(&sources_.graphics);
    if (!graphics || !read)
        return edits.changedFiles();
    std::vector<TileShades> tiles;
    for (int tile = 0; tile < graphics->tileCount; ++tile)
        tiles.push_back(TileShadesOf(*graphics, tile));
    if (tiles != read->tiles)
        edits.setTiles(std::move(tiles));
    for (int tile = 0; tile < graphics->paletteThreshold; ++tile)
        if (const int palette = TilePalette(graphics->paletteMap, tile, graphics->paletteThreshold);
            palette != read->palettes[size_t(tile)])
            edits.setPalette(tile, palette);
    for (size_t set = 0; set < read->colourSets.size(); ++set)
        for (size_t palette = 0; palette < read->colourSets[set].size(); ++palette)
            for (size_t colour = 0; colour < ColoursPerPalette; ++colour) {
                const quint16 word = graphics->colourSets[set][palette][colour];
                if (word != ColourWord(read->colourSets[set][palette][colour]))
                    edits.setColour(int(set), int(palette), int(colour), word & 0x1F, word >> 5 & 0x1F, word >> 10 & 0x1F);
            }
    return edits.changedFiles();
}

void SourcesStore::keepSaved(const MapGraphics *graphics, const QStringList &written)
{
    for (int region : {Johto, Kanto})
        if (MapSource &map = sources_.maps[size_t(region)]; written.contains(map.file))
            map.cells = QByteArray(reinterpret_cast<const char *>(maps_[size_t(region)].data()), MapBytes);
    for (size_t entry = 0; entry < sources_.landmarks.size(); ++entry) {
        LandmarkSource &landmark = sources_.landmarks[entry];
        if (written.contains(landmark.line.file)) {
            landmark.x = locations_[entry].XPos - SpriteXOffset;
            landmark.y = locations_[entry].YPos - SpriteYOffset;
        }
        if (written.contains(landmark.stringLine.file)) {
            landmark.name = names_[entry];
            landmark.nameBytes = NameBytesOf(sources_.charmap, names_[entry]).value_or(landmark.nameBytes);
        }
    }
    auto *read = std::get_if<GraphicsSources>(&sources_.graphics);
    if (!graphics || !read)
        return;
    if (written.contains(read->tilesFile))
        for (int tile = 0; tile < graphics->tileCount; ++tile)
            read->tiles[size_t(tile)] = TileShadesOf(*graphics, tile);
    for (int tile = 0; tile < graphics->paletteThreshold; ++tile)
        if (written.contains(read->paletteLines[size_t(tile)].file))
            read->palettes[size_t(tile)] = TilePalette(graphics->paletteMap, tile, graphics->paletteThreshold);
    for (size_t set = 0; set < read->colourSets.size(); ++set)
        for (size_t palette = 0; palette < read->colourSets[set].size(); ++palette)
            for (size_t colour = 0; colour < ColoursPerPalette; ++colour) {
                GraphicsSources::Colour &kept = read->colourSets[set][palette][colour];
                if (!written.contains(kept.line.file))
                    continue;
                const quint16 word = graphics->colourSets[set][palette][colour];
                kept.red = word & 0x1F;
                kept.green = word >> 5 & 0x1F;
                kept.blue = word >> 10 & 0x1F;
            }
}

StoreSave SourcesStore::save(const MapGraphics *graphics, OutsideWrites outsideWrites)
{
    if (writeRefusal_)
        return {writeRefusal_};
    const auto changed = changedFiles(graphics);
    if (const auto *problem = std::get_if<SourcesProblem>(&changed))
        return {std::nullopt, SourcesSaved{{}, *problem}};
    SourcesSaved saved = SaveSourceFiles(sources_, std::get<std::map<QString, QByteArray>>(changed),
                                         outsideWrites == OutsideWrites::Replaced);
    keepSaved(graphics, saved.written);
    return {std::nullopt, std::move(saved)};
}

std::optional<FileError> SourcesStore::saveCopy(const QString &path, const MapGraphics *) const
{
    return OpenedReadOnlyError(path);
}

std::optional<StoreProblem> SourcesStore::reload()
{
    auto read = ReadTownMapSources(sources_.root);
    if (auto *problem = std::get_if<SourcesProblem>(&read))
        return *problem;
    sources_ = std::get<TownMapSources>(std::move(read));
    takeValues();
    return std::nullopt;
}

}  // namespace zol
