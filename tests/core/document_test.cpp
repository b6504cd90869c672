// The document every edit goes through: what it refuses and what it tells its views.
#include "demo/demo_rom.h"
#include "editor/document.h"
#include "editor/picture_file.h"
#include "tests/fixtures.h"
#include "wording/file_errors.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace zol;

namespace {

// An image that could not be saved back where it lies opens to be viewed; one that cannot even
// be read is refused.
TEST(Document, AnImageThatCouldNotBeSavedBackOpensReadOnly)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const struct {
        const char *label;
        QFile::Permissions file, folder;
        bool opens;
    } cases[] = {
        {"file read-only", QFile::ReadOwner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, true},
        {"folder read-only", QFile::ReadOwner | QFile::WriteOwner, QFile::ReadOwner | QFile::ExeOwner, true},
        {"file unreadable", QFile::WriteOwner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, false},
    };
    for (const auto &[label, filePermissions, folderPermissions, opens] : cases) {
        SCOPED_TRACE(label);
        QTemporaryDir dir;
        const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
        ASSERT_TRUE(QFile::setPermissions(path, filePermissions));
        // Done after the file is written, since a read-only folder would take no new file.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), folderPermissions));
        Document document;
        const auto opened = document.open(path);
        // Given back before the checks, so that the temporary directory can be removed even when
        // one of them ends the test early.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(std::holds_alternative<Version>(opened), opens);
        EXPECT_EQ(document.hasImage(), opens);
        if (!opens)
            continue;
        EXPECT_TRUE(document.isReadOnly());
        ASSERT_TRUE(document.writeRefusal());
        EXPECT_TRUE(FileErrorText(*document.writeRefusal()).contains(path));
        EXPECT_TRUE(FileErrorText(*document.writeRefusal()).contains(QStringLiteral("le fichier ou son dossier est en lecture seule")));
    }
}

// A read-only image refuses every edit itself, whoever asks, and its save; it can be viewed.
TEST(Document, AReadOnlyImageRefusesEveryEditAndItsSave)
{
    QTemporaryDir dir;
    const QByteArray original = MakeTestRom('G');
    const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), original);
    Document document;
    // The file itself is writable here; the mode asked for is enough to make the document
    // read-only.
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(path, OpenMode::ReadOnly)));
    ASSERT_TRUE(document.isReadOnly());
    ASSERT_TRUE(document.loadRegion(Johto));
    ASSERT_TRUE(document.chooseArea(3));
    // The spies start after the region and the area are chosen, so what they count can come just
    // from the edits tried below.
    QSignalSpy cells(&document, &Document::cellsChanged);
    QSignalSpy areas(&document, &Document::areaChanged);

    EXPECT_FALSE(document.startStroke(0, MapCell{40}));
    // A view may go on sending the rest of a stroke whose start was refused, so these calls have
    // to do nothing.
    document.continueStroke(5);
    document.endStroke();
    MapBlock other = document.mapBlock();
    other[0] = 40;
    // Besides being refused, an edit must give the same wording as writeRefusal(), so the user
    // reads one reason whichever edit was tried.
    const auto refused = [&](const std::optional<FileError> &error) {
        return error && FileErrorText(*error) == FileErrorText(*document.writeRefusal());
    };
    EXPECT_TRUE(refused(document.importMap(other)));
    EXPECT_TRUE(refused(document.moveArea(3, {1, 2})));
    EXPECT_TRUE(refused(document.stepArea(3, {1, 2})));
    // One location per area, so the length of the list cannot be the reason for the refusal.
    const auto imported = document.importLocations(QList<TMapLoc>(AreaCount(document.rom()), TMapLoc{1, 2}));
    EXPECT_TRUE(std::holds_alternative<FileError>(imported));
    EXPECT_EQ(cells.size(), 0);
    EXPECT_EQ(areas.size(), 0);
    EXPECT_EQ(document.history().count(), 0);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.rom().bytes(), original);

    const SaveOutcome saved = document.save();
    ASSERT_TRUE(saved.error);
    EXPECT_TRUE(FileErrorText(*saved.error).contains(path));
    EXPECT_TRUE(FileErrorText(*saved.error).contains(QStringLiteral("lecture seule")));
    EXPECT_EQ(ReadFile(path), original);
}

