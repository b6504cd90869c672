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
