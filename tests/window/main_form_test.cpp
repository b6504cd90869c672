// The main window before and after an image is opened, the palette, saving and closing.
#include "demo/demo_rom.h"
#include "editor/area_names.h"
#include "editor/palette.h"
#include "tests/window/window_helpers.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

using namespace zol;

namespace {

using MainForm = MainWindowTest;

// One expected child of "Form". The bounds are compared with QWidget::geometry(), so they are
// relative to the parent's client area and not to the screen.
struct ControlCase {
    const char *name;
    QRect bounds;
    bool visibleAtStart;
};

// The order of the rows is part of the test: it is the stacking order, lowest control first.
// AreaGroup1 and TileGroup1 share the corner (136, 8), so they can only be shown in turn.
// StatusBar1 ends at 369 + 23 = 392, the full height of the form.
const ControlCase TopLevelControls[] = {
    {"MapBox1", {8, 72, 320, 288}, false},     {"TileBox1", {336, 72, 51, 272}, false},
    {"RegionGroup1", {8, 8, 121, 48}, false},  {"StatusBar1", {0, 369, 392, 23}, true},
    {"AreaGroup1", {136, 8, 176, 48}, false},  {"ModeGroup1", {320, 8, 67, 48}, false},
    {"TileGroup1", {136, 8, 41, 48}, false},
};

TEST_F(MainForm, StartsWithOnlyTheMenuAndStatusBar)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ZOL Town Map Editor"));
    EXPECT_EQ(widget("Form")->size(), QSize(392, 392));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    const QObjectList children = widget("Form")->children();
    // Starting at -1 also proves that each control is a direct child of "Form": indexOf() returns
    // -1 for anything else, and -1 is not greater than -1. Each row then has to come later in the
    // child list than the one before.
    int previous = -1;
    for (const auto &[name, bounds, visible] : TopLevelControls) {
        SCOPED_TRACE(name);
        QWidget *control = widget(name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), bounds);
        EXPECT_EQ(control->isVisible(), visible);
        const int order = children.indexOf(control);
        EXPECT_GT(order, previous) << "later controls are drawn over earlier ones";
        previous = order;
    }
    EXPECT_FALSE(canvas()->highlightShown());
    // The rectangle is already set while the highlight is hidden: (8, 72) is the corner of
    // MapBox1, so it covers cell 0.
    EXPECT_EQ(canvas()->highlightRect(), QRect(8, 72, 16, 16)) << "the highlight waits on the first cell";
    EXPECT_FALSE(canvas()->markerShown());
    EXPECT_FALSE(canvas()->areaMarkersShown());
    for (const char *list : {"RegionCombo1", "AreaCombo1", "AreaCombo2"}) {
        EXPECT_FALSE(widget(list)->isEnabled()) << list;
        EXPECT_EQ(control<QComboBox>(list)->currentIndex(), -1) << list;
    }
    // No mode is checked until an image is open. A successful open enables the group and checks
    // ModeItem1.
    EXPECT_FALSE(widget("ModeGroup1")->isEnabled());
    EXPECT_FALSE(control<QAbstractButton>("ModeItem1")->isChecked());
    EXPECT_FALSE(control<QAbstractButton>("ModeItem2")->isChecked());
    EXPECT_EQ(window->panelText(0), QString());
    EXPECT_EQ(window->panelText(1), QStringLiteral("Aucune Rom chargée"));
}

