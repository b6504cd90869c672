// Worldmap files: exporting the loaded map as 360 raw bytes and importing one back.
#include "tests/window/window_helpers.h"

#include <QDir>
#include <QFile>

using namespace zol;

namespace {

// The bytes of a map without flips: its tiles.
QByteArray BytesOf(const MapCells &cells)
{
    QByteArray bytes;
    for (const MapCell &cell : cells)
        bytes += char(cell.tile);
    return bytes;
}

// A Worldmap's bytes, each a tile number, different from the test image's maps.
QByteArray Worldmap(int size, int seed = 5)
{
    // Bytes stay between 0 and 47, so each is a tile of the 48-tile image. As 7 and 48 share no
    // factor, any 48 bytes in a row hold each tile once. With seed 5 the map starts 5, 12, 19;
    // seeds that differ modulo 48 give maps that differ in every cell.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) % 48);
    return bytes;
}

// The file dialogs are answered in advance: a test sets the path on dialogs, then triggers the
// menu item, and finds any reported failure in dialogs->errors.
class MapFile : public MainWindowTest {
protected:
    // Opens a test image with its Johto map loaded and one cell painted, so the map differs
    // from the image.
    QString openWithPaintedMap()
    {
        const QString path = openRom('G');
        chooseRegion(Johto);
        // Column 1 of row 13, at three tiles to a row: 13 * 3 + 1 = 40. The tile is chosen before
        // the map is pressed because the brush paints the current tile.
        press("TileBox1", {8 + 17, 8 + 17 * 13});  // tile 40
        release("TileBox1", {8 + 17, 8 + 17 * 13});
        // With cells of 16 pixels, (17, 16) lies in column 1 of row 1, which is cell 1 * 20 + 1 =
        // 21.
        press("MapBox1", {17, 16});
        release("MapBox1", {17, 16});
        return path;
    }
    void exportTo(const QString &path)
    {
        dialogs->mapToExport = path;
        action("MapExport1")->trigger();
    }
    void importFrom(const QString &path)
    {
        dialogs->mapToImport = path;
        action("MapImport1")->trigger();
    }
    QImage shownCell(int cell) const
    {
        // screen() shows the whole window, so the cell is located from (8, 72), the map's corner
        // in it, and not from the map box's own origin.
        return screen().copy(MapTransform(QPoint(8, 72)).cellRect(cell));
    }
};

// ---- Export ----

TEST_F(MapFile, ExportWritesExactlyTheMapAndChangesNothingElse)
{
    const QString rom = openWithPaintedMap();
    ASSERT_EQ(document().map()[21].tile, 40);
    // These baselines are taken after the painting, so a difference found later can only come from
    // the export.
    const QByteArray image = document().rom().bytes();
    const QByteArray romFile = ReadFile(rom);
    const QString status = window->panelText(0);
    const struct {
        const char *what;
        QString path;
    } cases[] = {
        {"a new file", dir.filePath(QStringLiteral("johto.map"))},
        {"a longer file it replaces", WriteFile(dir, QStringLiteral("old.map"), QByteArray(1000, 'x'))},
    };
    // The 1000-byte file must be cut down to 360 bytes: writing over its start alone would leave a
    // tail of 'x' and fail the comparison.
    for (const auto &[what, path] : cases) {
        exportTo(path);
        EXPECT_EQ(ReadFile(path), BytesOf(document().map())) << what;
    }
    EXPECT_TRUE(dialogs->errors.isEmpty());
    // Exporting is not saving: the painted cell is still unsaved in the image.
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->panelText(0), status);
    EXPECT_EQ(document().rom().bytes(), image);
    EXPECT_EQ(ReadFile(rom), romFile);
}

TEST_F(MapFile, AnExportThatCannotBeWrittenIsReportedAndChangesNothing)
{
    openWithPaintedMap();
    const MapCells map = document().map();
    const QString status = window->panelText(0);
    // The folder "absent" is never created, so the file cannot be opened for writing there.
    const QString path = dir.filePath(QStringLiteral("absent/johto.map"));
    exportTo(path);

    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors[0].startsWith(QStringLiteral("Impossible d'enregistrer le fichier « %1 »").arg(path)))
        << dialogs->errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(document().map(), map);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->panelText(0), status);
}

// ---- Import ----

