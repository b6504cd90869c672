// The rules behind the map and location editors: strokes' lines, the marker and the texts.
#include "editor/locations.h"
#include "editor/status_text.h"
#include "editor/town_map.h"
#include "wording/status_texts.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

// Cells are numbered row by row, 20 to a row, so a step of 20 goes straight down and one of 21
// goes down a diagonal. Both ends are part of the line, in the order of travel, and equal ends
// give a single cell.
TEST(CellsBetween, FollowsAStraightLineWithNoGaps)
{
    const struct {
        int from, to;
        std::vector<int> cells;
    } cases[] = {
        {21, 21, {21}},
        {0, 3, {0, 1, 2, 3}},
        {3, 0, {3, 2, 1, 0}},
        {0, 60, {0, 20, 40, 60}},
        {0, 42, {0, 21, 42}},
        {0, 23, {0, 1, 22, 23}},  // a shallow slope steps down half-way
    };
    for (const auto &[from, to, cells] : cases)
        EXPECT_EQ(CellsBetween(from, to), cells) << from << " to " << to;
}

TEST(StatusText, NamesTheCellAndItsOffsetInTheImage)
{
    // The offset is the map's position plus the cell: $91F79 + $16 = $91F8F. Block is padded to
    // two hex digits and Offset to five, and both grow when the value needs more, as in $167 and
    // $800005.
    const struct {
        int cell;
        qint32 mapPos;
        const char *text;
    } cases[] = {
        {22, OrJohtoMap, "X : 2, Y : 1, Block : $16, Offset : $91F8F"},
        {0, CristalKantoMap, "X : 0, Y : 0, Block : $00, Offset : $9217F"},
        {359, CristalJohtoMap, "X : 19, Y : 17, Block : $167, Offset : $9217D"},
        {5, 0x10, "X : 5, Y : 0, Block : $05, Offset : $00015"},
        {21, 0x7FFFF0, "X : 1, Y : 1, Block : $15, Offset : $800005"},
    };
    for (const auto &[cell, mapPos, text] : cases)
        EXPECT_EQ(CellStatusText(cell, mapPos), QString::fromUtf8(text));
}

TEST(StatusText, ASaveReportsTheMapAndAnyLocationWithATrailingSpace)
{
    // A location offset of 0 means that no location was saved, so the text names the map alone.
    EXPECT_EQ(SavedText(OrJohtoMap, 0), QStringLiteral("Correctement sauvé vers $91F79 "));
    EXPECT_EQ(SavedText(OrJohtoMap, KnownLocationEntryOffset(Version::Or, 1)), QStringLiteral("Correctement sauvé vers $91F79 et $9C031 "));
    EXPECT_EQ(SavedText(CristalJohtoMap, KnownLocationEntryOffset(Version::Cristal, 1)),
              QStringLiteral("Correctement sauvé vers $92016 et $1CA983 "));
}

TEST(Locations, TheMarkerIsAGreenDiscOnBlack)
{
    const QImage marker = MarkerPicture();
    // Stops here on a wrong size, since the loops below would read pixels outside the image.
    ASSERT_EQ(marker.size(), QSize(MarkerSize, MarkerSize));
    const int discWidths[MarkerSize] = {6, 8, 16, 16, 16, 16, 18, 20, 20, 20, 20, 20, 20, 18, 16, 16, 16, 16, 8, 6};
    for (int y = 0; y < MarkerSize; ++y)
        for (int x = 0; x < MarkerSize; ++x) {
            // The centre falls between two pixels, so distances are doubled to stay whole. In row
            // 0, of width 6, |2x - 19| < 6 holds for x from 7 to 12, which is six pixels.
            const bool inDisc = std::abs(2 * x + 1 - MarkerSize) < discWidths[y];
            ASSERT_EQ(marker.pixel(x, y), inDisc ? qRgb(42, 255, 0) : qRgb(0, 0, 0)) << x << "," << y;
        }
    EXPECT_EQ(marker.pixel(MarkerTransparentPixel), qRgb(42, 255, 0));
}

}  // namespace