TEST_F(MainForm, TheMenuHoldsItsCommandsWithTheirShortcuts)
{
    const struct {
        const char *name;
        QString caption;
        QKeySequence shortcut;
        bool enabled;
    } items[] = {
        {"Open1", QStringLiteral("&Ouvrir"), QKeySequence(QStringLiteral("Ctrl+O")), true},
        {"OpenSources1", QStringLiteral("Ouvrir un &désassemblage…"), {}, true},
        {"Save1", QStringLiteral("&Sauvegarder"), QKeySequence(QStringLiteral("Ctrl+S")), false},
        {"SaveCopy1", QStringLiteral("Enregistrer une &copie sous…"), QKeySequence(QStringLiteral("Ctrl+Shift+S")), false},
        {"Spacer1", QStringLiteral(" "), {}, true},
        {"MapImport1", QStringLiteral("Importer &Worldmap"), {}, false},
        {"MapExport1", QStringLiteral("&Exporter Worldmap"), {}, false},
        {"PictureImport1", QStringLiteral("Importer une &image de la carte…"), {}, false},
        {"PatchExport1", QStringLiteral("Exporter un &patch…"), {}, false},
        {"Spacer2", QStringLiteral(" "), {}, true},
        {"Exit1", QStringLiteral("&Quitter"), QKeySequence(QStringLiteral("Alt+F4")), true},
        {"About1", QStringLiteral("A &propos"), {}, true},
    };
    QMenu *file = window->findChild<QMenu *>(QStringLiteral("File1"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QStringLiteral("&Fichier"));
    for (const auto &[name, caption, shortcut, enabled] : items) {
        SCOPED_TRACE(name);
        QAction *item = action(name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), caption);
        EXPECT_EQ(item->shortcut(), shortcut);
        EXPECT_EQ(item->isEnabled(), enabled);
        EXPECT_FALSE(item->isSeparator());
    }
    EXPECT_EQ(file->actions().indexOf(action("Spacer1")), 4);
    EXPECT_EQ(file->actions().indexOf(action("Spacer2")), 9);
    action("Spacer1")->trigger();
    EXPECT_TRUE(window->isVisible());
}

// Follows Qt's focus chain from each control to the next that accepts focus and compares it with
// the expected order. The chain lists widgets whether or not they are enabled or visible, so
// AreaCombo2 has its place in it even for an image that doesn't use it.
TEST_F(MainForm, KeyboardFocusGoesThroughTheListsThenTheModes)
{
    // The version matters: with 'A', AreaCombo1 gets Qt::NoFocus and the walk below would step
    // over it.
    openRom('G');
    const char *chain[] = {"RegionCombo1", "AreaCombo1", "AreaCombo2", "ModeItem1", "ModeItem2"};
    // Five names make four pairs, so the last start is ModeItem1, at index 3.
    for (int i = 0; i + 1 < 5; ++i) {
        QWidget *next = widget(chain[i])->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, widget(chain[i + 1])) << chain[i];
    }
}