TEST_F(MapFile, ImportCopiesTheFilesFirstBytesIntoTheMapAndShowsThem)
{
    openRom('G');
    chooseRegion(Johto);

    QFile huge(WriteFile(dir, QStringLiteral("huge.map"), Worldmap(MapBytes, 9)));
    // resize() lengthens the closed file by its name. Only its first 360 bytes are compared, so
    // what fills the rest does not matter; its size exceeds MaxRomSize, a limit the import must
    // not apply to maps.
    ASSERT_TRUE(huge.resize(MaxRomSize + 1024 * 1024));
    const struct {
        const char *what;
        QString path;
        QByteArray start;
    } cases[] = {
        {"a whole map", WriteFile(dir, QStringLiteral("whole.map"), Worldmap(MapBytes)), Worldmap(MapBytes)},
        {"a short file fills only its cells", WriteFile(dir, QStringLiteral("short.map"), Worldmap(100, 20)),
         Worldmap(100, 20)},
        {"a longer file gives only its first 360 bytes", WriteFile(dir, QStringLiteral("long.map"), Worldmap(500, 30)),
         Worldmap(MapBytes, 30)},
        {"a file over 8 MiB", huge.fileName(), Worldmap(MapBytes, 9)},
    };
    for (const auto &[what, path, start] : cases) {
        SCOPED_TRACE(what);
        // The cases run one after another on the same map, so the expectation starts from what the
        // previous import left. After the short file, cells 0 to 99 come from seed 20 and cells
        // 100 to 359 still hold the whole map of seed 5.
        QByteArray expected = BytesOf(document().map());
        expected.replace(0, start.size(), start);
        importFrom(path);
        EXPECT_TRUE(dialogs->errors.isEmpty());
        ASSERT_EQ(BytesOf(document().map()), expected);
        // The quint8 cast keeps a byte from being read as a negative index, and both images need
        // the same format because QImage's comparison includes it. Cells 0 and 359 are the map's
        // two ends.
        EXPECT_EQ(shownCell(0), window->tileset().tile(quint8(expected[0])).convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(shownCell(359), window->tileset().tile(quint8(expected[359])).convertToFormat(QImage::Format_RGB32));
        // The count is of bytes used, not of the file's size: the 500-byte file reports 360, the
        // short one 100.
        EXPECT_EQ(window->panelText(0), QStringLiteral("Worldmap importée : %1 octets sur 360").arg(start.size()));
    }
    EXPECT_TRUE(document().isModified());
}

// A file is a map of the image only when each byte shows one of its tiles: any other file,
// here a text renamed, is refused whole with the first byte that is not, and changes nothing.
TEST_F(MapFile, AFileThatIsNoMapOfTheImageIsRefusedNamingItsFirstStrayByte)
{
    openRom('G');
    chooseRegion(Johto);
    const MapCells map = document().map();
    const QString status = window->panelText(0);
    // The escape \x03 ends before 'h', which is no hexadecimal digit. Bytes 0 to 2 are valid tiles
    // 1, 2 and 3; 'h' is $68, or 104, beyond the last tile 47, so offset 3 is the one named.
    const QString path = WriteFile(dir, QStringLiteral("notes.map"), QByteArrayLiteral("\x01\x02\x03hello, world\n"));
    importFrom(path);
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_EQ(dialogs->errors[0], QStringLiteral("Impossible de lire le fichier « %1 » : l'octet 3 vaut $68 : l'image "
                                                 "n'a pas de tile $68 (elle en a 48).")
                                      .arg(path));
    // The three valid bytes before the stray one must not reach the map either, so the whole file
    // has to be checked before a cell is written.
    EXPECT_EQ(document().map(), map);
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(action("Undo1")->isEnabled());
    EXPECT_EQ(window->panelText(0), status);
}

TEST_F(MapFile, AnEmptyFileStillMarksTheMapChanged)
{
    openRom('G');
    chooseRegion(Johto);
    const MapCells map = document().map();
    // No byte is copied, yet the import counts as a change; the modified mark does not depend on a
    // cell differing.
    importFrom(WriteFile(dir, QStringLiteral("empty.map"), {}));
    EXPECT_EQ(document().map(), map);
    EXPECT_TRUE(document().isModified());
}

// A ".bin" is a disassembly's tilemap: the map's bytes and the $FF the game stops at.
TEST_F(MapFile, ExportThenImportGivesBackTheSameMap)
{
    openRom('G');
    chooseRegion(Kanto);
    const MapCells map = document().map();
    const QByteArray mapBytes = BytesOf(map);
    const struct {
        const char *name;
        // The name's ending decides the length written: 360 bytes for ".map", 361 for ".bin". On
        // import the last byte lies past the 360 read, so $FF is not refused as a missing tile.
        QByteArray written;
    } files[] = {{"kanto.map", mapBytes}, {"kanto.bin", mapBytes + char(0xFF)}};
    for (const auto &file : files) {
        const QString path = dir.filePath(QLatin1String(file.name));
        exportTo(path);
        EXPECT_EQ(ReadFile(path), file.written) << file.name;
        EXPECT_FALSE(document().isModified());
        importFrom(path);
        EXPECT_EQ(document().map(), map) << file.name;
        EXPECT_TRUE(document().isModified());
        EXPECT_FALSE(action("Undo1")->isEnabled()) << "an identical map leaves no step to undo";
        // Saving clears the modified mark the import set; without it, the next round's check that
        // exporting leaves the document unmodified would fail.
        action("Save1")->trigger();
    }
}

TEST_F(MapFile, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    openRom('G');
    chooseRegion(Johto);
    const MapCells map = document().map();
    // A folder passes a test of existence but cannot be read as a file, unlike the absent path,
    // which fails earlier.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.map")));
    const QString unreadable[] = {dir.filePath(QStringLiteral("absent.map")), dir.filePath(QStringLiteral("folder.map"))};
    for (const QString &path : unreadable) {
        // Emptied on each round, so that the count of 1 belongs to this path alone.
        dialogs->errors.clear();
        importFrom(path);
        ASSERT_EQ(dialogs->errors.size(), 1) << path.toStdString();
        EXPECT_TRUE(dialogs->errors[0].startsWith(QStringLiteral("Impossible de lire le fichier « %1 »").arg(path)))
            << dialogs->errors[0].toStdString();
    }
    EXPECT_EQ(document().map(), map);
    EXPECT_FALSE(document().isModified());
}

}  // namespace
