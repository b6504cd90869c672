// export-locations and import-locations run as a script runs them, on a landmarks.asm of the
// disassembly's shape.
#include "tests/cli/cli_helpers.h"
#include "tests/fixtures.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// One "landmark" line per entry, in source units, after a comment; entry k of the test image
// holds XPos k + 20 and YPos k + 40, so k + 12 and k + 24 here.
QByteArray Landmarks(int entries, int editedEntry = -1)
{
    QByteArray text = "; Town map places\n";
    for (int entry = 0; entry < entries; ++entry) {
        const int x = entry == editedEntry ? 200 : entry + 12;
        text += "\tlandmark " + QByteArray::number(x) + ", " + QByteArray::number(entry + 24) + ", Place" +
                QByteArray::number(entry) + "Name\n";
    }
    return text;
}

TEST(CliLandmarks, ImportThenExportCarriesTheLocationsBothWays)
{
    QTemporaryDir dir;
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    const QString edited = WriteFile(dir, QStringLiteral("edited.asm"), Landmarks(95, 40));
    const CliRun imported = RunCli({QStringLiteral("import-locations"), image, edited});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, QStringLiteral("1 entrée(s) changée(s) sur 95, image sauvée.\n"));
    EXPECT_EQ(ChangedOffsets(MakeTestRom('G'), ReadFile(image)), QList<qint64>{zol::KnownLocationEntryOffset(zol::Version::Or, 40)});

    const QString fresh = WriteFile(dir, QStringLiteral("landmarks.asm"), Landmarks(95));
    const CliRun exported = RunCli({QStringLiteral("export-locations"), image, fresh});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, QStringLiteral("1 entrée(s) changée(s) sur 95.\nPositions de l'image écrites dans « %1 ».\n")
                                .arg(fresh));
    EXPECT_EQ(ReadFile(fresh), Landmarks(95, 40));

    // Once the file holds the image's locations, it is not written again: its date stays.
    const QDateTime past = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(fresh);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const CliRun again = RunCli({QStringLiteral("export-locations"), image, fresh});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, QStringLiteral("Aucune entrée changée : « %1 » reste tel quel.\n").arg(fresh));
    EXPECT_EQ(QFileInfo(fresh).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
}

TEST(CliLandmarks, AFileThatDoesNotMatchIsRefusedNamingTheLine)
{
    QTemporaryDir dir;
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    const QString shorter = WriteFile(dir, QStringLiteral("landmarks.asm"), Landmarks(94));
    for (const char *command : {"import-locations", "export-locations"}) {
        const CliRun run = RunCli({QLatin1String(command), image, shorter});
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_TRUE(run.err.contains(QStringLiteral("« %1 » : ligne 95 :").arg(shorter))) << run.err;
        EXPECT_EQ(ReadFile(shorter), Landmarks(94));
        EXPECT_EQ(ReadFile(image), MakeTestRom('G'));
    }
}

}  // namespace