TEST_F(MainForm, AnOpenedImageEnablesEditingAndShowsThePalette)
{
    openRom('S');
    EXPECT_EQ(game(), Version::Argent);
    EXPECT_EQ(window->panelText(1), QStringLiteral("Version Argent"));
    // A window takes one image: "Ouvrir" is switched off once an open succeeds, and stays on after
    // one that fails or is cancelled.
    EXPECT_FALSE(action("Open1")->isEnabled());
    EXPECT_TRUE(action("Save1")->isEnabled());
    // The Worldmap commands need a loaded region, and opening an image selects none. They are
    // enabled when a region is chosen.
    EXPECT_FALSE(action("MapImport1")->isEnabled());
    EXPECT_FALSE(action("MapExport1")->isEnabled());
    for (const char *shown : {"RegionGroup1", "ModeGroup1", "TileBox1", "TileGroup1", "CurrentPaint1"})
        EXPECT_TRUE(widget(shown)->isVisible()) << shown;
    // AreaGroup1 is hidden here, so isVisible() would be false for anything inside it.
    // isVisibleTo() asks whether the list would show if its group did.
    EXPECT_TRUE(widget("AreaCombo1")->isVisibleTo(widget("AreaGroup1")));
    for (const char *hidden : {"MapBox1", "AreaGroup1"})
        EXPECT_FALSE(widget(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(canvas()->markerShown());
    EXPECT_FALSE(canvas()->highlightShown());
    for (const char *enabled : {"RegionCombo1", "AreaCombo1", "ModeGroup1"})
        EXPECT_TRUE(widget(enabled)->isEnabled()) << enabled;
    EXPECT_FALSE(widget("AreaCombo2")->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>("ModeItem1")->isChecked());
    EXPECT_EQ(control<QComboBox>("RegionCombo1")->currentIndex(), -1);
    EXPECT_FALSE(document().isModified());
    // QImage compares images of different formats as unequal, so both sides are brought to RGB32
    // first. Tile 0 is the current tile right after opening.
    EXPECT_EQ(widget("CurrentPaint1")->grab().toImage().convertToFormat(QImage::Format_RGB32),
              window->tileset().tile(0).convertToFormat(QImage::Format_RGB32));
}

// A readable file that is no image takes another path than an unreadable one: it has its own
// warning, counted apart from the errors, and it changes the status text.
TEST_F(MainForm, ANonImageIsRejected)
{
    dialogs->romToOpen = WriteFile(dir, QStringLiteral("notes.gbc"), QByteArray(400, 'x'));
    action("Open1")->trigger();
    EXPECT_EQ(dialogs->invalidRomWarnings, 1);
    EXPECT_EQ(window->panelText(1), QStringLiteral("Rom non valide"));
    EXPECT_FALSE(document().hasImage());
    EXPECT_TRUE(action("Open1")->isEnabled());
    EXPECT_FALSE(widget("TileBox1")->isVisible());

    openRom('A');  // "Ouvrir" still works afterwards
    EXPECT_EQ(window->panelText(1), QStringLiteral("Version Cristal"));
}

TEST_F(MainForm, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    // The path is never created, so the read itself fails. The status keeps its starting text
    // instead of "Rom non valide", since nothing was read that could be judged.
    dialogs->romToOpen = dir.filePath(QStringLiteral("absent.gbc"));
    action("Open1")->trigger();
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors[0].contains(dialogs->romToOpen));
    EXPECT_EQ(window->panelText(1), QStringLiteral("Aucune Rom chargée"));
    EXPECT_TRUE(action("Open1")->isEnabled());
    EXPECT_FALSE(document().hasImage());
}

TEST_F(MainForm, CancellingTheOpenDialogChangesNothing)
{
    // An empty path is how the dialog interface says "cancelled". It must not be taken for a file
    // that failed to open, so no error is expected.
    dialogs->romToOpen.clear();
    action("Open1")->trigger();
    EXPECT_TRUE(dialogs->errors.isEmpty());
    EXPECT_TRUE(action("Open1")->isEnabled());
    EXPECT_EQ(window->panelText(1), QStringLiteral("Aucune Rom chargée"));
}

// The version reaches the status bar before the tileset is loaded, so a failure there leaves
// "Version Or" displayed while the editing controls stay disabled and "Ouvrir" stays available.
TEST(MainFormTileset, AMissingTilesetStopsTheOpenAfterTheVersionIsShown)
{
    QTemporaryDir dir;
    auto fake = std::make_unique<FakeDialogs>();
    // The window takes ownership of the dialogs on the next line, so the plain pointer has to be
    // fetched before the move. It stays good as long as the window lives.
    FakeDialogs *dialogs = fake.get();
    // The tileset path is given at construction. It points into a fresh temporary directory where
    // no such file exists.
    TMainForm window(std::move(fake), dir.filePath(QStringLiteral("tileset.bmp")));
    dialogs->romToOpen = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    window.findChild<QAction *>(QStringLiteral("Open1"))->trigger();

    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors[0].contains(QStringLiteral("tileset.bmp")));
    EXPECT_EQ(window.panelText(1), QStringLiteral("Version Or"));
    EXPECT_TRUE(window.findChild<QAction *>(QStringLiteral("Open1"))->isEnabled());
    EXPECT_FALSE(window.findChild<QWidget *>(QStringLiteral("RegionCombo1"))->isEnabled());
    EXPECT_FALSE(window.findChild<QAction *>(QStringLiteral("Save1"))->isEnabled());
}

