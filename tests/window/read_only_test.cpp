// An image opened read-only: shown and exported, never edited or saved.
#include "tests/window/window_helpers.h"
#include "wording/file_errors.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTest>

using namespace zol;

namespace {

// Opens a test image in read-only mode, tries the ways of editing it through the window, and
// checks that bytes, history and file stay as they were. The constructor writes the file, opens it
// and chooses Johto, so each test starts with a map on screen. expectUnchanged() compares both the
// document and the file on disk with the bytes first written.
class ReadOnlyImage : public MainWindowTest {
protected:
    ReadOnlyImage() : path(WriteFile(dir, QStringLiteral("rom.gbc"), original))
    {
        window->OpenFileAtStart(path, OpenMode::ReadOnly);
        chooseRegion(Johto);
    }
    // Nothing in the window, the document or the file changed.
    void expectUnchanged() const
    {
        EXPECT_EQ(document().rom().bytes(), original);
        EXPECT_FALSE(document().isModified());
        EXPECT_FALSE(action("Undo1")->isEnabled());
        EXPECT_FALSE(action("Redo1")->isEnabled());
        EXPECT_EQ(ReadFile(path), original);
    }

    // Must stay declared before the path: members are initialised in this order, and the path's
    // initialiser writes these bytes to the file.
    const QByteArray original = MakeTestRom('G');
    const QString path;
};

TEST_F(ReadOnlyImage, TheTitleAndTheGamePanelSaySoAndImportIsDisabled)
{
    EXPECT_TRUE(document().isReadOnly());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ZOL Town Map Editor — lecture seule"));
    EXPECT_EQ(window->panelText(1), QStringLiteral("Or, lecture seule"));
    EXPECT_TRUE(dialogs->errors.isEmpty());
    EXPECT_FALSE(action("MapImport1")->isEnabled());
    EXPECT_FALSE(action("PictureImport1")->isEnabled());
    EXPECT_TRUE(action("MapExport1")->isEnabled());
    EXPECT_TRUE(action("Save1")->isEnabled());
}

// Painting is refused; picking a tile off the map edits nothing, so it still works.
TEST_F(ReadOnlyImage, APressOnTheMapPaintsNothingAndARightPressStillPicks)
{
    // At ×2 the drag runs along row 1 from column 1 (17 / 16) to column 6 (100 / 16), so both the
    // press and the move could have painted.
    press("MapBox1", {17, 16});
    move("MapBox1", {100, 16});
    release("MapBox1", {100, 16});
    expectUnchanged();
    press("MapBox1", {40, 20}, Qt::RightButton);
    release("MapBox1", {40, 20}, Qt::RightButton);
    // The pixel (40,20) is column 2, row 1, which is cell 22.
    EXPECT_EQ(window->currentTile(), TestMapByte(Johto, 22));
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

TEST_F(ReadOnlyImage, AnAreaMovesNeitherByAPressNorByTheArrowKeys)
{
    chooseMode(1);
    chooseArea(3);
    // The location is kept before the press and the keys, as each of them could have moved it.
    const TMapLoc location = document().location();
    press("MapBox1", {200, 200});
    release("MapBox1", {200, 200});
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // The keys go straight to the map widget, so the test does not depend on which widget has
        // the focus.
        QCoreApplication::sendEvent(widget("MapBox1"), &event);
    }
    EXPECT_EQ(document().location(), location);
    EXPECT_EQ(document().area(), 3);
    expectUnchanged();
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

TEST_F(ReadOnlyImage, TheMapExportsAndSavingExplainsWhyItCannotWrite)
{
    dialogs->mapToExport = dir.filePath(QStringLiteral("johto.map"));
    action("MapExport1")->trigger();
    EXPECT_TRUE(dialogs->errors.isEmpty());
    // The exported file is the map's bytes exactly as they lie in the image, with nothing added.
    EXPECT_EQ(ReadFile(dialogs->mapToExport), original.mid(OrJohtoMap, MapBytes));

    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->errors.size(), 1);
    // The refusal is dereferenced without a check, which relies on a read-only document always
    // having one.
    EXPECT_EQ(dialogs->errors[0], FileErrorText(*document().writeRefusal()));
    EXPECT_TRUE(dialogs->errors[0].contains(path));
    EXPECT_TRUE(dialogs->errors[0].contains(QStringLiteral("lecture seule")));
    expectUnchanged();

    // With nothing modified, closing must be accepted without asking whether to save, even after
    // the refused save.
    QCloseEvent close;
    QCoreApplication::sendEvent(window.get(), &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_EQ(dialogs->saveQuestions, 0);
}

}  // namespace
