#include "rom/sources/town_map_sources.h"

#include "rom/sources/png_tiles.h"
#include "rom/sources/source_readers.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace zol {

namespace {

constexpr char MapLabels[2][9] = {"JohtoMap", "KantoMap"};
// A map's file: its cells and the $FF after them.
constexpr qint64 MapFileBytes = MapBytes + 1;
// The layout of the hack with three regions keeps its town map graphics there.
const QString ThreeRegionFolder = QStringLiteral("gfx/town_map");

template <typename T>
const SourcesProblem *ProblemOf(const std::variant<T, SourcesProblem> &read)
{
    return std::get_if<SourcesProblem>(&read);
}

// A file a line of the tree names, read.
struct NamedFile {
    QString file;
    QByteArray bytes;
};

// Reads the tree's files and keeps those the values come from.
class SourcesReader {
public:
    explicit SourcesReader(const QString &root) : tree_(root) { sources_.root = root; }

    std::variant<TownMapSources, SourcesProblem> read();

private:
    std::variant<QByteArray, SourcesProblem> keep(const QString &file, qint64 maxSize = MaxSourceFileSize);
    std::variant<SourceTree::Reference, SourcesProblem> referenceAfter(const QByteArray &label, const char *directive);
    std::variant<NamedFile, SourcesProblem> keepReferenced(const std::variant<SourceTree::Reference, SourcesProblem> &reference);
    std::optional<SourcesProblem> readMap(int region);
    std::optional<SourcesProblem> readLandmarks();
    std::optional<SourcesProblem> readNames(const LandmarkTable &table);
    std::optional<SourcesProblem> readConstants();
    std::optional<SourcesProblem> readNameLength();
    std::variant<GraphicsSources, SourcesProblem> readGraphics();
    std::optional<SourcesProblem> readTiles(GraphicsSources &graphics);
    std::optional<SourcesProblem> readPaletteMap(GraphicsSources &graphics);
    std::optional<SourcesProblem> readColours(GraphicsSources &graphics);

