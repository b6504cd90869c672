// A document over a disassembly's sources: what it shows is what the image built from them
// shows, and each edit, saved, changes only its own lines and bytes.

#include "demo/demo_rom.h"
#include "demo/demo_sources.h"
#include "editor/document.h"
#include "editor/graphics_edits.h"
#include "tests/fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <gtest/gtest.h>

using namespace zol;

namespace {

const QString Landmarks = QStringLiteral("data/maps/landmarks.asm");
const QString JohtoBin = QStringLiteral("gfx/pokegear/johto.bin");
const QString TilesPng = QStringLiteral("gfx/pokegear/town_map.png");
const QString PaletteMap = QStringLiteral("gfx/pokegear/town_map_palette_map.asm");

struct Folder {
    QTemporaryDir dir;
    Document document;

    QString path(const QString &file) const { return QDir(dir.path()).filePath(file); }
    QByteArray bytes(const QString &file) const { return ReadFile(path(file)); }
};

std::unique_ptr<Folder> OpenFolder(const DemoOptions &options, SourceSyntax syntax)
{
    auto folder = std::make_unique<Folder>();
    EXPECT_FALSE(WriteDemoSources(folder->dir.path(), options, syntax));
    EXPECT_TRUE(std::holds_alternative<Version>(folder->document.openSources(folder->dir.path())));
    return folder;
}

// Every file of the tree with its bytes and its date.
std::map<QString, std::pair<QByteArray, QDateTime>> Snapshot(const Folder &folder)
{
    std::map<QString, std::pair<QByteArray, QDateTime>> files;
    const QDir root(folder.dir.path());
    for (QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = root.relativeFilePath(it.next());
        files[file] = {folder.bytes(file), it.fileInfo().lastModified()};
    }
    return files;
}

struct ProofCase {
    const char *name;
    DemoOptions options;
    SourceSyntax syntax;
};

class FolderAndImage : public testing::TestWithParam<ProofCase> {};

// The folder and the image built from the same values show the same maps, locations, names,
// regions and tiles drawn in every colour set.
TEST_P(FolderAndImage, ShowTheSame)
{
    const auto folder = OpenFolder(GetParam().options, GetParam().syntax);
    QTemporaryDir dir;
    Document image;
    ASSERT_TRUE(std::holds_alternative<Version>(
        image.open(WriteFile(dir, QStringLiteral("demo.gbc"), MakeDemoRom(GetParam().options)))));
    Document &sources = folder->document;
    EXPECT_TRUE(sources.isSources());
    EXPECT_FALSE(image.isSources());
    EXPECT_EQ(sources.version() == Version::Cristal, image.version() == Version::Cristal);
    ASSERT_EQ(sources.format().regionCount(), image.format().regionCount());
    for (int region = 0; region < image.format().regionCount(); ++region) {
        EXPECT_EQ(sources.format().regions[size_t(region)].firstArea, image.format().regions[size_t(region)].firstArea);
        EXPECT_EQ(sources.storedMap(region), image.storedMap(region)) << region;
    }
    ASSERT_EQ(sources.format().areaCount, image.format().areaCount);
    const auto folderAreas = sources.areaLocations(), imageAreas = image.areaLocations();
    for (int item = 0; item < image.format().areaCount; ++item) {
        EXPECT_EQ(folderAreas[item].location, imageAreas[item].location) << item;
        EXPECT_EQ(sources.storedNameText(item), image.storedNameText(item)) << item;
        if (image.showsStoredNames()) {
            EXPECT_EQ(folderAreas[item].name, imageAreas[item].name) << item;
        }
    }
    const auto *folderGraphics = std::get_if<MapGraphics>(sources.readGraphics());
    const auto *imageGraphics = std::get_if<MapGraphics>(image.readGraphics());
    ASSERT_TRUE(folderGraphics && imageGraphics);
    ASSERT_EQ(folderGraphics->colourSets.size(), imageGraphics->colourSets.size());
    for (int set = 0; set < int(imageGraphics->colourSets.size()); ++set) {
        const auto folderTiles = std::get<ImageTiles>(DrawImageTiles(*folderGraphics, set));
        const auto imageTiles = std::get<ImageTiles>(DrawImageTiles(*imageGraphics, set));
        ASSERT_EQ(folderTiles.tiles.size(), imageTiles.tiles.size());
        for (size_t tile = 0; tile < imageTiles.tiles.size(); ++tile)
            EXPECT_EQ(folderTiles.tiles[tile], imageTiles.tiles[tile]) << set << ' ' << tile;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Demos, FolderAndImage,
    testing::Values(ProofCase{"OrModern", {Version::Or}, SourceSyntax::Modern},
                    ProofCase{"OrOldEnglish", {Version::Or, Language::English}, SourceSyntax::Old},
                    ProofCase{"CristalModernEnglish", {Version::Cristal, Language::English}, SourceSyntax::Modern},
                    ProofCase{"CristalOld", {Version::Cristal}, SourceSyntax::Old}),
    [](const auto &info) { return std::string(info.param.name); });

// Each edit of the window's, saved, rewrites its own line, byte or pixel; the files no edit
// touched keep their bytes and their dates, and the save says how many it wrote.
TEST(SourcesDocument, EachEditSavedChangesOnlyItsOwnLinesAndBytes)
{
    for (const SourceSyntax syntax : {SourceSyntax::Modern, SourceSyntax::Old}) {
        SCOPED_TRACE(syntax == SourceSyntax::Modern ? "modern" : "old");
        const auto folder = OpenFolder(DemoOptions{Version::Cristal}, syntax);
        Document &document = folder->document;
        const auto before = Snapshot(*folder);
        ASSERT_TRUE(document.loadRegion(Johto));
        const MapCell painted{quint8(document.map()[5].tile == 1 ? 2 : 1)};
        ASSERT_TRUE(document.startStroke(5, painted));
        document.endStroke();
        const TMapLoc moved{quint8(document.areaLocations()[3].location.XPos + 4), 40};
        ASSERT_FALSE(document.moveArea(3, moved));
        ASSERT_FALSE(document.renameArea(2, QStringLiteral("Nouveau¯Nom")));
        ASSERT_TRUE(document.readGraphics());
        const MapGraphics &graphics = *document.editableGraphics();
        const int palette = TilePalette(graphics.paletteMap, 1, graphics.paletteThreshold) == 2 ? 3 : 2;
        ASSERT_TRUE(document.setTilePalette(1, palette));
        ASSERT_TRUE(document.setColour(0, 1, 2, 0x7FFF));
        const int shade = TileShadesOf(graphics, 0)[0] == 3 ? 0 : 3;
        ASSERT_TRUE(document.startTileStroke(0, 0, shade));
        document.endTileStroke();

        const SaveOutcome saved = document.save();
        ASSERT_FALSE(saved.failed());
        ASSERT_TRUE(saved.files);
        EXPECT_EQ(saved.files->written.size(), 5) << saved.files->written.join(u' ').toStdString();
        EXPECT_FALSE(document.isModified());
        const auto after = Snapshot(*folder);
        for (const auto &[file, old] : before) {
            const auto &now = after.at(file);
            if (!saved.files->written.contains(file)) {
                EXPECT_EQ(now.first, old.first) << file.toStdString();
                EXPECT_EQ(now.second, old.second) << file.toStdString();
            }
        }
        EXPECT_EQ(ChangedLines(before.at(Landmarks).first, after.at(Landmarks).first).size(), 2);
        EXPECT_EQ(ChangedLines(before.at(PaletteMap).first, after.at(PaletteMap).first).size(), 1);
        int bytesChanged = 0;
        for (qsizetype i = 0; i < after.at(JohtoBin).first.size(); ++i)
            bytesChanged += after.at(JohtoBin).first[i] != before.at(JohtoBin).first[i];
        EXPECT_EQ(bytesChanged, 1);

        // Read again, the tree holds the edits.
        Document again;
        ASSERT_TRUE(std::holds_alternative<Version>(again.openSources(folder->dir.path())));
        EXPECT_EQ(again.storedMap(Johto)->at(5), painted);
        EXPECT_EQ(again.areaLocations()[3].location, moved);
        EXPECT_EQ(again.storedNameText(2), QStringLiteral("Nouveau¯Nom"));
        const auto &read = std::get<MapGraphics>(*again.readGraphics());
        EXPECT_EQ(TilePalette(read.paletteMap, 1, read.paletteThreshold), palette);
        EXPECT_EQ(read.colourSets[0][1][2], 0x7FFF);
        EXPECT_EQ(TileShadesOf(read, 0)[0], shade);

        // Every edit undone and saved gives the tree back as it was.
        while (document.history().canUndo())
            document.history().undo();
        ASSERT_FALSE(document.save().failed());
        for (const auto &[file, old] : before)
            EXPECT_EQ(folder->bytes(file), old.first) << file.toStdString();
    }
}

// A file another program wrote is caught before anything is written; a save that fails
// halfway leaves each file old or new and says which were written.
TEST(SourcesDocument, AFailedSaveLeavesEveryFileOldOrNewAndNamesThoseWritten)
{
    const auto folder = OpenFolder(DemoOptions{Version::Or}, SourceSyntax::Modern);
    Document &document = folder->document;
    ASSERT_TRUE(document.loadRegion(Johto));
    ASSERT_FALSE(document.moveArea(3, {60, 60}));
    ASSERT_TRUE(document.startStroke(0, MapCell{quint8(document.map()[0].tile == 1 ? 2 : 1)}));
    document.endStroke();
    EXPECT_FALSE(document.changedOnDisk());

    QByteArray written = folder->bytes(JohtoBin);
    written[1] = char(quint8(written[1]) ^ 1);
    QFile outside(folder->path(JohtoBin));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(written);
    outside.close();
    EXPECT_TRUE(document.changedOnDisk());
    const QByteArray landmarks = folder->bytes(Landmarks);
    SaveOutcome refused = document.save();
    ASSERT_TRUE(refused.failed());
    ASSERT_TRUE(refused.files && refused.files->problem);
    EXPECT_EQ(refused.files->problem->kind, SourcesProblemKind::ChangedOnDisk);
    EXPECT_TRUE(refused.files->written.isEmpty());
    EXPECT_EQ(folder->bytes(Landmarks), landmarks);
    EXPECT_TRUE(document.isModified());

    // Read again, the change outside is taken and the edits dropped. A new save then fails
    // at the palette map, past what the process may write, as on a full disk: the map, written
    // before it in name order, is new, the palette map old.
    ASSERT_TRUE(std::holds_alternative<Version>(document.reload()));
    EXPECT_FALSE(document.isModified());
    const QByteArray mapAsRead = folder->bytes(JohtoBin);
    ASSERT_NE(quint8(mapAsRead[0]), 2);
    ASSERT_TRUE(document.loadRegion(Johto));
    ASSERT_TRUE(document.startStroke(0, MapCell{2}));
    document.endStroke();
    ASSERT_TRUE(document.readGraphics());
    ASSERT_TRUE(document.setTilePalette(0, 3));
    const QByteArray palettes = folder->bytes(PaletteMap);
    ASSERT_GT(palettes.size(), 1000);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{1000, limit.rlim_max};
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const SaveOutcome failed = document.save();
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(failed.failed());
    ASSERT_TRUE(failed.files && failed.files->problem);
    EXPECT_EQ(failed.files->written, QStringList{JohtoBin});
    EXPECT_EQ(failed.files->problem->file, PaletteMap);
    EXPECT_EQ(quint8(folder->bytes(JohtoBin)[0]), 2);
    EXPECT_EQ(folder->bytes(PaletteMap), palettes);
    EXPECT_TRUE(document.isModified());

    // The map written holds the stroke: with every step taken back, the document is still
    // to be saved, and saving puts the map back as it was read.
    while (document.history().canUndo())
        document.history().undo();
    EXPECT_TRUE(document.isModified());
    ASSERT_FALSE(document.save().failed());
    EXPECT_EQ(folder->bytes(JohtoBin), mapAsRead);
    EXPECT_EQ(folder->bytes(PaletteMap), palettes);
    EXPECT_FALSE(document.isModified());
}

// A tree that cannot be written opens to be viewed: every edit and the save are refused.
TEST(SourcesDocument, AReadOnlyFolderIsOnlyViewed)
{
    auto folder = std::make_unique<Folder>();
    ASSERT_FALSE(WriteDemoSources(folder->dir.path(), DemoOptions{}, SourceSyntax::Modern));
    Document &document = folder->document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.openSources(folder->dir.path(), OpenMode::ReadOnly)));
    EXPECT_TRUE(document.isReadOnly());
    ASSERT_TRUE(document.loadRegion(Kanto));
    EXPECT_FALSE(document.startStroke(0, MapCell{1}));
    EXPECT_TRUE(document.moveArea(1, {50, 50}));
    EXPECT_TRUE(document.save().failed());
}

}  // namespace