// An open stopped by a missing "tileset.bmp" leaves "Ouvrir" for another image: its area list
// names that image's areas, not the names the first image stored.
TEST(MainFormTileset, TheNextImageShowsItsOwnAreaNames)
{
    QTemporaryDir dir;
    auto fake = std::make_unique<FakeDialogs>();
    FakeDialogs *dialogs = fake.get();
    const QString tileset = dir.filePath(QStringLiteral("tileset.bmp"));
    TMainForm window(std::move(fake), tileset);
    // The first image is in English, so names stored from it would differ from those expected at
    // the end.
    dialogs->romToOpen = WriteFile(dir, QStringLiteral("english.gbc"), MakeDemoRom({Version::Or, Language::English}));
    window.findChild<QAction *>(QStringLiteral("Open1"))->trigger();
    ASSERT_EQ(dialogs->errors.size(), 1);

    // The same window finds the tileset at its second attempt. QFile::copy() refuses to overwrite,
    // so this also shows that the failed open did not create the file.
    ASSERT_TRUE(QFile::copy(DefaultTilesetPath(), tileset));
    dialogs->romToOpen = WriteFile(dir, QStringLiteral("french.gbc"), MakeTestRom('G'));
    window.findChild<QAction *>(QStringLiteral("Open1"))->trigger();
    const auto *list = window.findChild<QComboBox *>(QStringLiteral("AreaCombo1"));
    QStringList shown;
    for (int item = 0; item < list->count(); ++item)
        shown.append(list->itemText(item));
    // The whole list is compared, so names added after those of the first image would fail as
    // surely as names not replaced.
    EXPECT_EQ(shown, AreaNames(Version::Or));
}

