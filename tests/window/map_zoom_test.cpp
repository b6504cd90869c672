// The map's zoom and grid through the real window: where the pointer lands at every zoom, the
// window laid out around the map, ×2 as the window always was, and both choices remembered.
#include "editor/palette.h"
#include "editor/status_text.h"
#include "tests/window/window_helpers.h"
#include "wording/status_texts.h"

#include <QApplication>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

using namespace zol;

namespace {

// Drives the map's zoom and grid through actions, shortcuts and wheel events on a real main
// window, then reads the result back from widget geometry, panel texts and screenshots. Most tests
// open an image on Johto first, since pointer and paint checks need a map; the last one needs only
// the settings. The zoom is read from the canvas's transform, so a menu action, a shortcut and a
// wheel step are all judged by the same value. Pointer positions are in map pixels at the current
// zoom, so the same cell lies elsewhere after each change.
class MapZoom : public MainWindowTest {
protected:
    void openWithMap()
    {
        openRom('G');
        chooseRegion(Johto);
    }
    // Builds the action's object name, such as ZoomX3 for 3. The temporary Latin-1 bytes live
    // until the end of the full expression, so the pointer stays valid during the lookup.
    void zoomTo(int zoom) { action(QStringLiteral("ZoomX%1").arg(zoom).toLatin1().constData())->trigger(); }
    int zoom() const { return canvas()->transform().scale(); }
    void pressKey(QKeySequence keys)
    {
        // Shortcuts reach only an active window, so the keys wait for activation. A failed ASSERT
        // leaves this helper alone; the calling test goes on.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keySequence(window.get(), keys);
    }
    void ctrlWheelOverMap(bool towardUser)
    {
        // The event goes to the native window and not to the map widget, so Qt itself finds the
        // widget under the point, as with a real wheel.
        QWindow *handle = window->windowHandle();
        const QPoint at = widget("MapBox1")->mapTo(window.get(), QPoint(10, 10));
        // One wheel notch is 120 units, positive when the wheel turns away from the user, which
        // zooms in.
        QWheelEvent event(at, handle->mapToGlobal(at), QPoint(), QPoint(0, towardUser ? -120 : 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(handle, &event);
    }
};

TEST_F(MapZoom, EveryZoomFindsTheCellUnderThePointerAndPaintsIt)
{
    openWithMap();
    // Tile 40 becomes the current tile, so the presses on the map below have a known tile to
    // paint.
    press("TileBox1", PaletteTileOrigin(40));
    release("TileBox1", PaletteTileOrigin(40));
    for (int level = 1; level <= 4; ++level) {
        zoomTo(level);
        ASSERT_EQ(zoom(), level);
        EXPECT_EQ(widget("MapBox1")->size(), QSize(160, 144) * level);
        const int cellSize = 8 * level;
        for (int cell : {0, 21, 187, 359}) {
            const QPoint topLeft = QPoint(cell % MapColumns, cell / MapColumns) * cellSize;
            // The first and last pixels of a cell must both find it. At ×3, cell 21 is column 1,
            // row 1: its square runs from (24,24) to (47,47), and one pixel more would be the next
            // cell.
            for (const QPoint pixel : {topLeft, topLeft + QPoint(cellSize - 1, cellSize - 1)}) {
                move("MapBox1", pixel);
                EXPECT_EQ(window->panelText(0), CellStatusText(cell, OrJohtoMap))
                    << "zoom " << level << ", pixel " << pixel.x() << "," << pixel.y();
                // The highlight is given in the coordinates of the map's parent, hence the map's
                // own position added to the cell's corner.
                EXPECT_EQ(canvas()->highlightRect(), QRect(widget("MapBox1")->pos() + topLeft, QSize(cellSize, cellSize)));
            }
            press("MapBox1", topLeft);
            release("MapBox1", topLeft);
            EXPECT_EQ(document().map()[cell].tile, window->currentTile()) << "zoom " << level << ", cell " << cell;
        }
    }
}

TEST_F(MapZoom, TheWindowGrowsWithTheMapAndThePaletteAndStatusBarFollow)
{
    openWithMap();
    const QSize usual = window->size();
    for (int level = 1; level <= 4; ++level) {
        zoomTo(level);
        const QRect map = widget("MapBox1")->geometry();
        const QRect palette = widget("TileBox1")->geometry();
        const QRect bar = widget("StatusBar1")->geometry();
        const QWidget *form = widget("Form");
        EXPECT_EQ(map.topLeft(), QPoint(8, 72));
        EXPECT_GT(palette.left(), map.right()) << level;
        EXPECT_LE(palette.right(), form->width()) << level;
        EXPECT_GT(bar.top(), std::max(map.bottom(), palette.bottom())) << level;
        // QRect::bottom() is top + height - 1, so a bar flush with the form's lower edge ends at
        // height - 1.
        EXPECT_EQ(bar.bottom(), form->height() - 1) << level;
        EXPECT_EQ(bar.width(), form->width()) << level;
        // Equal minimum and maximum sizes keep the user from resizing the window; both limits have
        // to follow each zoom or the new size could not be taken.
        EXPECT_EQ(window->size(), window->minimumSize());
        EXPECT_EQ(window->size(), window->maximumSize());
        // The window is never smaller than at ×2: ×1 leaves room around the map, and only ×3 and
        // ×4 need more width.
        if (level <= 2)
            EXPECT_EQ(window->size(), usual) << level;
        else
            EXPECT_GT(window->width(), usual.width()) << level;

        // The palette still chooses where it now lies.
        const QPoint tile7 = PaletteTileOrigin(7) + QPoint(8, 8);
        press("TileBox1", tile7);
        release("TileBox1", tile7);
        EXPECT_EQ(window->currentTile(), 7) << level;
        // Going back to tile 0 keeps the next level's check for tile 7 from passing on the choice
        // made at this one.
        press("TileBox1", PaletteTileOrigin(0));
        release("TileBox1", PaletteTileOrigin(0));
    }
}

TEST_F(MapZoom, BackAtTimesTwoTheWindowIsPixelForPixelWhatItWas)
{
    openWithMap();
    // The pointer is placed before the screenshot because the highlight and the status text are
    // part of it; the same move comes again before the final comparison.
    move("MapBox1", {40, 20});
    const QImage usual = screen();
    const QSize size = window->size();
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(zoom(), 3);
    ctrlWheelOverMap(false);
    EXPECT_EQ(zoom(), 4);
    ctrlWheelOverMap(false);
    EXPECT_EQ(zoom(), 4) << "the zoom stops at ×4";
    EXPECT_EQ(window->currentTile(), 0) << "a Ctrl+wheel step zooms and leaves the current tile";
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(zoom(), 2);
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    // The first Ctrl+minus goes from ×2 to ×1 and the second must change nothing.
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(zoom(), 1);
    ctrlWheelOverMap(true);
    EXPECT_EQ(zoom(), 1) << "the zoom stops at ×1";
    ctrlWheelOverMap(false);
    EXPECT_EQ(zoom(), 2);
    move("MapBox1", {40, 20});
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(screen(), usual);
}

TEST_F(MapZoom, InTheAreaModeTheMarkerScalesWithTheMap)
{
    openWithMap();
    chooseMode(1);
    chooseArea(3);
    const QRect usual = canvas()->markerRect();
    zoomTo(4);
    const QRect zoomed = canvas()->markerRect();
    EXPECT_EQ(zoomed.size(), usual.size() * 2);
    // The location's pixel moved with the map: the same location, twice as far from the map's corner.
    EXPECT_EQ(zoomed.center() - widget("MapBox1")->pos(), (usual.center() - widget("MapBox1")->pos()) * 2 + QPoint(1, 1));
}

TEST_F(MapZoom, TheGridDrawsLinesBetweenCellsAndIsOffAtStart)
{
    openWithMap();
    EXPECT_FALSE(action("Grid1")->isChecked());
    const QImage plain = screen();
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_G));
    ASSERT_TRUE(action("Grid1")->isChecked());
    const QImage grid = screen();
    const QPoint map = widget("MapBox1")->pos();
    // Between cells 0 and 1 the line shows both its colours; inside a cell nothing changed.
    QSet<QRgb> line;
    // At ×2 a cell is 16 pixels wide, so the line lies on x = 16, the first column of cell 1. Its
    // colours vary along its length, so a whole cell's height is gathered.
    for (int y = 0; y < 16; ++y)
        line.insert(grid.pixel(map + QPoint(16, y)));
    EXPECT_TRUE(line.contains(qRgb(0, 0, 0)) && line.contains(qRgb(255, 255, 255)));
    // Cell 21 starts at (16,16); leaving out its first row and column, which carry the lines,
    // gives the 15 by 15 pixels that must stay as they were.
    EXPECT_EQ(grid.copy(QRect(map + QPoint(17, 17), QSize(15, 15))), plain.copy(QRect(map + QPoint(17, 17), QSize(15, 15))));
    EXPECT_EQ(grid.pixel(map + QPoint(0, 5)), plain.pixel(map + QPoint(0, 5))) << "no line along the map's edge";
}

TEST_F(MapZoom, TheZoomAndTheGridAreRememberedForTheNextRun)
{
    zoomTo(3);
    action("Grid1")->trigger();
    // The second window is built while the first is still open, so both choices must be stored
    // when they are made and not when the window closes.
    TMainForm next(std::make_unique<FakeDialogs>());
    EXPECT_EQ(next.findChild<MapCanvas *>(QStringLiteral("MapBox1"))->transform().scale(), 3);
    EXPECT_TRUE(next.findChild<MapCanvas *>(QStringLiteral("MapBox1"))->gridShown());
    EXPECT_TRUE(next.findChild<QAction *>(QStringLiteral("ZoomX3"))->isChecked());
    EXPECT_EQ(next.size(), window->size());
}

}  // namespace
