// The Crystal hack with three regions in the window: its regions, its flipped cells drawn as
// the game draws them, and the cells the game covers.
#include "tests/window/window_helpers.h"

#include "demo/demo_rom.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

using namespace zol;

namespace {

// Opens the polished demo image in the fixture's constructor, then reads regions, cell pictures
// and tooltips back from the window. Cells are named by column and row and turned into an index
// with MapColumns before the canvas's transform gives their rectangle. Pictures and tooltips
// belong to the region shown at that moment, so each test chooses its region before asking for
// them.
constexpr int Orange = 2;

class PolishedHack : public MainWindowTest {
protected:
    PolishedHack()
    {
        DemoOptions options{Version::Cristal, Language::English};
        options.polished = true;
        dialogs->romToOpen = WriteFile(dir, QStringLiteral("polished.gbc"), MakeDemoRom(options));
        action("Open1")->trigger();
    }
    QImage cellPicture(int column, int row) const
    {
        // Cells are numbered row by row: with 20 columns, column 3 of row 7 is cell 143.
        const QRect rect = canvas()->transform().cellRect(row * MapColumns + column);
        // Converting to one format without alpha lets two pictures be compared by colour alone.
        return widget("MapBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(rect);
    }
    // The tooltip the map shows with the pointer at the centre of a cell; empty for none.
    QString tooltipAt(int column, int row)
    {
        // A hidden tooltip lingers while it fades.
        QToolTip::hideText();
        // A tooltip still fading from the last cell would be taken for this cell's answer.
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            ADD_FAILURE() << "the previous tooltip stays";
        const QPoint at = canvas()->transform().cellRect(row * MapColumns + column).center();
        // The help event is sent directly, which spares the hover delay and the need for a real
        // pointer.
        QHelpEvent help(QEvent::ToolTip, at, widget("MapBox1")->mapToGlobal(at));
        QCoreApplication::sendEvent(widget("MapBox1"), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(PolishedHack, TheRegionListShowsItsThreeRegionsAndTheFlipItemsShow)
{
    // GoogleTest allows no ASSERT in a constructor, so whether the image opened is checked here,
    // with the refusal's detail as the message.
    ASSERT_TRUE(document().hasImage()) << dialogs->invalidRomDetail.toStdString();
    auto *regions = control<QComboBox>("RegionCombo1");
    QStringList names;
    for (int item = 0; item < regions->count(); ++item)
        names << regions->itemText(item);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Johto"), QStringLiteral("Kanto"), QStringLiteral("Îles Orange")}));
    chooseRegion(Orange);
    EXPECT_EQ(document().region(), Orange);
    EXPECT_TRUE(action("FlipX1")->isVisible());
    EXPECT_TRUE(action("FlipY1")->isVisible());
}

// The demo's Orange Islands are Kanto's map mirrored, each cell flipped across.
TEST_F(PolishedHack, FlippedCellsAreDrawnMirrored)
{
    chooseRegion(Kanto);
    const QPoint cells[] = {{0, 0}, {3, 7}, {12, 16}, {6, 13}};
    // Kanto's pictures are taken before the region changes, since the map widget shows one region
    // at a time.
    std::vector<QImage> kanto;
    for (const QPoint cell : cells)
        kanto.push_back(cellPicture(cell.x(), cell.y()));
    chooseRegion(Orange);
    for (size_t at = 0; at < std::size(cells); ++at) {
        const QPoint cell = cells[at];
        // Column c is mirrored to 19 - c in the same row: (3,7) in Kanto is compared with (16,7)
        // here.
        EXPECT_TRUE(document().map()[cell.y() * MapColumns + MapColumns - 1 - cell.x()].flipX);
        EXPECT_EQ(cellPicture(MapColumns - 1 - cell.x(), cell.y()), kanto[at].mirrored(true, false))
            << cell.x() << "," << cell.y();
    }
}

TEST_F(PolishedHack, TheOrangeCellsTheGameCoversSaySoInTheirTooltip)
{
    const QString covered =
        QStringLiteral("Le jeu couvre cette case par la tile $0A tant que Faraway Island n'a pas été visitée.");
    // Covered cells are mixed with close neighbours that are not, such as (5,12) and (6,12), to
    // hold the edges of the covered area. The Kanto row has the same cell as the first Orange one
    // and shows that the region counts too.
    const struct {
        int region, column, row;
        bool covered;
    } cases[] = {{Kanto, 1, 12, false}, {Orange, 1, 12, true},  {Orange, 5, 12, true},  {Orange, 5, 13, true},
                 {Orange, 3, 15, true}, {Orange, 5, 16, true},  {Orange, 6, 12, false}, {Orange, 4, 14, false},
                 {Orange, 1, 13, false}};
    for (const auto &c : cases) {
        chooseRegion(c.region);
        EXPECT_EQ(tooltipAt(c.column, c.row), c.covered ? covered : QString())
            << c.region << ": " << c.column << "," << c.row;
    }
    // The tooltip belongs to the application and not to this window, so it is hidden before the
    // next test.
    QToolTip::hideText();
}

}  // namespace