TEST_F(MainForm, PalettePressesChooseTheTileUnderThePointer)
{
    openRom('G');
    // Tiles are laid out three to a row at a pitch of 17 pixels: 16 for the tile and 1 for the
    // gap, which counts as part of the tile before it. Pixel (33, 50) is column 33 / 17 = 1 and
    // row 50 / 17 = 2, so tile 2 * 3 + 1 = 7. The last pixel, (50, 271), is column 2 of row 15, so
    // tile 47.
    const struct {
        QPoint pixel;
        int tile;
    } cases[] = {
        {{0, 0}, 0}, {{16, 0}, 0}, {{17, 0}, 1}, {{0, 17}, 3}, {{16, 16}, 0}, {{33, 50}, 7}, {{50, 271}, 47},
    };
    for (const auto &[pixel, tile] : cases) {
        // The right button chooses a tile too. The press after the loop uses the helper's default
        // button.
        press("TileBox1", pixel, Qt::RightButton);
        EXPECT_EQ(window->currentTile(), tile) << pixel.x() << "," << pixel.y();
        release("TileBox1", pixel, Qt::RightButton);
    }
    press("TileBox1", {34, 17});
    EXPECT_EQ(window->currentTile(), 5);
    const QImage preview = widget("CurrentPaint1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(preview, window->tileset().tile(5).convertToFormat(QImage::Format_RGB32));
}

// After a press the palette keeps receiving the pointer outside itself; such positions choose nothing.
TEST_F(MainForm, PositionsOutsideThePaletteChooseNothing)
{
    openRom('G');
    // Hovering first puts "$05" in the status panel, so a later position that wrongly named a
    // block would show there as well as in the current tile.
    move("TileBox1", {34, 17});
    press("TileBox1", {34, 17});  // tile 5
    move("TileBox1", {-300, 100});
    press("TileBox1", {-300, 100}, Qt::RightButton);
    release("TileBox1", {-300, 100}, Qt::RightButton);
    // The palette is 51 x 272, so this point is past both edges. Plain division would make it
    // column 3 of row 17, which is tile 54 and does not exist.
    press("TileBox1", {60, 300}, Qt::RightButton);
    EXPECT_EQ(window->currentTile(), 5);
    EXPECT_EQ(window->panelText(0), QStringLiteral("Block : $05"));
}

TEST_F(MainForm, HoveringThePaletteNamesTheBlock)
{
    openRom('G');
    move("TileBox1", {17, 0});
    EXPECT_EQ(window->panelText(0), QStringLiteral("Block : $01"));
    // The block is named in hexadecimal with two digits: tile 47 is $2F.
    move("TileBox1", {50, 271});
    EXPECT_EQ(window->panelText(0), QStringLiteral("Block : $2F"));
}

TEST_F(MainForm, ThePaletteShowsEveryTileWithTheWindowInItsGaps)
{
    openRom('G');
    const QImage shown = screen();
    const QPoint palette = widget("TileBox1")->pos();
    // The sample takes the first tile, its neighbours to the right and below, one in the middle
    // and the last, so a wrong pitch in either direction shows up.
    for (int tile : {0, 1, 3, 24, 47}) {
        const QPoint origin = palette + PaletteTileOrigin(tile);
        EXPECT_EQ(shown.copy(QRect(origin, QSize(16, 16))), window->tileset().tile(tile).convertToFormat(QImage::Format_RGB32))
            << tile;
    }
    // Two pixels left of the palette lies the bare window. The two points checked next are in the
    // gap column between tiles 0 and 1 and in the gap row between tiles 0 and 3.
    const QRgb background = shown.pixel(palette - QPoint(2, 0));
    EXPECT_EQ(shown.pixel(palette + QPoint(16, 5)), background);
    EXPECT_EQ(shown.pixel(palette + QPoint(5, 16)), background);
}

TEST_F(MainForm, TheWheelStepsThroughTheTilesAndWrapsAround)
{
    // This point lies where MapBox1 would be, but no region is chosen in this test, so the map
    // stays hidden and the form itself gets the wheel.
    const QPoint bareWindow(200, 200);
    wheel(bareWindow, true);
    EXPECT_EQ(window->currentTile(), 0) << "the wheel does nothing before an image is open";

    openRom('G');
    const QPoint overPalette = widget("TileBox1")->geometry().center();
    press("TileBox1", {34, 17});  // tile 5
    // True steps back and false steps forward, modulo the 48 tiles: ten steps back from 5 give -5,
    // which wraps to 43. The steps forward below go from 44 over 47 to 0, and one step back from 0
    // gives 47.
    for (int step = 0; step < 10; ++step)
        wheel(overPalette, true);
    EXPECT_EQ(window->currentTile(), 43);
    wheel(bareWindow, false);
    EXPECT_EQ(window->currentTile(), 44);
    for (int step = 0; step < 4; ++step)
        wheel(bareWindow, false);
    EXPECT_EQ(window->currentTile(), 0);
    wheel(bareWindow, true);
    EXPECT_EQ(window->currentTile(), 47);
}

TEST_F(MainForm, TheWheelOverOtherControlsLeavesTheTileAlone)
{
    openRom('G');
    for (const char *name : {"RegionGroup1", "ModeGroup1", "StatusBar1", "TileGroup1"}) {
        // Three pixels inside the corner is still on the control itself, in window coordinates.
        // Tile 0 is current, so a step in either direction would be seen.
        wheel(widget(name)->geometry().topLeft() + QPoint(3, 3), true);
        EXPECT_EQ(window->currentTile(), 0) << name;
    }
}

TEST_F(MainForm, ModesSwapThePaletteForTheAreaList)
{
    openRom('G');
    // The argument is the index of the mode, so 1 is ModeItem2. AreaGroup1 takes the place of
    // TileGroup1, and the marker stays hidden because no area has been chosen yet.
    chooseMode(1);
    EXPECT_TRUE(widget("AreaGroup1")->isVisible());
    EXPECT_FALSE(widget("TileBox1")->isVisible());
    EXPECT_FALSE(widget("TileGroup1")->isVisible());
    EXPECT_TRUE(widget("AreaCombo1")->isVisible());
    EXPECT_FALSE(widget("AreaCombo2")->isVisible());
    EXPECT_FALSE(canvas()->markerShown());
    chooseMode(0);
    EXPECT_FALSE(widget("AreaGroup1")->isVisible());
    EXPECT_TRUE(widget("TileBox1")->isVisible());
    EXPECT_TRUE(widget("TileGroup1")->isVisible());
}

TEST_F(MainForm, ACristalImageShowsItsOwnAreaList)
{
    openRom('A');
    chooseMode(1);
    EXPECT_TRUE(widget("AreaCombo2")->isVisible());
    EXPECT_EQ(control<QComboBox>("AreaCombo2")->count(), 96);
    // Both lists occupy the same place and the version decides which one shows. The unused list
    // also gives up keyboard focus, so that Tab does not stop on a hidden control.
    EXPECT_EQ(widget("AreaCombo2")->geometry(), widget("AreaCombo1")->geometry());
    EXPECT_EQ(widget("AreaCombo1")->focusPolicy(), Qt::NoFocus);
}

// Even with nothing changed, saving writes the whole image over whatever the file holds now,
// once the user chose to replace it.
TEST_F(MainForm, SavingWithoutChangesWritesBackTheSameBytes)
{
    const QString path = openRom('G');
    const QByteArray before = ReadFile(path);
    // The file now differs from what was opened, which makes the save ask its question. The fake
    // answers with the next entry of diskAnswers.
    WriteFile(dir, QFileInfo(path).fileName(), QByteArray(100, 'x'));
    dialogs->diskAnswers = {Dialogs::DiskAnswer::Replace};
    action("Save1")->trigger();
    // One entry means one question. Its value tells the dialog whether a reload would lose edits,
    // and there are none here.
    EXPECT_EQ(dialogs->diskQuestions, std::vector<bool>{false}) << "a reload would drop nothing";
    EXPECT_TRUE(dialogs->errors.isEmpty());
    EXPECT_EQ(ReadFile(path), before);
    // With no region loaded there is no map offset to report, so the panel stays empty.
    EXPECT_EQ(window->panelText(0), QString());
}

TEST_F(MainForm, AFailedSaveKeepsTheFileAndTheChanges)
{
    const QString path = openRom('G');
    const QByteArray before = ReadFile(path);
    chooseRegion(Johto);
    press("MapBox1", {16, 0});  // tile 0 onto cell 1, which holds 1
    release("MapBox1", {16, 0});
    // A successful save replaces this text with its own message, so finding it unchanged later
    // shows that no success was announced.
    const QString status = window->panelText(0);
    {
        // The map lies beyond 0x91F79, so 1024 bytes are far too few for the image and the write
        // fails. The braces lift the limit before the checks.
        const FileSizeLimit limit(1024);
        action("Save1")->trigger();
    }
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors[0].startsWith(QStringLiteral("Impossible d'enregistrer le fichier « %1 »").arg(path)));
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->panelText(0), status);
    // The whole file is compared: a write that stops midway must not leave a shortened image
    // behind.
    EXPECT_EQ(ReadFile(path), before);
}

