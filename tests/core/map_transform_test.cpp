// Where the map lies on a surface: cells and locations to pixels and back, at the editor's
// scale and at another one, which places everything alike.
#include "editor/area_markers.h"
#include "editor/map_transform.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

// Gathers both units in one QPoint, so a single comparison checks X and Y together.
QPoint At(TMapLoc location)
{
    return {location.XPos, location.YPos};
}

TEST(MapTransform, CellsRowByRowAndNothingOutsideTheMap)
{
    const MapTransform map;
    // Cells are 16 pixels square, 20 to a row: pixel (17, 16) is column 1 of row 1, so 1 * 20 + 1
    // = 21. The negative pixels guard the order of work: -1 / 16 truncates to 0, so a bounds check
    // made after the division would take (-1, 0) for cell 0.
    const struct {
        QPoint pixel;
        std::optional<int> cell;
    } cases[] = {
        {{0, 0}, 0},           {{15, 15}, 0},          {{16, 0}, 1},           {{17, 16}, 21},
        {{319, 0}, 19},        {{0, 287}, 340},        {{319, 287}, 359},      {{-1, 0}, std::nullopt},
        {{0, -1}, std::nullopt}, {{320, 0}, std::nullopt}, {{0, 288}, std::nullopt}, {{-16, 5}, std::nullopt},
    };
    for (const auto &[pixel, cell] : cases)
        EXPECT_EQ(map.cellAt(pixel), cell) << pixel.x() << "," << pixel.y();
    EXPECT_EQ(map.mapRect(), QRect(0, 0, 320, 288));
    EXPECT_EQ(map.cellRect(21), QRect(16, 16, 16, 16));
}

// Pixels before location (0, 0)'s pixel count toward it, as a press's division truncates, and
// a unit below 0 wraps as a byte does.
TEST(MapTransform, APressGivesTheLocationAndTheMarkerIsCentredOnIt)
{
    const QPoint mapOrigin(8, 72);  // the map's place in the window
    const MapTransform map(mapOrigin);
    // At the default scale a unit is 2 pixels and location (8, 16) lies on the map's corner: pixel
    // (100, 50) gives 100 / 2 + 8 = 58 and 50 / 2 + 16 = 41. The marker's corner is 10 pixels
    // before the location's pixel, mapOrigin included: 8 + 100 - 10 = 98. Pixel -18 gives -9 + 8 =
    // -1, stored as 255, and the marker then follows the wrapped value: (255 - 8) * 2 + 8 - 10 =
    // 492.
    const struct {
        QPoint pixel;
        QPoint location;
        QPoint marker;
    } cases[] = {
        {{100, 50}, {58, 41}, {98, 112}},       {{101, 51}, {58, 41}, {98, 112}},
        {{0, 0}, {8, 16}, {-2, 62}},            {{319, 287}, {167, 159}, {316, 348}},
        {{-17, -33}, {0, 0}, {-18, 30}},        {{-18, -34}, {255, 255}, {492, 540}},
        {{-50, 400}, {239, 216}, {460, 462}},
    };
    for (const auto &[pixel, location, marker] : cases) {
        const TMapLoc at = map.locationAt(mapOrigin + pixel);
        EXPECT_EQ(At(at), location) << pixel.x() << "," << pixel.y();
        EXPECT_EQ(map.markerRect(at), QRect(marker, QSize(MarkerSize, MarkerSize))) << pixel.x() << "," << pixel.y();
    }
    // This location's pixel is mapOrigin itself, (8, 72), so the square starts 8 pixels before it
    // and the small marker 3, which leaves the pixel in the exact middle of 7.
    EXPECT_EQ(map.locationSquare(TMapLoc{8, 16}), QRect(0, 64, 16, 16));
    EXPECT_EQ(map.smallMarkerRect(TMapLoc{8, 16}), QRect(5, 69, 7, 7));
}

TEST(MapTransform, AtAnotherScaleEveryPieceScalesAlikeMarkersIncluded)
{
    // A cell is 8 units wide, so 24 pixels here, and the map is 20 * 24 by 18 * 24.
    const MapTransform map(QPoint(5, 7), 3);
    EXPECT_EQ(map.mapRect(), QRect(5, 7, 480, 432));
    EXPECT_EQ(map.cellRect(21), QRect(29, 31, 24, 24));
    const struct {
        QPoint pixel;
        std::optional<int> cell;
    } cells[] = {
        {{5, 7}, 0},   {{28, 30}, 0},           {{29, 7}, 1},            {{5, 31}, 20},
        {{484, 438}, 359}, {{485, 7}, std::nullopt}, {{4, 7}, std::nullopt}, {{5, 439}, std::nullopt},
    };
    for (const auto &[pixel, cell] : cells)
        EXPECT_EQ(map.cellAt(pixel), cell) << pixel.x() << "," << pixel.y();

    const TMapLoc location{10, 20};
    // (10 - 8) * 3 + 5 = 11 and (20 - 16) * 3 + 7 = 19.
    const QPoint pixel = map.locationPixel(location);
    EXPECT_EQ(pixel, QPoint(11, 19));
    // A location covers a block of 3 by 3 pixels, and locationPixel gives its top left one.
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx)
            EXPECT_EQ(At(map.locationAt(pixel + QPoint(dx, dy))), QPoint(10, 20)) << dx << "," << dy;
    EXPECT_EQ(At(map.locationAt(pixel - QPoint(1, 1))), QPoint(9, 19));
    // Location (0, 0) is at (-19, -41). Two pixels left, -26 / 3 still truncates to -8, hence 0;
    // three pixels up, -51 / 3 is -17, one unit too far, hence 255.
    EXPECT_EQ(At(map.locationAt(map.locationPixel(TMapLoc{}) - QPoint(2, 3))), QPoint(0, 255));

    EXPECT_EQ(map.locationSquare(location), QRect(-1, 7, 24, 24));
    EXPECT_EQ(map.markerRect(location), QRect(-4, 4, 30, 30));
    // Seven pixels at scale 2 make 10 at scale 3, as 21 / 2 drops its half.
    EXPECT_EQ(map.smallMarkerRect(location), QRect(6, 14, 10, 10));
    const AreaLocation area{10, QStringLiteral("Caves Jumelles"), 0, location};
    // A press 6 pixels to the side still takes the marker, but not with one more pixel down: the
    // two offsets count together, not each against its own limit.
    EXPECT_EQ(MarkerNear({area}, map, pixel + QPoint(6, 0))->item, 10);
    EXPECT_FALSE(MarkerNear({area}, map, pixel + QPoint(6, 1)));
}

}  // namespace
