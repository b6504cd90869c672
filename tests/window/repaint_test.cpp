// What a pointer move over the map puts back on screen: only what changed.
#include "tests/window/window_helpers.h"

#include "editor/status_text.h"
#include "tests/paint_log.h"
#include "wording/status_texts.h"

#include <QApplication>
#include <QTest>

using namespace zol;

namespace {

// Several refreshes of any screen, offscreen ones included, with room for a busy machine.
constexpr int FrameWait = 200;

class Repaint : public MainWindowTest {
protected:
    Repaint()
    {
        openRom('G');
        chooseRegion(Johto);
        QApplication::processEvents();
    }
};

TEST_F(Repaint, ANewStatusTextRepaintsItsPanelAndNotTheBar)
{
    move("MapBox1", {40, 20});
    QTest::qWait(FrameWait);
    const PaintLog log;
    move("MapBox1", {56, 20});
    const QStringList painted = log.painted();
    EXPECT_TRUE(painted.contains(QStringLiteral("Panel0")));
    for (const char *name : {"StatusBar1", "Panel1", "Form", "MainForm"})
        EXPECT_FALSE(painted.contains(QLatin1String(name))) << name;
}

// The pointer crossing cells faster than the screen refreshes: the panel draws the first
// text at once, skips those the screen could not have shown, and draws the last within a frame.
// However long the moves take, the panel draws no more texts than frames went by, plus the first.
TEST_F(Repaint, StatusTextsFasterThanTheScreenAreDrawnOncePerFrame)
{
    move("MapBox1", {40, 20});
    QTest::qWait(FrameWait);
    const PaintLog log;
    for (int x = 56; x < 200; x += 16)  // cells 23 to 31 of row 1
        move("MapBox1", {x, 20});
    ASSERT_FALSE(log.panelTexts().isEmpty());
    EXPECT_EQ(log.panelTexts().first(), CellStatusText(23, OrJohtoMap));
    QTest::qWait(FrameWait);
    const QStringList drawn = log.panelTexts();
    EXPECT_EQ(drawn.last(), CellStatusText(31, OrJohtoMap));
    EXPECT_LE(drawn.size(), log.timerEvents("Panel0") + 1);
    QTest::qWait(FrameWait);
    EXPECT_EQ(log.panelTexts(), drawn);
}

// The map repaints the square the highlight leaves and the one it enters, and nothing else;
// in mode 2 the part of a square past the map's corner is repainted on the window beneath.
TEST_F(Repaint, TheHighlightRepaintsOnlyTheSquaresItLeavesAndEnters)
{
    move("MapBox1", {40, 20});
    QApplication::processEvents();
    {
        const PaintLog log;
        move("MapBox1", {56, 20});
        EXPECT_EQ(log.region(QStringLiteral("MapBox1")), QRegion(32, 16, 32, 16));
    }
    chooseMode(1);
    move("MapBox1", {40, 20});
    QApplication::processEvents();
    const PaintLog log;
    move("MapBox1", {0, 0});
    EXPECT_EQ(log.region(QStringLiteral("MapBox1")), QRegion(32, 12, 16, 16) + QRegion(0, 0, 8, 8));
    const QRegion beneath = log.region(QStringLiteral("Form"));
    EXPECT_FALSE(beneath.isEmpty());
    EXPECT_TRUE(QRegion(0, 64, 16, 16).contains(beneath.boundingRect()));
}

class OpeningRepaint : public MainWindowTest {};

// Texts set before the window was on screen hold back none that follow.
TEST_F(OpeningRepaint, TheVersionIsDrawnAtOnceInANewWindow)
{
    QApplication::processEvents();
    const PaintLog log;
    openRom('G');
    EXPECT_EQ(log.panelTexts("Panel1"), QStringList{QStringLiteral("Version Or")});
}

TEST_F(Repaint, PaintingWithinACellRepaintsNothing)
{
    move("MapBox1", {40, 20});
    press("MapBox1", {40, 20});
    QApplication::processEvents();
    const PaintLog log;
    for (const QPoint pixel : {QPoint(41, 21), QPoint(47, 31), QPoint(32, 16)})
        move("MapBox1", pixel);
    EXPECT_EQ(log.painted(), QStringList());
    release("MapBox1", {32, 16});
}

}  // namespace