class CloseQuestion : public MainWindowTest, public ::testing::WithParamInterface<Dialogs::SaveAnswer> {};

// One painted cell is enough to make closing ask. Yes saves and closes, so byte 0 of the map
// becomes 1; No closes and leaves the byte at 0; Cancel leaves both the file and the window as
// they are.
TEST_P(CloseQuestion, FollowsTheAnswer)
{
    const QString path = openRom('G');
    chooseRegion(Johto);
    press("TileBox1", {17, 0});  // tile 1 over cell 0, which holds 0
    release("TileBox1", {17, 0});
    press("MapBox1", {0, 0});
    release("MapBox1", {0, 0});
    dialogs->saveAnswers = {GetParam()};
    window->close();

    EXPECT_EQ(dialogs->saveQuestions, 1);
    const bool closed = GetParam() != Dialogs::SaveAnswer::Cancel;
    EXPECT_EQ(window->isVisible(), !closed);
    // Only a save clears the modified state. After No the window is gone, yet the document still
    // counts as changed.
    EXPECT_EQ(document().isModified(), GetParam() != Dialogs::SaveAnswer::Yes);
    EXPECT_EQ(quint8(ReadFile(path)[OrJohtoMap]), GetParam() == Dialogs::SaveAnswer::Yes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestion,
                         ::testing::Values(Dialogs::SaveAnswer::Yes, Dialogs::SaveAnswer::No,
                                           Dialogs::SaveAnswer::Cancel),
                         [](const auto &answer) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // generated name, so each answer is spelled out.
                             return std::string(answer.param == Dialogs::SaveAnswer::Yes  ? "Yes"
                                                : answer.param == Dialogs::SaveAnswer::No ? "No"
                                                                                          : "Cancel");
                         });

