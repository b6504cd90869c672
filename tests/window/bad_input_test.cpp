// Files the window must refuse: images too short to be cartridges, and exports that would
// destroy the open image or replace something that is not a file.
#include "tests/window/window_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

using namespace zol;

namespace {

using BadInput = MainWindowTest;

// One window meets all four images in turn, so each refusal must also leave it ready to open the
// next.
TEST_F(BadInput, AnImageTooShortForItsMapsAndLocationsIsNotAnImage)
{
    const struct {
        char versionByte;
        qint64 size;
    } cases[] = {
        {'G', 317},                                   // just the version byte
        {'S', OrKantoMap + MapBytes},                 // both maps, no location table
        {'A', 1024 * 1024},                           // Cristal's table lies past 1 MiB
        {'A', RequiredRomSize(Version::Cristal) - 1}, // all but the last byte of the last entry
    };
    for (const auto &[versionByte, size] : cases) {
        SCOPED_TRACE(size);
        // The count lives as long as the window, so it starts again for each case and must then be
        // exactly one.
        dialogs->invalidRomWarnings = 0;
        const QString path = openRom(versionByte, size);
        EXPECT_EQ(dialogs->invalidRomWarnings, 1);
        EXPECT_TRUE(dialogs->errors.isEmpty());
        EXPECT_EQ(window->panelText(1), QStringLiteral("Rom non valide"));
        EXPECT_FALSE(document().hasImage());
        EXPECT_FALSE(game());
        EXPECT_TRUE(action("Open1")->isEnabled());
        EXPECT_FALSE(action("Save1")->isEnabled());
        EXPECT_EQ(ReadFile(path).size(), size);
    }
    // One byte more than the last case above, and the image is accepted: together they pin the
    // limit from both sides, in a window that has just refused four files.
    openRom('A', RequiredRomSize(Version::Cristal));
    EXPECT_EQ(window->panelText(1), QStringLiteral("Version Cristal"));
    EXPECT_FALSE(action("Open1")->isEnabled());
}

TEST_F(BadInput, AnExportOntoTheOpenImageOrOntoANonFileIsRefusedAndChangesNothing)
{
    const QString rom = openRom('G');
    chooseRegion(Johto);
    // Paints one cell, so the document holds a change that the file lacks. An export that wrote to
    // the image or cleared the modified state would then show.
    press("MapBox1", {17, 16});
    release("MapBox1", {17, 16});
    const QByteArray romFile = ReadFile(rom);
    const QString status = window->panelText(0);

    const QString symlink = dir.filePath(QStringLiteral("link.map"));
    ASSERT_TRUE(QFile::link(rom, symlink));
    const QString hardLink = dir.filePath(QStringLiteral("hard.map"));
    // A hard link is a second name for the same file, with no link to resolve, so comparing
    // resolved paths would not find it out.
    ASSERT_EQ(::link(QFile::encodeName(rom).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString fifo = dir.filePath(QStringLiteral("pipe.map"));
    // Nothing reads this pipe, and opening one for writing alone waits for a reader, so the
    // refusal has to come before such an open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const QString isTheImage = QStringLiteral("c'est le fichier de la Rom ouverte");
    const struct {
        const char *what;
        QString path;
        QString reason;
    } cases[] = {
        {"the image itself", rom, isTheImage},
        {"a symbolic link to it", symlink, isTheImage},
        {"a hard link to it", hardLink, isTheImage},
        {"a pipe", fifo, QStringLiteral("ce n'est pas un fichier ordinaire")},
    };
    for (const auto &[what, path, reason] : cases) {
        SCOPED_TRACE(what);
        dialogs->errors.clear();
        dialogs->mapToExport = path;
        action("MapExport1")->trigger();
        ASSERT_EQ(dialogs->errors.size(), 1);
        EXPECT_EQ(dialogs->errors[0], QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2.").arg(path, reason));
    }
    // The painted cell must still be missing from the file, the symbolic link must not have been
    // replaced by an ordinary file, and the pipe must still be a pipe.
    EXPECT_EQ(ReadFile(rom), romFile);
    EXPECT_TRUE(QFileInfo(symlink).isSymLink());
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(fifo).exists());
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->panelText(0), status);

    // Closing still asks, and saving still writes the whole image with the painted cell.
    dialogs->saveAnswers = {Dialogs::SaveAnswer::Yes};
    window->close();
    EXPECT_EQ(dialogs->saveQuestions, 1);
    EXPECT_EQ(ReadFile(rom).size(), TestRomSize);
    // With cells of 16 pixels and rows of 20, the press at (17, 16) fell on column 1 of row 1,
    // which is cell 1 * 20 + 1 = 21.
    EXPECT_EQ(quint8(ReadFile(rom)[OrJohtoMap + 21]), window->currentTile());
}

}  // namespace
