// Where a map may be exported: any new name or regular file, never the image or a non-file.
#include "editor/map_file.h"
#include "tests/fixtures.h"
#include "wording/file_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>
#include <unistd.h>

using namespace zol;

namespace {

// Checks map files in both directions against real files in a temporary folder. ExportMap returns
// an optional error, empty on success, and the bytes are then read back from disk. ImportMap
// returns either the number of cells read or an error, and fills a block passed by reference, so
// refusals are checked by their French message and by what they left untouched. The 360-byte
// pattern built here is the shared reference: its values run from 0 to 47 and start over, so each
// is a tile even in an image with 48 tiles.
MapBlock TestCells()
{
    MapBlock cells{};
    for (int cell = 0; cell < MapBytes; ++cell)
        cells[cell] = quint8(cell % 48);
    return cells;
}

// The QByteArray constructor copies the data, so the result outlives the block, even a temporary
// one as in BytesOf(TestCells()).
QByteArray BytesOf(const MapBlock &cells)
{
    return QByteArray(reinterpret_cast<const char *>(cells.data()), cells.size());
}

TEST(ExportMap, WritesANewFileOrReplacesARegularOneWithoutAsking)
{
    QTemporaryDir dir;
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    const QString other = WriteFile(dir, QStringLiteral("other.map"), QByteArray(1000, 'x'));
    const QString link = dir.filePath(QStringLiteral("link.map"));
    ASSERT_TRUE(QFile::link(other, link));
    const struct {
        const char *what;
        QString path;
        QString written;
    } cases[] = {
        {"a new name", dir.filePath(QStringLiteral("new.map")), dir.filePath(QStringLiteral("new.map"))},
        {"an existing map", other, other},
        {"a link to another map", link, other},
    };
    // For the link, the path given and the file read back differ: the new bytes must land in the
    // link's target, other.map. That file starts as 1000 bytes, so the equality also shows that
    // nothing of the longer old content remains.
    for (const auto &[what, path, written] : cases) {
        EXPECT_FALSE(ExportMap(path, TestCells(), image)) << what;
        EXPECT_EQ(ReadFile(written), BytesOf(TestCells())) << what;
    }
    // Replacing the path itself, for example by renaming a finished file over it, would turn the
    // link into a regular file while the content checks still passed.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // With the image gone from disk there is nothing left to compare the destination with, and an
    // export to another name must still succeed.
    ASSERT_TRUE(QFile::remove(image));
    EXPECT_FALSE(ExportMap(dir.filePath(QStringLiteral("beside.map")), TestCells(), image));
}

TEST(ExportMap, RefusesTheImageItselfAndAnythingThatIsNotAFile)
{
    QTemporaryDir dir;
    const QByteArray original = MakeTestRom('A');
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), original);
    const QString symlink = dir.filePath(QStringLiteral("link.map"));
    ASSERT_TRUE(QFile::link(image, symlink));
    const QString hardLink = dir.filePath(QStringLiteral("hard.map"));
    // A hard link is a second name for the same file, so resolving paths cannot reveal that it is
    // the image; only the file's identity on disk can.
    ASSERT_EQ(::link(QFile::encodeName(image).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString fifo = dir.filePath(QStringLiteral("pipe.map"));
    // Opening a pipe for writing normally blocks until a reader appears, so the refusal has to
    // come before any such open or this test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.map"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.map")));

    const QString isTheImage = QStringLiteral("c'est le fichier de la Rom ouverte");
    const QString notAFile = QStringLiteral("ce n'est pas un fichier ordinaire");
    struct Case {
        const char *what;
        QString path;
        QString reason;
    };
    std::vector<Case> cases = {
        {"the image", image, isTheImage},
        {"the image by another spelling", dir.path() + QStringLiteral("/./rom.gbc"), isTheImage},
        {"a symbolic link to the image", symlink, isTheImage},
        {"a hard link to the image", hardLink, isTheImage},
        {"a pipe", fifo, notAFile},
        {"a folder", folder, notAFile},
    };
    // A device node of its own, so that a failing test replaces no real device.
    const QString device = dir.filePath(QStringLiteral("null.map"));
    // Creating a device node usually needs privileges. The case is added only when mknod succeeds,
    // which is why the cases are a vector and not a fixed array.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        cases.push_back({"a device", device, notAFile});
    for (const auto &[what, path, reason] : cases) {
        const auto error = ExportMap(path, TestCells(), image);
        // The assertion stops the test here because the next line dereferences the error. The
        // message must quote the path as the caller gave it, not the file it resolves to.
        ASSERT_TRUE(error) << what;
        EXPECT_EQ(FileErrorText(*error), QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2.").arg(path, reason))
            << what;
    }
    EXPECT_EQ(ReadFile(image), original);
    EXPECT_TRUE(QFileInfo(symlink).isSymLink());
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Each case has its own directory entry except the other spelling of rom.gbc, hence the minus
    // one: six cases give five entries, or seven give six with the device. QDir::System is needed
    // for the pipe and the device to be listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), qsizetype(cases.size()) - 1);  // nothing new
}

TEST(ExportMap, ADisassemblysTilemapEndsWithFFAndImportsBackToTheSameMap)
{
    QTemporaryDir dir;
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    const QString path = dir.filePath(QStringLiteral("johto.bin"));
    ASSERT_EQ(MapFileKindFor(path), MapFileKind::Tilemap);
    ASSERT_EQ(ExportMap(path, TestCells(), image, MapFileKindFor(path)), std::nullopt);
    const QByteArray written = ReadFile(path);
    // 360 cells plus the end byte. The assertion also protects the back() call below, which needs
    // a non-empty array.
    ASSERT_EQ(written.size(), 361);
    EXPECT_EQ(written.left(MapBytes), BytesOf(TestCells()));
    EXPECT_EQ(quint8(written.back()), 0xFF);

    MapBlock imported{};
    const auto read = ImportMap(path, imported, CellFormat::Tile);
    ASSERT_TRUE(std::holds_alternative<int>(read));
    // The count is 360 and not 361: the closing $FF is neither counted nor refused as a cell.
    EXPECT_EQ(std::get<int>(read), MapBytes);
    EXPECT_EQ(imported, TestCells());
}

// Only the name decides, since none of these files is created. The last extension counts, in
// either case, and a bare "bin" with no dot is not an extension.
TEST(ExportMap, OnlyABinFileIsATilemap)
{
    for (const char *raw : {"johto.map", "johto", "johto.bin.map", "bin"})
        EXPECT_EQ(MapFileKindFor(QString::fromLatin1(raw)), MapFileKind::Raw) << raw;
    for (const char *tilemap : {"gfx/pokegear/kanto.bin", "KANTO.BIN"})
        EXPECT_EQ(MapFileKindFor(QString::fromLatin1(tilemap)), MapFileKind::Tilemap) << tilemap;
}

}  // namespace

namespace {

// The game stops copying a map at $FF: a map file holding one is refused whole.
TEST(ImportMap, RefusesAFileHoldingTheMapEndByteAndNamesItsFirstOne)
{
    QTemporaryDir dir;
    QByteArray bytes = BytesOf(TestCells());
    // Two end bytes are planted so that the message can show which one is reported: the first, at
    // 42.
    bytes[42] = char(0xFF);
    bytes[100] = char(0xFF);
    const QString path = WriteFile(dir, QStringLiteral("fin.map"), bytes);
    MapBlock cells{};
    const auto read = ImportMap(path, cells, CellFormat::Tile);
    ASSERT_TRUE(std::holds_alternative<FileError>(read));
    // $FF is also far beyond the 48 tiles, yet the reason given is the end of the map and not a
    // missing tile, so the end byte must be tested first.
    EXPECT_EQ(FileErrorText(std::get<FileError>(read)), QStringLiteral("Impossible de lire le fichier « %1 » : l'octet 42 (case 42) vaut $FF, qui "
                                               "marque la fin d'une Worldmap dans le jeu : une Worldmap ne peut pas le "
                                               "contenir.")
                                    .arg(path));
    // A refused import leaves the caller's block as it was, here all zeros, although the 42 bytes
    // before the bad one were valid.
    EXPECT_EQ(cells, MapBlock{});
    // Past the 360 bytes used, a $FF is not part of the map.
    const QString longer = WriteFile(dir, QStringLiteral("long.map"), BytesOf(TestCells()) + char(0xFF));
    EXPECT_TRUE(std::holds_alternative<int>(ImportMap(longer, cells, CellFormat::Tile)));
    EXPECT_EQ(cells, TestCells());
}

// A file is a map of the image only if each of its bytes shows one of the image's tiles (48, or
// the hack's 64), in the image's cell format: any other file is refused whole, naming its first
// such byte.
TEST(ImportMap, RefusesAByteNamingATileTheImageDoesNotHave)
{
    QTemporaryDir dir;
    QByteArray withFlips = BytesOf(TestCells());
    withFlips[7] = char(0x40 | 0x80 | 47);  // tile 47, flipped both ways
    // This is $70, tile 48 flipped in X: out of range for 48 tiles but within the hack's 64. Read
    // without flips, byte 7 is still the one named, as it comes first.
    withFlips[9] = char(0x40 | 48);
    const struct {
        const char *what;
        QByteArray bytes;
        CellFormat format;
        QString reason;  // empty when the file is a map of the image
    } cases[] = {
        {"a text file", QByteArrayLiteral("hello"), CellFormat::Tile,
         QStringLiteral("l'octet 0 vaut $68 : l'image n'a pas de tile $68 (elle en a 48)")},
        {"one byte past the last tile", BytesOf(TestCells()).replace(3, 1, "\x30"), CellFormat::Tile,
         QStringLiteral("l'octet 3 vaut $30 : l'image n'a pas de tile $30 (elle en a 48)")},
        {"flips in an image without them", withFlips, CellFormat::Tile,
         QStringLiteral("l'octet 7 vaut $EF : l'image n'a pas de tile $EF (elle en a 48)")},
        {"every tile of the hack's 64, flipped or not", withFlips, CellFormat::TileAndFlips, {}},
    };
    for (const auto &c : cases) {
        const QString path = WriteFile(dir, QStringLiteral("notes.map"), c.bytes);
        MapBlock cells{};
        const auto read = ImportMap(path, cells, c.format);
        // An empty reason marks the case that must succeed. It skips the error checks below, where
        // std::get would throw on a variant holding a count.
        if (c.reason.isEmpty()) {
            ASSERT_TRUE(std::holds_alternative<int>(read)) << c.what;
            EXPECT_EQ(std::get<int>(read), c.bytes.size()) << c.what;
            EXPECT_EQ(BytesOf(cells).left(c.bytes.size()), c.bytes) << c.what;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<FileError>(read)) << c.what;
        EXPECT_EQ(FileErrorText(std::get<FileError>(read)),
                  QStringLiteral("Impossible de lire le fichier « %1 » : %2.").arg(path, c.reason))
            << c.what;
        EXPECT_EQ(cells, MapBlock{}) << c.what;
    }
}

}  // namespace
