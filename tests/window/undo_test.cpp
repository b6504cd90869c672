// The edit history: undoing and redoing strokes, location moves and imports, and what is left to save.
#include "editor/palette.h"
#include "editor/translations.h"
#include "tests/paint_log.h"
#include "tests/window/window_helpers.h"

#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace zol;

namespace {

// The map's place on the form, used to cut it out of a picture of the whole form. It must follow
// the layout: a map pixel (100, 50) is (108, 122) on the form.
const QRect MapOnForm(QPoint(8, 72), MapPixelSize);

// Reads a location entry as two bytes, x then y. The casts to quint8 keep bytes above 127 from
// turning negative where char is signed. The byte after offset must exist too.
QPoint EntryIn(const QByteArray &image, qint32 offset)
{
    return {quint8(image[offset]), quint8(image[offset + 1])};
}

class UndoRedo : public MainWindowTest {
protected:
    QString openWithMap(char version = 'G')
    {
        const QString path = openRom(version);
        chooseRegion(Johto);
        return path;
    }
    void chooseTile(int tile)
    {
        const QPoint centre = PaletteTileOrigin(tile) + QPoint(8, 8);
        press("TileBox1", centre);
        release("TileBox1", centre);
    }
    // One stroke from press to release, through each pixel in turn.
    void stroke(std::initializer_list<QPoint> pixels)
    {
        press("MapBox1", *pixels.begin());
        for (const QPoint pixel : pixels)
            move("MapBox1", pixel);
        release("MapBox1", *(pixels.end() - 1));
    }
    void click(QPoint pixel) { stroke({pixel}); }
    void importFrom(const QByteArray &bytes)
    {
        dialogs->mapToImport = WriteFile(dir, QStringLiteral("import.map"), bytes);
        action("MapImport1")->trigger();
    }
    void undo() { action("Undo1")->trigger(); }
    void redo() { action("Redo1")->trigger(); }
    bool canUndo() const { return action("Undo1")->isEnabled(); }
    bool canRedo() const { return action("Redo1")->isEnabled(); }
    // The items' texts as shown, without their mnemonic.
    std::string undoText() const { return action("Undo1")->text().remove(QLatin1Char('&')).toStdString(); }
    std::string redoText() const { return action("Redo1")->text().remove(QLatin1Char('&')).toStdString(); }
    QImage shownMap() const { return screen().copy(MapOnForm); }
    QPoint entryInImage(qint32 offset) const { return EntryIn(document().rom().bytes(), offset); }
    QPoint marker() const { return canvas()->markerRect().topLeft(); }
};

// ---- The menu ----

TEST_F(UndoRedo, TheEditionAndAffichageMenusSitBetweenFichierAndAPropos)
{
    const QList<QAction *> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 5);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&Fichier"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Edition"));
    EXPECT_EQ(bar[2]->text(), QStringLiteral("&Affichage"));
    // "Aide" comes just before "A propos".
    EXPECT_EQ(bar[3]->text(), QStringLiteral("A&ide"));
    EXPECT_EQ(bar[4], action("About1"));
    // Undo and redo first; the edits with an item of their own follow.
    EXPECT_EQ(bar[1]->menu()->actions().mid(0, 2), (QList<QAction *>{action("Undo1"), action("Redo1")}));
    EXPECT_TRUE(bar[1]->menu()->actions().contains(action("RenameArea1")));

    EXPECT_EQ(action("Undo1")->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    EXPECT_EQ(action("Redo1")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(canRedo());
    EXPECT_EQ(undoText(), "Annuler");
    EXPECT_EQ(redoText(), "Rétablir");
}

// Alt and a letter must reach every item, and one item only: each item of the menu bar and of
// its menus has a mnemonic, which no other item of its menu shares, in any language. The blank
// rows of "Fichier" name nothing.
TEST_F(UndoRedo, EveryItemHasAMnemonicOfItsOwn)
{
    openWithMap();
    for (const zol::UiLanguage language : {zol::UiLanguage::French, zol::UiLanguage::English}) {
        const InLanguage speaking(language);
        QList<QList<QAction *>> menus{window->menuBar()->actions()};
        for (qsizetype at = 0; at < menus.size(); ++at) {
            QMap<QChar, QString> taken;
            for (QAction *item : menus[at]) {
                if (item->menu())
                    menus.append(item->menu()->actions());
                const QString text = item->text();
                if (item->isSeparator() || text.trimmed().isEmpty())
                    continue;
                const qsizetype mark = text.indexOf(QLatin1Char('&'));
                EXPECT_TRUE(mark >= 0 && mark + 1 < text.size()) << text.toStdString() << " has no mnemonic";
                if (mark < 0 || mark + 1 >= text.size())
                    continue;
                const QChar letter = text[mark + 1].toLower();
                EXPECT_FALSE(taken.contains(letter)) << text.toStdString() << " and " << taken.value(letter).toStdString();
                taken.insert(letter, text);
            }
        }
    }
}

// Makes one step of each kind, painting, then importing, then moving, so that each name shows in
// turn at the top of the history.
TEST_F(UndoRedo, TheItemsNameTheStepAndFollowWhatIsLeftToUndoAndRedo)
{
    openWithMap();
    chooseTile(40);
    click({0, 0});
    importFrom(QByteArray(MapBytes, char(3)));
    chooseMode(1);
    chooseArea(2);
    click({100, 50});

    EXPECT_EQ(undoText(), "Annuler Déplacer Route 29");
    EXPECT_FALSE(canRedo());
    undo();
    EXPECT_EQ(undoText(), "Annuler Importer Worldmap");
    EXPECT_EQ(redoText(), "Rétablir Déplacer Route 29");
    undo();
    EXPECT_EQ(undoText(), "Annuler Peindre");
    undo();
    EXPECT_FALSE(canUndo());
    EXPECT_EQ(undoText(), "Annuler");
    EXPECT_EQ(redoText(), "Rétablir Peindre");
    // Three steps were undone, so the third redo uses up the last of them and the item loses its
    // step name.
    redo();
    redo();
    redo();
    EXPECT_FALSE(canRedo());
    EXPECT_EQ(redoText(), "Rétablir");
    EXPECT_TRUE(canUndo());
}

TEST_F(UndoRedo, TheShortcutsUndoAndRedo)
{
    openWithMap();
    chooseTile(40);
    const MapCells before = document().map();
    click({0, 0});
    const MapCells painted = document().map();
    // Qt gives shortcuts to the active window, so the keys would do nothing before the activation
    // has arrived.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document().map(), before);
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(document().map(), painted);
    // Undone once more so that the second redo shortcut has a step to bring back.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(document().map(), painted);
}

// ---- Steps ----

TEST_F(UndoRedo, AWholeStrokeIsOneStepThatUndoRestoresAndRedoReapplies)
{
    openWithMap();
    chooseTile(40);
    const MapCells before = document().map();
    move("MapBox1", {200, 100});  // the highlight, where the stroke leaves it
    const QImage shownBefore = shownMap();
    // With 16-pixel cells, this runs along row 2 from column 0 to column 12, then down to row 6.
    // Its moves must still make a single step.
    stroke({{1, 40}, {100, 40}, {200, 40}, {200, 100}});
    const MapCells painted = document().map();
    const QImage shownPainted = shownMap();
    // Had the stroke changed nothing, the comparisons below would prove nothing.
    ASSERT_NE(painted, before);

    undo();
    EXPECT_EQ(document().map(), before);
    EXPECT_EQ(shownMap(), shownBefore);
    EXPECT_FALSE(canUndo()) << "the whole stroke was one step";

    redo();
    EXPECT_EQ(document().map(), painted);
    EXPECT_EQ(shownMap(), shownPainted);
}

TEST_F(UndoRedo, OnlyChangesAreSteps)
{
    openWithMap();
    chooseTile(0);
    click({0, 0});  // cell 0 already holds tile 0
    press("MapBox1", {0, 0}, Qt::RightButton);  // picking
    release("MapBox1", {0, 0}, Qt::RightButton);
    wheel({100, 200}, true);
    chooseMode(1);
    chooseArea(4);
    move("MapBox1", {50, 50});
    chooseMode(0);
    // One check covers everything above: any action that had wrongly recorded a step would leave
    // undo enabled.
    EXPECT_FALSE(canUndo());
}

TEST_F(UndoRedo, UndoRedrawsOnlyTheCellsItChanges)
{
    openWithMap();
    chooseTile(40);
    stroke({{8, 8}, {40, 8}});  // cells 0 to 2
    // Lets the stroke's own pending paints finish before the log starts, or they would count as
    // the undo's.
    QApplication::processEvents();
    const PaintLog log;
    undo();
    const QRegion painted = log.region(QStringLiteral("MapBox1"));
    // An undo that painted nothing would otherwise pass the bounds check below.
    EXPECT_FALSE(painted.isEmpty());
    // Three cells of 16 pixels make 48 by 16.
    EXPECT_TRUE(QRegion(0, 0, 48, 16).contains(painted.boundingRect())) << "painted again: "
        << painted.boundingRect().width() << "x" << painted.boundingRect().height();
}

TEST_F(UndoRedo, UndoingAMoveRestoresTheEntryAndTheMarkerAndReselectsTheArea)
{
    const QString path = openWithMap();
    chooseMode(1);
    chooseArea(2);
    const QPoint before = entryInImage(KnownLocationEntryOffset(Version::Or, 2));
    const QPoint markerBefore = marker();
    click({100, 50});
    // The numbers fit half the map pixel plus (8, 16): 100 / 2 + 8 = 58 and 50 / 2 + 16 = 41.
    ASSERT_EQ(entryInImage(KnownLocationEntryOffset(Version::Or, 2)), QPoint(58, 41));
    // Another area is selected so that the undo has to bring area 2 back by itself.
    chooseArea(5);

    undo();
    EXPECT_EQ(entryInImage(KnownLocationEntryOffset(Version::Or, 2)), before);
    EXPECT_EQ(areaList()->currentIndex(), 2);
    EXPECT_EQ(document().locPos(), KnownLocationEntryOffset(Version::Or, 2));
    EXPECT_EQ(QPoint(document().location().XPos, document().location().YPos), before);
    EXPECT_EQ(marker(), markerBefore);
    EXPECT_TRUE(canvas()->markerShown());

    redo();
    EXPECT_EQ(entryInImage(KnownLocationEntryOffset(Version::Or, 2)), QPoint(58, 41));
    // The click is (108, 122) on the form, and the marker's corner is expected 10 pixels to its
    // left and above.
    EXPECT_EQ(marker(), QPoint(98, 112));

    // A move can be undone from the other mode too: the entry changes back although no marker
    // shows it.
    chooseMode(0);
    undo();
    EXPECT_EQ(entryInImage(KnownLocationEntryOffset(Version::Or, 2)), before);
    EXPECT_FALSE(canvas()->markerShown()) << "the map editor mode shows no marker";
    action("Save1")->trigger();
    EXPECT_EQ(EntryIn(ReadFile(path), KnownLocationEntryOffset(Version::Or, 2)), before);
}

TEST_F(UndoRedo, UndoingAnImportGivesBackTheMapAsItWas)
{
    openWithMap();
    chooseTile(40);
    click({0, 0});
    const MapCells before = document().map();
    const QImage shownBefore = shownMap();
    importFrom(QByteArray(MapBytes, char(7)));
    // Makes sure the import took effect, so that the undo has something to give back.
    ASSERT_EQ(document().map()[100].tile, 7);

    undo();
    EXPECT_EQ(document().map(), before);
    EXPECT_EQ(shownMap(), shownBefore);
    redo();
    MapCells imported;
    imported.fill(MapCell{7});
    EXPECT_EQ(document().map(), imported);
}

// ---- The history's life ----

TEST_F(UndoRedo, LoadingARegionClearsItButSavingDoesNot)
{
    openWithMap();
    chooseTile(40);
    click({0, 0});
    action("Save1")->trigger();
    EXPECT_TRUE(canUndo());

    // Painting and undoing leaves a step to redo, so the check that the load clears the redo side
    // has something to clear.
    click({16, 0});
    undo();
    // With no answer queued the fake replies Cancel, which would keep the old region should the
    // window ask.
    dialogs->saveAnswers = {Dialogs::SaveAnswer::No};
    chooseRegion(Kanto);
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(canRedo());
    EXPECT_EQ(document().map()[0].tile, TestMapByte(Kanto, 0));
}

TEST_F(UndoRedo, UndoingBackToTheSavedStateLeavesNothingToSave)
{
    openWithMap();
    chooseTile(40);
    click({0, 0});
    undo();
    EXPECT_FALSE(document().isModified()) << "back to the opened file";
    redo();
    EXPECT_TRUE(document().isModified());

    action("Save1")->trigger();
    click({16, 0});
    EXPECT_TRUE(document().isModified());
    undo();
    EXPECT_FALSE(document().isModified()) << "back to the saved file";
    // Goes one step behind the save: the file now holds a stroke that the map lacks, which counts
    // as a change.
    undo();
    EXPECT_TRUE(document().isModified());
    redo();
    EXPECT_FALSE(document().isModified());

    // Without queued answers a question would get Cancel, so closing succeeds here because nothing
    // is asked.
    dialogs->saveAnswers.clear();
    window->close();
    EXPECT_EQ(dialogs->saveQuestions, 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(UndoRedo, ANewStepAfterUndoingPastTheSaveNeverLeadsBackToIt)
{
    openWithMap();
    chooseTile(40);
    click({0, 0});
    action("Save1")->trigger();
    undo();
    chooseTile(41);
    click({16, 0});  // the saved stroke can no longer be redone
    // Neither end of the history matches the file now. The file has tile 40 in cell 0; the map has
    // the opened cell 0, and a redo would bring tile 41 to cell 1.
    undo();
    EXPECT_TRUE(document().isModified()) << "the file still holds the undone stroke";
}

// A location move reaches the image at once and stays across a region load: undoing a later
// stroke may not hide that the file lacks it.
// In an English window every step is named in English; a switch of language names the steps
// already taken again, those to undo and those to redo.
TEST_F(UndoRedo, TheStepsAreNamedInTheWindowsLanguageAndFollowASwitch)
{
    const InLanguage english(UiLanguage::English);
    openWithMap();
    chooseTile(40);
    click({0, 0});
    action("ToolFill1")->trigger();
    chooseTile(41);
    click({40, 40});
    importFrom(QByteArray(MapBytes, char(3)));
    EXPECT_EQ(undoText(), "Undo Import Worldmap");
    undo();
    EXPECT_EQ(undoText(), "Undo Fill");
    EXPECT_EQ(redoText(), "Redo Import Worldmap");
    undo();
    EXPECT_EQ(undoText(), "Undo Paint");
    EXPECT_EQ(redoText(), "Redo Fill");

    action("French1")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(undoText(), "Annuler Peindre");
    EXPECT_EQ(redoText(), "Rétablir Remplir");
    redo();
    EXPECT_EQ(redoText(), "Rétablir Importer Worldmap") << "a step further on, named again too";
    action("English1")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(undoText(), "Undo Fill");
}

// A location move reaches the image at once and stays across a region load: undoing a later
// stroke may not hide that the file lacks it.
TEST_F(UndoRedo, AMoveKeptAcrossARegionLoadStaysToBeSaved)
{
    const QString path = openWithMap();
    chooseMode(1);
    chooseArea(2);
    click({100, 50});
    dialogs->saveAnswers = {Dialogs::SaveAnswer::No};
    chooseRegion(Kanto);
    // "Non" gave up the map's changes, but the moved entry is in the image and not yet in the
    // file.
    ASSERT_TRUE(document().isModified());

    chooseMode(0);
    chooseTile(40);
    click({0, 0});
    undo();
    EXPECT_TRUE(document().isModified());

    dialogs->saveAnswers = {Dialogs::SaveAnswer::Yes};
    window->close();
    // One question came at the region change and one at the close.
    EXPECT_EQ(dialogs->saveQuestions, 2);
    EXPECT_EQ(EntryIn(ReadFile(path), KnownLocationEntryOffset(Version::Or, 2)), QPoint(58, 41));
}

// "Non" drops the strokes of the region left, and their steps; the moves stay in the image, and
// their steps stay in the history.
TEST_F(UndoRedo, AMoveKeptAfterNonCanStillBeUndone)
{
    const QString path = openWithMap();
    const QByteArray opened = ReadFile(path);
    chooseMode(1);
    chooseArea(2);
    click({100, 50});
    chooseMode(0);
    chooseTile(40);
    click({0, 0});
    dialogs->saveAnswers = {Dialogs::SaveAnswer::No};
    chooseRegion(Kanto);
    ASSERT_EQ(entryInImage(KnownLocationEntryOffset(Version::Or, 2)), QPoint(58, 41));

    // The stroke was the newest step, yet the older move is now on top: the load took out the
    // strokes and kept the move.
    EXPECT_EQ(undoText(), "Annuler Déplacer Route 29");
    undo();
    // Compares the whole image, so neither the undone move nor the dropped stroke may leave a byte
    // behind.
    EXPECT_EQ(document().rom().bytes(), opened);
    EXPECT_FALSE(document().isModified()) << "back to the opened file";
    EXPECT_FALSE(canUndo());
    redo();
    EXPECT_EQ(entryInImage(KnownLocationEntryOffset(Version::Or, 2)), QPoint(58, 41));
    EXPECT_TRUE(document().isModified());
}

TEST_F(UndoRedo, AStrokeAfterARegionLoadWithNothingToSaveCanBeUndoneToNothingToSave)
{
    openWithMap();
    // Nothing was unsaved at this load, so the start of the new history must count as saved,
    // unlike after a kept move.
    chooseRegion(Kanto);
    chooseTile(40);
    click({0, 0});
    undo();
    EXPECT_FALSE(document().isModified());
}

}  // namespace