TEST(Document, TellsItsViewsWhatChanged)
{
    QTemporaryDir dir;
    Document document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G')))));
    QSignalSpy cells(&document, &Document::cellsChanged);
    QSignalSpy modified(&document, &Document::modifiedChanged);
    QSignalSpy area(&document, &Document::areaChanged);
    document.loadRegion(Johto);
    document.startStroke(0, MapCell{quint8(40)});
    document.continueStroke(2);
    document.endStroke();
    EXPECT_EQ(cells.size(), 2) << "each cell painted, and the step taken puts nothing again";
    EXPECT_EQ(modified.size(), 1);
    document.history().undo();
    EXPECT_EQ(document.map()[1].tile, TestMapByte(Johto, 1));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(modified.size(), 2);
    ASSERT_FALSE(document.moveArea(3, {10, 20}));
    EXPECT_EQ(area.size(), 1);
    EXPECT_EQ(document.locPos(), KnownLocationEntryOffset(Version::Or, 3));
    EXPECT_TRUE(document.isModified());
}

// A stroke is in the image as it is painted: the step it ends in only takes it back and puts
// it again, and puts nothing when it is taken.
TEST(Document, AStrokeIsPutOnceAndItsStepOnlyOnUndoAndRedo)
{
    QTemporaryDir dir;
    Document document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G')))));
    document.loadRegion(Johto);
    QSignalSpy cells(&document, &Document::cellsChanged);
    document.startStroke(0, MapCell{quint8(40)});
    document.continueStroke(1);
    const MapBlock painted = document.mapBlock();
    document.endStroke();
    EXPECT_EQ(cells.size(), 2) << "one put a cell, none for the step";
    EXPECT_EQ(document.history().count(), 1);
    document.history().undo();
    EXPECT_EQ(document.map()[1].tile, TestMapByte(Johto, 1));
    document.history().redo();
    EXPECT_EQ(cells.size(), 4);
    EXPECT_EQ(cells.last().at(0).value<std::vector<int>>(), (std::vector<int>{0, 1}));
    EXPECT_EQ(document.mapBlock(), painted);
}

// The document keeps to the image's own limits whatever its callers ask.
TEST(Document, RefusesRegionsCellsValuesAndAreasTheImageDoesNotHave)
{
    QTemporaryDir dir;
    Document document;
    const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(path)));
    EXPECT_FALSE(document.startStroke(0, MapCell{1})) << "no map is loaded yet";
    EXPECT_FALSE(document.loadRegion(-1));
    EXPECT_FALSE(document.loadRegion(2));
    ASSERT_TRUE(document.loadRegion(Kanto));
    const struct {
        int cell;
        MapCell value;
    } strokes[] = {{-1, {1}}, {MapBytes, {1}}, {0, {MapEndByte}}, {0, {1, true, false}}, {0, {1, false, true}}};
    for (const auto &[cell, value] : strokes) {
        EXPECT_FALSE(document.startStroke(cell, value)) << cell << " " << int(value.tile);
        document.continueStroke(cell);
        document.endStroke();
    }
    // The image has 95 areas, 0 to 94, so these are the nearest indexes outside. Note the opposite
    // results: chooseArea returns whether it worked, while moveArea and stepArea return an error.
    for (const int item : {-1, 95}) {
        EXPECT_FALSE(document.chooseArea(item)) << item;
        EXPECT_TRUE(document.moveArea(item, {1, 2})) << item;
        EXPECT_TRUE(document.stepArea(item, {1, 2})) << item;
    }
    EXPECT_EQ(document.area(), -1);
    EXPECT_EQ(document.history().count(), 0);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.rom().bytes(), MakeTestRom('G'));
}

// Nothing changed is no change: no step, and closing asks nothing.
TEST(Document, PaintingACellWithTheTileItHoldsChangesNothing)
{
    QTemporaryDir dir;
    Document document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G')))));
    document.loadRegion(Johto);
    QSignalSpy cells(&document, &Document::cellsChanged);
    // The stroke is accepted even though it changes nothing; it is at its end that no step is
    // added to the history.
    ASSERT_TRUE(document.startStroke(5, MapCell{TestMapByte(Johto, 5)}));
    document.continueStroke(5);
    document.endStroke();
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.history().count(), 0);
    EXPECT_EQ(cells.size(), 0);

    // An import of the same map leaves nothing to undo, yet counts as a change.
    ASSERT_FALSE(document.importMap(document.mapBlock()));
    EXPECT_EQ(document.history().count(), 0);
    EXPECT_TRUE(document.isModified());
}