    SourceTree tree_;
    TownMapSources sources_;
};

std::variant<QByteArray, SourcesProblem> SourcesReader::keep(const QString &file, qint64 maxSize)
{
    auto read = tree_.read(file, maxSize);
    if (const auto *problem = ProblemOf(read))
        return *problem;
    auto &[bytes, identity] = std::get<IdentifiedBytes>(read);
    sources_.files[file] = {bytes, DiskCopy(identity, bytes)};
    return std::move(bytes);
}

std::variant<SourceTree::Reference, SourcesProblem> SourcesReader::referenceAfter(const QByteArray &label,
                                                                                 const char *directive)
{
    const auto place = tree_.label(label);
    if (const auto *problem = ProblemOf(place))
        return *problem;
    return tree_.referenceAfter(std::get<SourcePlace>(place), directive);
}

std::variant<NamedFile, SourcesProblem> SourcesReader::keepReferenced(
    const std::variant<SourceTree::Reference, SourcesProblem> &reference)
{
    if (const auto *problem = ProblemOf(reference))
        return *problem;
    const QString &file = std::get<SourceTree::Reference>(reference).file;
    auto read = keep(file);
    if (const auto *problem = ProblemOf(read))
        return *problem;
    return NamedFile{file, std::move(std::get<QByteArray>(read))};
}

std::optional<SourcesProblem> SourcesReader::readMap(int region)
{
    const auto read = keepReferenced(referenceAfter(MapLabels[region], "INCBIN"));
    if (const auto *problem = ProblemOf(read))
        return *problem;
    const auto &[file, bytes] = std::get<NamedFile>(read);
    if (bytes.size() != MapFileBytes)
        return SourcesProblem{SourcesProblemKind::MapWrongSize, file, 0, {bytes.size(), MapFileBytes}};
    const qsizetype end = bytes.indexOf(char(MapEndByte));
    if (end != MapBytes)
        return SourcesProblem{SourcesProblemKind::MapNotEnded, file, 0, {end < 0 ? MapBytes : end}};
    sources_.maps[region] = {bytes.first(MapBytes), file};
    return std::nullopt;
}

std::optional<SourcesProblem> SourcesReader::readConstants()
{
    const auto kanto = tree_.constant("KANTO_LANDMARK");
    if (const auto *problem = ProblemOf(kanto))
        return *problem;
    const auto count = tree_.constant("NUM_LANDMARKS");
    if (const auto *problem = ProblemOf(count))
        return *problem;
    const SourcePlace &kantoLine = std::get<SourcePlace>(kanto), &countLine = std::get<SourcePlace>(count);
    const auto first = ConstValueAt(tree_.bytes(kantoLine.file), tree_.lines(kantoLine.file), kantoLine.line);
    const auto areas = ConstValueAt(tree_.bytes(countLine.file), tree_.lines(countLine.file), countLine.line);
    if (!first)
        return SourcesProblem{SourcesProblemKind::ConstantUncounted, kantoLine.file, kantoLine.line};
    if (!areas)
        return SourcesProblem{SourcesProblemKind::ConstantUncounted, countLine.file, countLine.line};
    const int lines = int(sources_.landmarks.size());
    // The first line too many, or the last line there is.
    if (*areas != lines)
        return SourcesProblem{SourcesProblemKind::LandmarkCountWrong, sources_.landmarksFile,
                              sources_.landmarks[std::clamp(*areas, 0, lines - 1)].line.line, {lines, *areas}};
    if (*first <= 0 || *first >= lines)
        return SourcesProblem{SourcesProblemKind::KantoOutsideAreas, kantoLine.file, kantoLine.line, {*first, lines}};
    sources_.firstKantoArea = *first;
    return std::nullopt;
}

std::optional<SourcesProblem> SourcesReader::readNameLength()
{
    const auto routine = tree_.label("GetLandmarkName");
    if (const auto *problem = ProblemOf(routine))
        return *problem;
    const SourcePlace &place = std::get<SourcePlace>(routine);
    const auto count = CopyCountAfter(tree_.bytes(place.file), tree_.lines(place.file), place.line);
    if (!count || *count < 1)
        return SourcesProblem{SourcesProblemKind::NameCopyMissing, place.file, place.line};
    sources_.nameLength = *count;
    return std::nullopt;
}

std::optional<SourcesProblem> SourcesReader::readNames(const LandmarkTable &table)
{
    const QString &file = sources_.landmarksFile;
    for (LandmarkSource &landmark : sources_.landmarks) {
        const auto string = table.strings.constFind(landmark.label);
        if (string == table.strings.constEnd())
            return SourcesProblem{SourcesProblemKind::StringMissing, file, landmark.line.line, {},
                                  QString::fromUtf8(landmark.label)};
        landmark.stringLine = {file, string->line};
        const QString text = UnescapedText(TextAt(tree_.bytes(file), string->text));
        auto read = sources_.charmap.read(text);
        if (const auto *missing = std::get_if<MissingCharacter>(&read))
            return SourcesProblem{SourcesProblemKind::CharacterUnknown, file, string->line, {missing->position},
                                  missing->character};
        auto &[bytes, shown] = std::get<Charmap::Reading>(read);
        landmark.name = std::move(shown);
        landmark.nameBytes = std::move(bytes) + char(NameEnd);
        if (landmark.nameBytes.size() > sources_.nameLength)
            return SourcesProblem{SourcesProblemKind::NameTooLong, file, string->line,
                                  {landmark.nameBytes.size(), sources_.nameLength}};
    }
    return std::nullopt;
}

std::optional<SourcesProblem> SourcesReader::readLandmarks()
{
    const auto place = tree_.label("Landmarks");
    if (const auto *problem = ProblemOf(place))
        return *problem;
    const auto &[file, line] = std::get<SourcePlace>(place);
    keep(file);  // a file the walk read: it is there
    const auto table = ReadLandmarkTable(tree_.bytes(file), tree_.lines(file), file, line);
    if (const auto *problem = ProblemOf(table))
        return *problem;
    sources_.landmarksFile = file;
    for (const LandmarkLine &read : std::get<LandmarkTable>(table).lines) {
        LandmarkSource landmark;
        landmark.writesBytes = read.writesBytes;
        landmark.x = read.writesBytes ? read.x - SpriteXOffset : read.x;
        landmark.y = read.writesBytes ? read.y - SpriteYOffset : read.y;
        landmark.label = read.label;
        landmark.line = {file, read.line};
        if (landmark.byteX() < 0 || landmark.byteX() > 0xFF || landmark.byteY() < 0 || landmark.byteY() > 0xFF)
            return SourcesProblem{SourcesProblemKind::LandmarkOutOfRange, file, read.line,
                                  {landmark.byteX(), landmark.byteY()}};
        sources_.landmarks.push_back(landmark);
    }
    return readNames(std::get<LandmarkTable>(table));
}

std::optional<SourcesProblem> SourcesReader::readTiles(GraphicsSources &graphics)
{
    const auto reference = referenceAfter("TownMapGFX", "INCBIN");
    if (const auto *problem = ProblemOf(reference))
        return *problem;
    // "gfx/pokegear/town_map.2bpp.lz" is made from "gfx/pokegear/town_map.png".
    const QFileInfo made(std::get<SourceTree::Reference>(reference).file);
    const QString file = QDir::cleanPath(made.path() + u'/' + made.fileName().section(u'.', 0, 0) + QStringLiteral(".png"));
    const auto read = keep(file);
    if (const auto *problem = ProblemOf(read))
        return *problem;
    auto sheet = ReadTileSheet(std::get<QByteArray>(read), file);
    if (const auto *problem = ProblemOf(sheet))
        return *problem;
    graphics.tiles = std::move(std::get<TileSheet>(sheet).tiles);
    graphics.shape = std::get<TileSheet>(sheet).shape;
    graphics.tilesFile = file;
    return std::nullopt;
}

std::optional<SourcesProblem> SourcesReader::readPaletteMap(GraphicsSources &graphics)
{
    const auto code = tree_.label("TownMapPals");
    if (const auto *problem = ProblemOf(code))
        return *problem;
    const auto local = tree_.localLabel(std::get<SourcePlace>(code), ".PalMap");
    if (const auto *problem = ProblemOf(local))
        return *problem;
    const auto included = keepReferenced(tree_.referenceAfter(std::get<SourcePlace>(local), "INCLUDE"));
    if (const auto *problem = ProblemOf(included))
        return *problem;
    const QString &file = std::get<NamedFile>(included).file;
    const auto read = ReadPaletteMapLines(std::get<NamedFile>(included).bytes, file);
    if (const auto *problem = ProblemOf(read))
        return *problem;
    const PaletteMapLines &map = std::get<PaletteMapLines>(read);
    if (map.palettes.size() < graphics.tiles.size())
        return SourcesProblem{SourcesProblemKind::PaletteCountWrong, file, 0,
                              {qint64(map.palettes.size()), qint64(graphics.tiles.size())}};
    graphics.palettes = map.palettes;
    for (const int line : map.lines)
        graphics.paletteLines.push_back({file, line});
    graphics.paletteNames = map.names;
    return std::nullopt;
}

std::optional<SourcesProblem> SourcesReader::readColours(GraphicsSources &graphics)
{
    const bool twoSets = std::holds_alternative<SourcePlace>(tree_.label("MalePokegearPals"));
    const std::vector<QByteArray> labels =
        twoSets ? std::vector<QByteArray>{"MalePokegearPals", "FemalePokegearPals"} : std::vector<QByteArray>{"PokegearPals"};
    const qsizetype colours = qsizetype(graphics.paletteNames.size()) * 4;
    for (const QByteArray &label : labels) {
        const auto included = keepReferenced(referenceAfter(label, "INCLUDE"));
        if (const auto *problem = ProblemOf(included))
            return *problem;
        const QString &file = std::get<NamedFile>(included).file;
        const auto read = ReadColourLines(std::get<NamedFile>(included).bytes, file);
        if (const auto *problem = ProblemOf(read))
            return *problem;
        const QList<ColourLine> &lines = std::get<QList<ColourLine>>(read);
        if (lines.size() != colours)
            return SourcesProblem{SourcesProblemKind::ColourCountWrong, file, 0, {lines.size(), colours}};
        std::vector<GraphicsSources::ColourPalette> set(graphics.paletteNames.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            set[i / 4][i % 4] = {lines[i].channels[0], lines[i].channels[1], lines[i].channels[2], {file, lines[i].line}};
        graphics.colourSets.push_back(std::move(set));
        graphics.colourFiles.push_back(file);
    }
    return std::nullopt;
}

std::variant<GraphicsSources, SourcesProblem> SourcesReader::readGraphics()
{
    GraphicsSources graphics;
    for (auto part : {&SourcesReader::readTiles, &SourcesReader::readPaletteMap, &SourcesReader::readColours})
        if (auto problem = (this->*part)(graphics))
            return *std::move(problem);
    return graphics;
}

std::variant<TownMapSources, SourcesProblem> SourcesReader::read()
{
    if (QFileInfo(tree_.pathOf(ThreeRegionFolder)).isDir())
        return SourcesProblem{SourcesProblemKind::ThreeRegionHack, ThreeRegionFolder};
    if (auto problem = tree_.walk())
        return *std::move(problem);
    const auto charmapFile = tree_.firstFileWith("charmap");
    if (!charmapFile)
        return SourcesProblem{SourcesProblemKind::CharmapMissing};
    auto charmap = Charmap::Read(tree_.bytes(*charmapFile), *charmapFile);
    if (const auto *problem = ProblemOf(charmap))
        return *problem;
    sources_.charmap = std::get<Charmap>(std::move(charmap));
    for (int region : {Johto, Kanto})
        if (auto problem = readMap(region))
            return *std::move(problem);
    if (auto problem = readNameLength())
        return *std::move(problem);
    if (auto problem = readLandmarks())
        return *std::move(problem);
    if (auto problem = readConstants())
        return *std::move(problem);
    sources_.graphics = readGraphics();
    // A three-region tree's colours are refused whole, not only its graphics.
    if (const auto *problem = std::get_if<SourcesProblem>(&sources_.graphics);
        problem && problem->kind == SourcesProblemKind::ThreeRegionHack)
        return *problem;
    return std::move(sources_);
}

}  // namespace

std::variant<TownMapSources, SourcesProblem> ReadTownMapSources(const QString &root)
{
    return SourcesReader(root).read();
}

quint16 ColourWord(const GraphicsSources::Colour &colour)
{
    return quint16(colour.red | colour.green << 5 | colour.blue << 10);
}

}  // namespace zol
