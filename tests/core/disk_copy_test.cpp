#include "rom/disk_copy.h"
#include "tests/fixtures.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zol;

namespace {

void SetModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime));
}

}  // namespace

// Another program's write that keeps the file's size and time is told by the contents, unless
// the file was recorded long enough after its time that no later write could have kept it:
// a tick of the clock on file systems with fine times, 2 s on FAT's whole seconds.
TEST(DiskCopy, ReadsTheContentsWhereTheTimeCannotTellAWrite)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime wholeSecond = now.addMSecs(-now.time().msec());
    const struct {
        const char *name;
        QDateTime modified;
        bool told;
    } cases[] = {
        {"just written", now, true},
        {"whole seconds, 1 s before", wholeSecond.addSecs(-1), true},
        {"milliseconds, 1 s before", wholeSecond.addSecs(-1).addMSecs(123), false},
        {"whole seconds, 10 s before", wholeSecond.addSecs(-10), false},
    };
    for (const auto &[name, modified, told] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QByteArray bytes(4096, 'a');
        const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), bytes);
        SetModified(path, modified);
        const DiskCopy copy(path, bytes);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.write(QByteArray(4096, 'b')) == 4096);
        }
        SetModified(path, modified);
        EXPECT_EQ(copy.changedOn(path, 8192), told);
    }
}

// A file put in the path's place just after another was read, with the same size and time, is
// not taken for the one read: the record names the file the bytes came from.
TEST(DiskCopy, RecordsTheFileTheBytesWereReadFrom)
{
    QTemporaryDir dir;
    const QDateTime time = QDateTime::currentDateTime().addSecs(-10);
    const QString path = WriteFile(dir, QStringLiteral("johto.bin"), QByteArray(361, 'a'));
    SetModified(path, time);
    const auto read = ReadIdentifiedFile(path, 4096);
    ASSERT_TRUE(std::holds_alternative<IdentifiedBytes>(read));
    const QString other = WriteFile(dir, QStringLiteral("johto.bin.new"), QByteArray(361, 'b'));
    SetModified(other, time);
    ASSERT_TRUE(QFile::remove(path) && QFile::rename(other, path));
    const auto &[bytes, identity] = std::get<IdentifiedBytes>(read);
    EXPECT_EQ(bytes, QByteArray(361, 'a'));
    EXPECT_TRUE(DiskCopy(identity, bytes).changedOn(path, 4096));
}
