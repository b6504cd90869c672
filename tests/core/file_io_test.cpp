// Reading only regular files without ever waiting, and writes that fail part-way.
#include "editor/map_file.h"
#include "editor/tileset.h"
#include "rom/rom_file.h"
#include "tests/fixtures.h"
#include "wording/file_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace zol;

namespace {

QString MakeFifo(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

// The reading entry points, each giving its error, if any.
const struct Reader {
    const char *name;
    std::function<std::optional<FileError>(const QString &)> read;
} Readers[] = {
    {"image",
     [](const QString &path) -> std::optional<FileError> {
         auto opened = OpenRom(path);
         if (auto *error = std::get_if<FileError>(&opened))
             return *error;
         return std::nullopt;
     }},
    {"map",
     [](const QString &path) -> std::optional<FileError> {
         MapBlock cells{};
         auto read = ImportMap(path, cells, CellFormat::Tile);
         if (auto *error = std::get_if<FileError>(&read))
             return *error;
         return std::nullopt;
     }},
    {"tile set", [](const QString &path) { return TileSet().load(path); }},
};

TEST(ReadingFiles, APipeWithNoWriterIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = MakeFifo(dir, QStringLiteral("pipe"));
    for (const Reader &reader : Readers) {
        const auto error = reader.read(fifo);
        ASSERT_TRUE(error) << reader.name;
        EXPECT_EQ(FileErrorText(*error),
                  QStringLiteral("Impossible de lire le fichier « %1 » : ce n'est pas un fichier ordinaire.").arg(fifo))
            << reader.name;
    }
}

// The path is swapped between a file and a pipe while it is read. Each read must give the
// file's bytes or refuse; a reader that opened the pipe would wait for a writer, and once this
// test's writer comes and goes it would take the pipe's nothing for the file's contents.
TEST(ReadingFiles, APathSwappedForAPipeIsNeverReadAsThePipe)
{
    QTemporaryDir dir;
    const QByteArray contents(MapBytes, '\x07');
    const QString file = WriteFile(dir, QStringLiteral("file.map"), contents);
    const QString fifo = MakeFifo(dir, QStringLiteral("fifo"));
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("swapped.map")));
    const QByteArray spare = QFile::encodeName(dir.filePath(QStringLiteral("spare")));
    // Puts a new name of the source in place of the path in one step: the path always names
    // the file or the pipe.
    const auto replacePathWith = [&](const QString &source) {
        ::link(QFile::encodeName(source).constData(), spare.constData());
        ::rename(spare.constData(), path.constData());
    };