// Unsaved cells of a region are dropped when another is loaded; the file's cells come back.
TEST(Document, LoadingAnotherRegionDropsTheUnsavedCellsOfTheRegionLeft)
{
    QTemporaryDir dir;
    Document document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('A')))));
    document.loadRegion(Johto);
    document.startStroke(7, MapCell{40});
    document.endStroke();
    // A location lies in the table of areas and not in the map, which is why it outlives the
    // change of region while the painted cell does not.
    ASSERT_FALSE(document.moveArea(3, {1, 2}));
    document.loadRegion(Kanto);
    EXPECT_TRUE(document.isModified()) << "the move stays";
    document.loadRegion(Johto);
    EXPECT_EQ(document.map()[7].tile, TestMapByte(Johto, 7));
    // The cells on view and the bytes of the image are checked separately: a dropped cell must be
    // gone from both, or the next save would write it.
    EXPECT_EQ(document.rom().bytes().mid(CristalJohtoMap, MapBytes), MakeTestRom('A').mid(CristalJohtoMap, MapBytes));
    EXPECT_EQ(document.location(), (TMapLoc{1, 2}));
}

// After a region load the moves can still be undone, back to the saved state and past it;
// the strokes of the region left are gone with their cells.
TEST(Document, LoadingAnotherRegionKeepsTheMovesStepsWhereTheyStand)
{
    QTemporaryDir dir;
    Document document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G')))));
    document.loadRegion(Johto);
    ASSERT_FALSE(document.moveArea(3, {1, 2}));
    document.startStroke(7, MapCell{40});
    document.endStroke();
    ASSERT_FALSE(document.save().error);
    ASSERT_FALSE(document.moveArea(4, {5, 6}));
    document.startStroke(8, MapCell{40});
    document.endStroke();
    ASSERT_FALSE(document.moveArea(5, {7, 8}));
    document.history().undo();  // the move of 5 can be redone
    const QByteArray saved = ReadFile(document.rom().path());

    ASSERT_TRUE(document.loadRegion(Kanto));
    // Five steps were made: move 3, stroke 7, move 4, stroke 8 and move 5, the last one undone, so
    // the index was 4. Without the two strokes three moves remain, with two of them done. The
    // saved state, which followed stroke 7, now lies after the first move.
    EXPECT_EQ(document.history().count(), 3);
    EXPECT_EQ(document.history().index(), 2);
    EXPECT_TRUE(document.isModified());
    document.history().undo();
    EXPECT_FALSE(document.isModified());
    // The saved bytes include the stroke on cell 7. It is part of the file, so it stays in the
    // image although its step is gone.
    EXPECT_EQ(document.rom().bytes(), saved);
    document.history().undo();
    // One step before the saved state is a change again, since the file holds the move of area 3
    // and the image no longer does.
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(*ReadLocation(document.rom(), KnownLocationEntryOffset(Version::Or, 3)), (TMapLoc{23, 43}));
    document.history().redo();
    document.history().redo();
    document.history().redo();
    EXPECT_EQ(*ReadLocation(document.rom(), KnownLocationEntryOffset(Version::Or, 5)), (TMapLoc{7, 8}));
    // Redoing the moves must not bring back the unsaved stroke on cell 8, nor lose the saved one
    // on cell 7.
    EXPECT_EQ(document.rom().bytes().mid(OrJohtoMap, MapBytes), saved.mid(OrJohtoMap, MapBytes));
}

// The file is compared by its contents: a write of the same bytes is no change.
TEST(Document, KnowsWhenAnotherProgramWroteItsFile)
{
    QTemporaryDir dir;
    Document document;
    const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(path)));
    EXPECT_FALSE(document.changedOnDisk());
    WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    EXPECT_FALSE(document.changedOnDisk());
    QByteArray other = MakeTestRom('G');
    other[OrJohtoMap] = 40;
    WriteFile(dir, QStringLiteral("rom.gbc"), other);
    EXPECT_TRUE(document.changedOnDisk());
    // The save goes through over the other program's bytes without an error. A caller that wants
    // to ask the user first has to call changedOnDisk() before it saves.
    ASSERT_FALSE(document.save().error);
    EXPECT_FALSE(document.changedOnDisk());
    ASSERT_TRUE(QFile::remove(path));
    // A file that is gone counts as changed, as its contents can no longer match.
    EXPECT_TRUE(document.changedOnDisk());
}