TEST_F(MainForm, ClosingWithoutChangesAsksNothing)
{
    openRom('G');
    action("Exit1")->trigger();
    EXPECT_EQ(dialogs->saveQuestions, 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainForm, TheAboutBoxIsANewWindowEachTime)
{
    QString caption;
    // The title is copied inside the hook, which runs for each modal dialog, so the check after
    // both runs needs no live dialog.
    dialogs->onModal = [&](QDialog &about) { caption = about.windowTitle(); };
    action("About1")->trigger();
    action("About1")->trigger();
    EXPECT_EQ(dialogs->modalRuns, 2);
    EXPECT_EQ(caption, QStringLiteral("A propos"));
}

// The real question dialog: French buttons in the order Yes, No, Cancel; Escape cancels.
TEST(SaveQuestion, OffersYesNoCancelWithYesAsDefault)
{
    QStringList buttons;
    QString defaultButton;
    // The timer has to be armed before the question is asked: the call blocks in the dialog's own
    // event loop, and that loop is what runs this function.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Sauvegarder les changements ?"));
        QList<QAbstractButton *> shown = box->buttons();
        // buttons() promises no visual order, so the buttons are sorted by x to read them from
        // left to right.
        std::sort(shown.begin(), shown.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        for (QAbstractButton *button : shown)
            buttons << button->text();
        defaultButton = box->defaultButton()->text();
        // Closing the box is also what lets the blocked call below return.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QtDialogs real;
    EXPECT_EQ(real.askSaveChanges(nullptr), Dialogs::SaveAnswer::Cancel);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Oui"), QStringLiteral("&Non"), QStringLiteral("Annuler")}));
    EXPECT_EQ(defaultButton, QStringLiteral("&Oui"));
}

// Answers each message box as it opens, in turn, with the next of the given answers.
class MessageBoxAnswers : public QObject {
public:
    explicit MessageBoxAnswers(std::deque<std::function<void(QMessageBox *)>> answers) : answers_(std::move(answers))
    {
        // The timer keeps firing inside the event loop of a modal box, so boxes that open one
        // after the other can be answered while the test is blocked in the call that shows them.
        startTimer(5);
    }

protected:
    void timerEvent(QTimerEvent *) override
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Nothing is done while no box is open, while the box already answered is still the active
        // one, or when no answers are left.
        if (!box || box == last_ || answers_.empty())
            return;
        // The box is marked and its answer removed before the answer runs, so a timer event
        // delivered during that call could not use an answer twice.
        last_ = box;
        auto answer = std::move(answers_.front());
        answers_.pop_front();
        answer(box);
    }

private:
    std::deque<std::function<void(QMessageBox *)>> answers_;
    // A QPointer turns null when its box is destroyed. With a plain pointer, a second box created
    // at the same address would be taken for the first and never answered.
    QPointer<QMessageBox> last_;
};

// The real question when the file changed on disk: Remplacer, Recharger, Annuler; Escape
// cancels, and a reload that drops unsaved changes asks once more.
TEST(DiskChangeQuestion, OffersReplaceReloadCancelAndConfirmsADroppingReload)
{
    QStringList buttons;
    // Builds an answer that checks the question, records its buttons and then clicks the one with
    // this caption, or presses Escape when the caption is empty. The caption is captured by value
    // because the answer runs long after this call.
    const auto click = [&buttons](const QString &text) {
        return [&buttons, text](QMessageBox *box) {
            EXPECT_EQ(box->text(), QStringLiteral("Le fichier a changé sur le disque depuis son ouverture."));
            // With "Annuler" as default, pressing Enter by habit neither overwrites the file nor
            // drops edits.
            EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Annuler"));
            QList<QAbstractButton *> shown = box->buttons();
            std::sort(shown.begin(), shown.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
            buttons.clear();
            for (QAbstractButton *button : shown)
                buttons << button->text();
            if (text.isEmpty())
                QTest::keyClick(box, Qt::Key_Escape);
            for (QAbstractButton *button : shown)
                if (button->text() == text)
                    button->click();
        };
    };
    // Answers the second question of the last case. It records nothing, so the buttons checked at
    // the end of that case are still those of the first question.
    const auto escape = [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); };
    const struct {
        const char *what;
        bool reloadDropsEdits;
        std::deque<std::function<void(QMessageBox *)>> answers;
        Dialogs::DiskAnswer expected;
    } cases[] = {
        {"Escape", false, {click(QString())}, Dialogs::DiskAnswer::Cancel},
        {"Remplacer", true, {click(QStringLiteral("Remplacer"))}, Dialogs::DiskAnswer::Replace},
        {"Recharger", false, {click(QStringLiteral("Recharger"))}, Dialogs::DiskAnswer::Reload},
        {"Recharger, then no", true, {click(QStringLiteral("Recharger")), escape}, Dialogs::DiskAnswer::Cancel},
    };
    for (const auto &[what, reloadDropsEdits, answers, expected] : cases) {
        SCOPED_TRACE(what);
        // Lives for one case only: its destructor stops the timer, so no answer carries over into
        // the next case.
        const MessageBoxAnswers answering(answers);
        EXPECT_EQ(QtDialogs().askFileChangedOnDisk(nullptr, reloadDropsEdits), expected);
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("Remplacer"), QStringLiteral("Recharger"), QStringLiteral("Annuler")}));
    }
}