    replacePathWith(file);
    std::atomic<bool> reading = true;
    std::atomic<int> swaps = 0;
    std::thread swapper([&] {
        while (reading) {
            replacePathWith(fifo);
            replacePathWith(file);
            // Lets go of a reader waiting in open(), so that the test ends either way.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            ++swaps;
        }
    });
    int refused = 0, read = 0;
    QStringList wrong;
    while (swaps < 50000) {
        MapBlock cells{};
        const auto imported = ImportMap(QFile::decodeName(path), cells, CellFormat::Tile);
        if (const auto *error = std::get_if<FileError>(&imported)) {
            ++refused;
            if (error->problem != FileProblem::NotRegular)
                wrong << FileErrorText(*error);
        } else if (cells == MapBlock{}) {
            wrong << QStringLiteral("the pipe was read as an empty file");
        } else {
            ++read;
            if (QByteArray(reinterpret_cast<const char *>(cells.data()), MapBytes) != contents)
                wrong << QStringLiteral("other bytes than the file's");
        }
    }
    reading = false;
    swapper.join();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrong reads, first: " << wrong.value(0).toStdString();
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

// The file's bytes whatever its size, up to the largest allowed, and nothing kept beyond them.
TEST(ReadingFiles, AWholeFileIsReadIntoABufferOfItsOwnSize)
{
    QTemporaryDir dir;
    for (const qint64 size : {qint64(0), qint64(1), qint64(65537), TestRomSize, MaxRomSize}) {
        const QByteArray contents = MakeTestRom('G', size);
        const auto read = ReadWholeFile(WriteFile(dir, QStringLiteral("file"), contents), MaxRomSize);
        ASSERT_TRUE(std::holds_alternative<QByteArray>(read)) << size;
        EXPECT_EQ(std::get<QByteArray>(read), contents) << size;
        EXPECT_LE(std::get<QByteArray>(read).capacity(), size) << size;
    }
}

// ---- Writes that fail part-way ----

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

TEST(WritingFiles, AWriteCutShortByTheFileSizeLimitGivesTheSystemsReasonAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QByteArray original = MakeTestRom('G');
    const QString romPath = WriteFile(dir, QStringLiteral("rom.gbc"), original);
    RomImage rom = std::get<RomImage>(OpenRom(romPath));
    const QByteArray oldMap(1000, 'o');
    const QString mapPath = WriteFile(dir, QStringLiteral("old.map"), oldMap);
    const MapBlock cells{};

    const struct {
        const char *what;
        qint64 limit;
        QString path;
        QByteArray old;
        std::function<std::optional<FileError>()> write;
    } cases[] = {
        {"an image past the limit", original.size() / 2, romPath, original, [&] { return SaveRom(rom); }},
        {"an image one byte past it", original.size() - 1, romPath, original, [&] { return SaveRom(rom); }},
        {"a map past the limit", 100, mapPath, oldMap, [&] { return ExportMap(mapPath, cells, romPath); }},
    };
    for (const auto &[what, limit, path, old, write] : cases) {
        SCOPED_TRACE(what);
        std::optional<FileError> error;
        {
            const FileSizeLimit sizeLimit(limit);
            error = write();
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(FileErrorText(*error), QStringLiteral("Impossible d'enregistrer le fichier « %1 » : erreur d'écriture (%2).")
                                        .arg(path, SystemText(EFBIG)));
        EXPECT_EQ(ReadFile(path), old);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("old.map"), QStringLiteral("rom.gbc")}));
}

// The file a link points at is replaced, and the link stays a link.
TEST(WritingFiles, ASaveThroughALinkReplacesTheLinkedFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("roms")));
    const QString target = WriteFile(dir, QStringLiteral("roms/rom.gbc"), MakeTestRom('S'));
    const QString link = dir.filePath(QStringLiteral("link.gbc"));
    ASSERT_TRUE(QFile::link(target, link));
    RomImage rom = std::get<RomImage>(OpenRom(link));
    ASSERT_TRUE(rom.write(OrJohtoMap, std::array<quint8, 1>{0xAB}));
    ASSERT_FALSE(SaveRom(rom));
    EXPECT_EQ(ReadFile(target), rom.bytes());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
}

// A save puts a new file in place of the old one; the new file keeps the old one's access.
TEST(WritingFiles, ASaveKeepsTheFilesPermissionBitsAndOwner)
{
    const bool root = ::geteuid() == 0;
    QTemporaryDir dir;
    for (const mode_t mode : {mode_t(0640), mode_t(0444)}) {
        if (mode == 0444 && !root)
            continue;  // only root may write into a read-only file
        SCOPED_TRACE(mode);
        const QString path = WriteFile(dir, QStringLiteral("rom%1.gbc").arg(mode), QByteArray(64, 'o'));
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        if (root) {
            ASSERT_EQ(::chown(name.constData(), 4321, 8765), 0);
        }
        ASSERT_FALSE(WriteFileAtomically(path, QByteArray(64, 'n')));
        struct stat status {};
        ASSERT_EQ(::stat(name.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        if (root) {
            EXPECT_EQ(status.st_uid, 4321u);
            EXPECT_EQ(status.st_gid, 8765u);
        }
        EXPECT_EQ(ReadFile(path), QByteArray(64, 'n'));
    }
}

}  // namespace
