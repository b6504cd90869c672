// Every area of the region at once in the area mode, choosing one by Ctrl+press, arrow steps.
#include "tests/window/window_helpers.h"

#include "editor/area_markers.h"
#include "wording/document_texts.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QUndoStack>

using namespace zol;

namespace {

// Where the test image places area-list item k.
TMapLoc TestEntry(int item)
{
    return {quint8(item + 20), quint8(item + 40)};
}

class AreaMarkers : public MainWindowTest {
protected:
    AreaMarkers()
    {
        openRom('G');
        action("AllAreas1")->setChecked(true);
        chooseRegion(Johto);
        chooseMode(1);
    }
    ~AreaMarkers() override { action("AllAreas1")->setChecked(false); }
    void key(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window->focusWidget(), &press);
    }
    // The screen's pixel at a location's centre.
    QRgb centreOf(TMapLoc location) const
    {
        return atMap(pixelOf(location));
    }
    // The screen's pixel at a pixel of the map, which may lie just outside it.
    QRgb atMap(QPoint pixel) const { return screen().pixel(widget("MapBox1")->mapTo(widget("Form"), pixel)); }
    // The map pixel a location points at.
    QPoint pixelOf(TMapLoc location) const { return canvas()->transform().locationPixel(location); }
    QRgb dot() const { return SmallMarkerPicture().pixel(3, 3); }
    QRgb outline() const { return SmallMarkerPicture().pixel(0, 3); }
};

// The test image puts consecutive areas one unit apart, each marker covering the one before's
// centre: a centre shows its dot where no later marker follows, at a region's last area or
// before the chosen one.
TEST_F(AreaMarkers, TheRegionsAreasShowAtTheirLocationsAndTheOtherRegionsDoNot)
{
    chooseArea(11);
    for (int item : {10, 45})
        EXPECT_EQ(centreOf(TestEntry(item)), dot()) << item;
    for (int item : {46, 60})
        EXPECT_NE(centreOf(TestEntry(item)), dot()) << item;
    chooseRegion(Kanto);
    EXPECT_EQ(centreOf(TestEntry(94)), dot());
    EXPECT_NE(centreOf(TestEntry(10)), dot());
}

TEST_F(AreaMarkers, CtrlPressChoosesAndWritesNothingAPressWithoutCtrlMoves)
{
    chooseArea(3);
    const QByteArray before = document().rom().bytes();
    const QPoint at = pixelOf(TestEntry(7));
    press("MapBox1", at, Qt::LeftButton, Qt::ControlModifier);
    release("MapBox1", at);
    EXPECT_EQ(document().area(), 7);
    EXPECT_EQ(areaList()->currentIndex(), 7);
    EXPECT_EQ(document().rom().bytes(), before);
    EXPECT_FALSE(document().isModified());

    press("MapBox1", at);
    release("MapBox1", at);
    EXPECT_EQ(document().area(), 7);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().location().XPos, canvas()->transform().locationAt(at).XPos);
}

TEST_F(AreaMarkers, ArrowsStepOneUnitMergeIntoOneStepAndStopAtTheEnds)
{
    chooseArea(2);
    press("MapBox1", pixelOf(TestEntry(2)));
    release("MapBox1", pixelOf(TestEntry(2)));
    auto &history = const_cast<Document &>(document()).history();
    const int steps = history.count();
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(document().location().XPos, TestEntry(2).XPos + 2);
    EXPECT_EQ(document().location().YPos, TestEntry(2).YPos + 1);
    EXPECT_EQ(history.count(), steps + 1);
    EXPECT_EQ(history.undoText(), QStringLiteral("Déplacer Route 29"));
    history.undo();
    EXPECT_EQ(document().location().XPos, TestEntry(2).XPos);
    // Steps that bring the area back where it was leave nothing to undo.
    const bool modified = document().isModified();
    key(Qt::Key_Right);
    key(Qt::Key_Left);
    EXPECT_EQ(history.count(), steps);
    EXPECT_EQ(document().location().XPos, TestEntry(2).XPos);
    EXPECT_EQ(document().isModified(), modified);

    for (int i = 0; i < 300; ++i)
        key(Qt::Key_Left);
    EXPECT_EQ(document().location().XPos, 0);
    for (int i = 0; i < 300; ++i)
        key(Qt::Key_Down);
    EXPECT_EQ(document().location().YPos, 255);
}

TEST_F(AreaMarkers, MarkersFollowUndo)
{
    chooseArea(5);
    const QPoint at(100, 50);
    press("MapBox1", at);
    release("MapBox1", at);
    move("MapBox1", {300, 280});  // the highlight off the markers
    chooseArea(6);
    EXPECT_EQ(centreOf(canvas()->transform().locationAt(at)), dot());
    const_cast<Document &>(document()).history().undo();
    chooseArea(6);
    EXPECT_EQ(centreOf(TestEntry(5)), dot());
}

TEST_F(AreaMarkers, OverlappingMarkersStaySeparatedByTheLatersOutline)
{
    // Items 1 and 2 lie one unit apart: 2's marker covers part of 1's, with its dark outline between.
    chooseArea(3);
    const QPoint first = pixelOf(TestEntry(1)), second = pixelOf(TestEntry(2));
    ASSERT_EQ(second - first, QPoint(2, 2));
    EXPECT_EQ(atMap(first + QPoint(-1, -1)), dot());
    EXPECT_EQ(atMap(first), outline());
    EXPECT_EQ(atMap(second), dot());
    EXPECT_EQ(atMap(second + QPoint(1, 1)), dot());
}

TEST_F(AreaMarkers, AMarkerAtTheMapsCornerShowsWhole)
{
    chooseArea(5);
    press("MapBox1", {0, 0});
    release("MapBox1", {0, 0});
    move("MapBox1", {300, 280});  // the highlight off the marker
    chooseArea(6);
    EXPECT_EQ(atMap({0, 0}), dot());
    EXPECT_EQ(atMap({-3, 0}), outline());
    EXPECT_EQ(atMap({0, -3}), outline());
}

TEST_F(AreaMarkers, PointingAtAMarkerShowsItsTooltip)
{
    QWidget *map = widget("MapBox1");
    const QPoint at = pixelOf(TestEntry(10)) + QPoint(0, 1);
    QHelpEvent help(QEvent::ToolTip, at, map->mapToGlobal(at));
    QCoreApplication::sendEvent(map, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Caves Jumelles\nXPos 30, YPos 50"));
    QToolTip::hideText();
}

TEST_F(AreaMarkers, TheTooltipNamesTheAreaAndItsLocation)
{
    const AreaLocation area{10, QStringLiteral("Caves Jumelles"), 0, TestEntry(10)};
    EXPECT_EQ(MarkerToolTip(area), QStringLiteral("Caves Jumelles\nXPos 30, YPos 50"));
    const MapTransform map;
    EXPECT_EQ(MarkerNear({area}, map, map.locationPixel(area.location) + QPoint(4, 0))->item, 10);
    EXPECT_FALSE(MarkerNear({area}, map, map.locationPixel(area.location) + QPoint(4, 1)));
}

}  // namespace