// The real file dialogs: their titles, filters and options.
TEST(FileDialogs, CarryTheirTitlesFiltersAndOptions)
{
    const QStringList mapFilters = {QStringLiteral("Worldmap (.map) (*.map)"),
                                    QStringLiteral("Tilemap de désassemblage (*.bin)")};
    const struct {
        QString (QtDialogs::*choose)(QWidget *);
        QString title;
        QStringList filters;
        QFileDialog::AcceptMode mode;
    } cases[] = {
        {&QtDialogs::chooseRomToOpen, QStringLiteral("Ouvrir une Rom Pokémon GBC..."),
         {QStringLiteral("Roms Game Boy Color (*.gb *.gbc)")}, QFileDialog::AcceptOpen},
        {&QtDialogs::chooseMapToImport, QStringLiteral("Importer Worldmap"), mapFilters, QFileDialog::AcceptOpen},
        {&QtDialogs::chooseMapToExport, QStringLiteral("Exporter Worldmap vers..."), mapFilters, QFileDialog::AcceptSave},
    };
    for (const auto &dialog : cases) {
        SCOPED_TRACE(dialog.title.toStdString());
        CheckFileDialog([&](QtDialogs &real) { return (real.*dialog.choose)(nullptr); }, [&](QFileDialog *shown) {
            EXPECT_EQ(shown->windowTitle(), dialog.title);
            EXPECT_EQ(shown->nameFilters(), dialog.filters);
            EXPECT_TRUE(dialog.filters.first().startsWith(shown->selectedNameFilter())) << "the first is the default";
            EXPECT_TRUE(shown->testOption(QFileDialog::HideNameFilterDetails));
            EXPECT_EQ(shown->acceptMode(), dialog.mode);
            EXPECT_EQ(shown->viewMode(), QFileDialog::Detail);
            EXPECT_EQ(shown->fileMode(), QFileDialog::AnyFile) << "a typed name is not tested for existence";
            if (dialog.mode == QFileDialog::AcceptSave) {
                EXPECT_EQ(shown->defaultSuffix(), QStringLiteral("map"));
                EXPECT_TRUE(shown->testOption(QFileDialog::DontConfirmOverwrite));
                // A name typed without extension takes the chosen filter's.
                auto *types = shown->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                types->setCurrentIndex(1);
                emit types->textActivated(types->currentText());
                EXPECT_EQ(shown->defaultSuffix(), QStringLiteral("bin"));
            }
        });
    }
}

}  // namespace