TEST(Document, AReloadReadsTheFileAndKeepsTheRegionAndAreaOrKeepsAllWhenItFails)
{
    QTemporaryDir dir;
    Document document;
    const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(path)));
    document.loadRegion(Kanto);
    document.chooseArea(3);
    document.startStroke(1, MapCell{40});
    document.endStroke();
    QByteArray theirs = MakeTestRom('G');
    // Their change is on cell 2 and ours on cell 1, so the checks can tell that the file's cells
    // came in and that the unsaved one was dropped.
    theirs[OrKantoMap + 2] = 41;
    theirs[KnownLocationEntryOffset(Version::Or, 3)] = 9;
    WriteFile(dir, QStringLiteral("rom.gbc"), theirs);
    QSignalSpy reloaded(&document, &Document::reloaded);

    ASSERT_TRUE(std::holds_alternative<Version>(document.reload()));
    EXPECT_EQ(reloaded.size(), 1);
    EXPECT_EQ(document.rom().bytes(), theirs);
    EXPECT_EQ(document.region(), Kanto);
    EXPECT_EQ(document.map()[1].tile, TestMapByte(Kanto, 1));
    EXPECT_EQ(document.map()[2].tile, 41);
    EXPECT_EQ(document.area(), 3);
    // The first byte of an area's entry is its XPos, the byte set to 9 above.
    EXPECT_EQ(document.location().XPos, 9);
    // The steps were made on the bytes of before the reload, so none of them may be undone on the
    // new ones.
    EXPECT_EQ(document.history().count(), 0);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.changedOnDisk());

    document.startStroke(1, MapCell{40});
    document.endStroke();
    // Copied before the failed reload, to show afterwards that the unsaved cell is still there.
    const MapCells painted = document.map();
    WriteFile(dir, QStringLiteral("rom.gbc"), QByteArray(100, 'x'));
    EXPECT_TRUE(std::holds_alternative<InvalidRom>(document.reload()));
    // Still the one signal of the first reload: views are not told to refresh when nothing was
    // replaced.
    EXPECT_EQ(reloaded.size(), 1);
    EXPECT_EQ(document.map(), painted);
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(document.changedOnDisk());
}

// The history empties itself as the document goes; no one hears of it as an edit.
TEST(Document, SignalsNothingWhileItGoesAway)
{
    QTemporaryDir dir;
    // Held by pointer so that the test decides when the document goes, while the counter it
    // reports to is still alive.
    auto document = std::make_unique<Document>();
    ASSERT_TRUE(std::holds_alternative<Version>(document->open(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G')))));
    document->loadRegion(Johto);
    document->startStroke(1, MapCell{40});
    document->endStroke();
    // Needed for the test to mean anything: emptying the history of an unmodified document would
    // flip no state and so could send nothing anyway.
    ASSERT_TRUE(document->isModified());
    int heard = 0;
    QObject::connect(document.get(), &Document::modifiedChanged, [&heard] { ++heard; });
    document.reset();
    EXPECT_EQ(heard, 0);
}

// The image's own graphics, read once, at their full decompressed length.
TEST(Document, ReadsTheImagesGraphicsOnceWhenFirstAsked)
{
    QTemporaryDir dir;
    Document document;
    EXPECT_EQ(document.readGraphics(), nullptr);
    ASSERT_TRUE(std::holds_alternative<Version>(
        document.open(WriteFile(dir, QStringLiteral("rom.gbc"), MakeDemoRom(Version::Cristal)))));
    QSignalSpy changed(&document, &Document::graphicsChanged);
    const auto *graphics = document.readGraphics();
    ASSERT_TRUE(graphics && std::holds_alternative<MapGraphics>(*graphics));
    const MapGraphics &read = std::get<MapGraphics>(*graphics);
    EXPECT_GE(read.tileData.size(), size_t(TileCount * TileBytes));
    EXPECT_GT(read.tileStreamBytes, 0);
    EXPECT_EQ(read.colourSets.size(), 2u) << "the player's colours and the girl's";
    EXPECT_EQ(document.readGraphics(), graphics);
    EXPECT_EQ(changed.size(), 1);

    ASSERT_TRUE(std::holds_alternative<Version>(document.open(WriteFile(dir, QStringLiteral("test.gbc"), MakeTestRom('A')))));
    const auto *none = document.readGraphics();
    ASSERT_TRUE(none && std::holds_alternative<GraphicsProblem>(*none));
    EXPECT_EQ(changed.size(), 2);
}

TEST(PictureFile, APictureThatCannotBeEncodedIsAFailureAndWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.png"));
    // A null QImage has no pixels to encode, so the failure comes from the picture and not from
    // the path, which is writable.
    const auto error = WritePicture(path, QImage(), "png");
    ASSERT_TRUE(error);
    EXPECT_EQ(FileErrorText(*error),
              QStringLiteral("Impossible d'enregistrer le fichier « %1 » : l'image PNG n'a pas pu être encodée.").arg(path));
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
