// A save reports a flush to the disk that fails, and leaves the old file in place.
#include "rom/file_io.h"
#include "tests/fixtures.h"
#include "wording/file_errors.h"

#include <QDir>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// The error the next flushes fail with; 0 lets them reach the system.
std::atomic<int> FlushFailure{0};

}  // namespace

// Stands in for the C library's flush in this test program, for its own calls and Qt's alike.
extern "C" int fdatasync(int descriptor)
{
    if (const int error = FlushFailure.load()) {
        errno = error;
        return -1;
    }
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    return system(descriptor);
}

namespace {

TEST(WritingFiles, AFlushThatFailsIsAFailedSaveAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QByteArray old = MakeTestRom('G', 4096);
    const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), old);
    FlushFailure = EIO;
    const auto error = zol::WriteFileAtomically(path, QByteArray(4096, 'n'));
    FlushFailure = 0;
    ASSERT_TRUE(error);
    EXPECT_EQ(FileErrorText(*error), QStringLiteral("Impossible d'enregistrer le fichier « %1 » : erreur d'écriture (%2).")
                                    .arg(path, QString::fromLocal8Bit(std::strerror(EIO))));
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rom.gbc")});

    EXPECT_FALSE(zol::WriteFileAtomically(path, QByteArray(4096, 'n')));
    EXPECT_EQ(ReadFile(path), QByteArray(4096, 'n'));
}

}  // namespace
