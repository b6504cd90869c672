// Moving area locations in mode 2: choosing an area, pressing on the map, the marker, saving.
#include "tests/window/window_helpers.h"
#include "wording/game_texts.h"

#include <string>

using namespace zol;

namespace {

// An area's location as (XPos, YPos).
QPoint At(TMapLoc location)
{
    return {location.XPos, location.YPos};
}

// Reads x from the first byte and y from the second. The casts matter where char is signed: a
// stored 167 would otherwise come back as -89.
QPoint EntryIn(const QByteArray &image, qint32 offset)
{
    return {quint8(image[offset]), quint8(image[offset + 1])};
}

// Where the test image places area-list item k.
QPoint TestEntry(int item)
{
    return {item + 20, item + 40};
}

// "Or", "Argent" or "Cristal", naming the cases of a table.
std::string VersionName(char versionByte)
{
    // Keeps what follows the first space, so "Version Cristal" becomes "Cristal". The result is
    // used in test names, where GoogleTest accepts no spaces. The version byte must be a known
    // one, since the optional is dereferenced unchecked.
    return GameText(*VersionFromByte(quint8(versionByte))).section(QLatin1Char(' '), 1).toStdString();
}

// Whether a pixel of the marker, from its top-left corner, lies in its see-through disc.
bool InDisc(QPoint pixel)
{
    const int discWidths[20] = {6, 8, 16, 16, 16, 16, 18, 20, 20, 20, 20, 20, 20, 18, 16, 16, 16, 16, 8, 6};
    // Doubling the coordinate puts the centre between columns 9 and 10 without fractions. In row
    // 0, of width 6, |2x - 19| < 6 holds for x from 7 to 12, which is six pixels. The row must lie
    // between 0 and 19, the bounds of the array.
    return std::abs(2 * pixel.x() + 1 - 20) < discWidths[pixel.y()];
}

// Gives the marker's top-left corner in window pixels, with the map's corner at (8, 72). Location
// (58, 41) stands for map pixel (100, 50), so window pixel (108, 122); the marker is 20 pixels
// wide and centred there, which gives (98, 112).
QPoint MarkerFor(QPoint location)
{
    return MapTransform(QPoint(8, 72)).markerRect(TMapLoc{quint8(location.x()), quint8(location.y())}).topLeft();
}

class LocationEditor : public MainWindowTest {
protected:
    // Opens a test image with its Johto map loaded, in mode 2.
    QString openInMode2(char version = 'G')
    {
        const QString path = openRom(version);
        chooseRegion(Johto);
        // Modes count from 0 here, so 1 selects mode 2 and 0 the map editor.
        chooseMode(1);
        return path;
    }
    void click(QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        press("MapBox1", pixel, button);
        release("MapBox1", pixel, button);
    }
    // Reads the image held in memory, which takes a move at once. Tests that need the saved state
    // use EntryIn on the file's bytes instead.
    QPoint entryInImage(qint32 offset) const { return EntryIn(document().rom().bytes(), offset); }
    QPoint marker() const { return canvas()->markerRect().topLeft(); }
    bool markerShown() const { return canvas()->markerShown(); }
};

// ---- Choosing an area ----

struct ChoiceCase {
    char version;
    int item;
    // Offset of the item's entry, written out so that the lookup is checked against fixed numbers.
    // Entries are 4 bytes apart: in the 'G' image item 0 is at 0x9C02D and item 1 at 0x9C031, and
    // in the 'S' image item 94 is at 0x9C02D + 376 = 0x9C1A5.
    qint32 entry;
};

class ChoosingAnArea : public LocationEditor, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoosingAnArea, ReadsItsEntryAndPlacesTheMarkerEvenWithoutAMap)
{
    const auto [version, item, entry] = GetParam();
    // No region is chosen, so no map is loaded; the entry must be read from the image alone.
    openRom(version);
    chooseMode(1);
    const QString status = window->panelText(0);
    chooseArea(item);

    EXPECT_EQ(document().locPos(), entry);
    EXPECT_EQ(At(document().location()), TestEntry(item));
    EXPECT_TRUE(markerShown());
    EXPECT_EQ(marker(), MarkerFor(TestEntry(item)));
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(window->panelText(0), status);
}

INSTANTIATE_TEST_SUITE_P(Items, ChoosingAnArea,
                         ::testing::Values(ChoiceCase{'G', 1, 0x9C031}, ChoiceCase{'G', 0, 0x9C02D},
                                           ChoiceCase{'S', 94, 0x9C1A5}, ChoiceCase{'A', 1, 0x1CA983}, ChoiceCase{'A', 0, 0x1CA97F},
                                           ChoiceCase{'A', 29, 0x1CA9F3}, ChoiceCase{'A', 95, 0x1CAAFB}),
                         [](const auto &info) {
                             return VersionName(info.param.version) + "Item" + std::to_string(info.param.item);
                         });

TEST_F(LocationEditor, ACristalImageUsesOnlyItsOwnAreaList)
{
    openInMode2('A');
    auto *cristal = control<QComboBox>("AreaCombo2");
    ASSERT_EQ(cristal->count(), 96);
    EXPECT_EQ(cristal->itemText(29), QStringLiteral("Tour de Combat"));
    chooseArea(29);
    EXPECT_EQ(document().locPos(), KnownLocationEntryOffset(Version::Cristal, 29));
    // The other list must stay without a selection and out of the keyboard's reach while a Cristal
    // image is open.
    EXPECT_EQ(control<QComboBox>("AreaCombo1")->currentIndex(), -1);
    EXPECT_EQ(widget("AreaCombo1")->focusPolicy(), Qt::NoFocus);
}

// ---- Pressing on the map ----

TEST_F(LocationEditor, APressMovesTheChosenAreaThere)
{
    const QString path = openInMode2();
    const QByteArray file = ReadFile(path);
    const MapCells map = document().map();
    chooseArea(1);
    // The cases run in order on one document, so a press that moves nothing must show the previous
    // case's location. A pixel becomes ((x + 16) / 2, (y + 32) / 2), rounded down: (100, 50) and
    // (101, 51) both give (58, 41), and the last map pixel (319, 287) gives (167, 159).
    const struct {
        Qt::MouseButton button;
        QPoint pixel;
        QPoint location;
        QPoint marker;
    } cases[] = {
        {Qt::LeftButton, {100, 50}, {58, 41}, {98, 112}},   {Qt::RightButton, {101, 51}, {58, 41}, {98, 112}},
        {Qt::LeftButton, {106, 56}, {61, 44}, {104, 118}},  // inside the marker
        {Qt::MiddleButton, {0, 0}, {8, 16}, {-2, 62}},
        {Qt::LeftButton, {-5, -5}, {8, 16}, {-2, 62}},  // on the marker, past the map: nothing moves
        {Qt::LeftButton, {319, 287}, {167, 159}, {316, 348}},
        {Qt::LeftButton, {320, 10}, {167, 159}, {316, 348}},  // off the map: nothing moves
    };
    for (const auto &[button, pixel, location, place] : cases) {
        SCOPED_TRACE(testing::Message() << pixel.x() << "," << pixel.y());
        click(pixel, button);
        EXPECT_EQ(At(document().location()), location);
        EXPECT_EQ(entryInImage(KnownLocationEntryOffset(Version::Or, 1)), location);
        EXPECT_EQ(marker(), place);
        EXPECT_TRUE(markerShown());
    }
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().map(), map);
    EXPECT_EQ(ReadFile(path), file) << "the file gets the location only on saving";
}

// In this mode the highlight is centred on the pointer and the marker may lie under it;
// moves reach the map through both.
TEST_F(LocationEditor, MovingNamesTheCellAndMovesTheHighlightThroughTheMarker)
{
    openInMode2('G');
    chooseArea(1);  // its marker covers map pixels 16 to 35, 40 to 59
    // Cells are 16 pixels wide, 20 to a row. Pixel (40, 20) is in column 2, row 1, so cell 22 or
    // $16, at $91F79 + $16 = $91F8F. The highlight's corner is the pointer less 8, plus the map's
    // corner (8, 72), which gives (40, 84). The last step shows an odd x of 33 rounded down to 32.
    // The last three pointers lie on the marker.
    const struct {
        QPoint pixel;
        const char *status;
        QPoint hilight;
    } steps[] = {
        {{40, 20}, "X : 2, Y : 1, Block : $16, Offset : $91F8F", {40, 84}},
        {{46, 26}, "X : 2, Y : 1, Block : $16, Offset : $91F8F", {46, 90}},
        {{50, 20}, "X : 3, Y : 1, Block : $17, Offset : $91F90", {50, 84}},
        {{26, 50}, "X : 1, Y : 3, Block : $3D, Offset : $91FB6", {26, 114}},
        {{30, 56}, "X : 1, Y : 3, Block : $3D, Offset : $91FB6", {30, 120}},
        {{33, 48}, "X : 2, Y : 3, Block : $3E, Offset : $91FB7", {32, 112}},
    };
    for (const auto &[pixel, status, hilight] : steps) {
        SCOPED_TRACE(testing::Message() << pixel.x() << "," << pixel.y());
        move("MapBox1", pixel);
        EXPECT_EQ(window->panelText(0).toStdString(), status);
        EXPECT_EQ(canvas()->highlightRect(), QRect(hilight, QSize(16, 16)));
    }
    // Moving the pointer only reports and highlights; the area's location and the modified state
    // must not change.
    EXPECT_EQ(At(document().location()), TestEntry(1));
    EXPECT_FALSE(document().isModified());
}

TEST_F(LocationEditor, ADragAfterThePressMovesNothingFurther)
{
    openInMode2();
    const MapCells map = document().map();
    chooseArea(1);
    press("MapBox1", {100, 50});
    move("MapBox1", {150, 80});
    move("MapBox1", {200, 200});
    release("MapBox1", {200, 200});
    // The location still comes from the press at (100, 50), not from the release at (200, 200).
    EXPECT_EQ(At(document().location()), QPoint(58, 41));
    EXPECT_EQ(marker(), QPoint(98, 112));
    EXPECT_EQ(document().map(), map);
}

TEST_F(LocationEditor, APressWithNoAreaChosenDoesNothing)
{
    openInMode2();
    const MapCells map = document().map();
    click({100, 50});
    // A position of 0 means that no area is chosen, so a press has no entry to write to.
    EXPECT_EQ(document().locPos(), 0);
    EXPECT_FALSE(markerShown());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(document().map(), map);
}

TEST_F(LocationEditor, ChoosingAnotherAreaKeepsTheFirstAreasNewLocation)
{
    const QString path = openInMode2();
    chooseArea(1);
    click({100, 50});
    // Area 1's move must already be in the image in memory by now, because the document's current
    // location is replaced by area 2's.
    chooseArea(2);
    EXPECT_EQ(At(document().location()), TestEntry(2));
    EXPECT_EQ(marker(), MarkerFor(TestEntry(2)));
    EXPECT_EQ(entryInImage(KnownLocationEntryOffset(Version::Or, 1)), QPoint(58, 41));

    action("Save1")->trigger();
    const QByteArray saved = ReadFile(path);
    EXPECT_EQ(EntryIn(saved, KnownLocationEntryOffset(Version::Or, 1)), QPoint(58, 41));
    EXPECT_EQ(EntryIn(saved, KnownLocationEntryOffset(Version::Or, 2)), TestEntry(2));
    // The status names the entry of the area chosen at the time of saving, item 2 at $9C02D + 8 =
    // $9C035, although area 1 is the one that moved.
    EXPECT_EQ(window->panelText(0).toStdString(), "Correctement sauvé vers $91F79 et $9C035 ");
}

struct SaveCase {
    char version;
    // Offset of area 1's entry, not of the start of the table; the test replaces the two bytes
    // found there.
    qint32 table;
    const char *status;
};

class SavingALocation : public LocationEditor, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavingALocation, WritesTheEntryWithTheMapAndReportsBoth)
{
    const auto [version, table, status] = GetParam();
    const QString path = openInMode2(version);
    // The expected file starts as a full copy of the one on disk, so the comparison also fails if
    // saving alters a byte other than the two of the location.
    QByteArray expected = ReadFile(path);
    chooseArea(1);
    click({100, 50});
    action("Save1")->trigger();

    expected[table] = char(58);
    expected[table + 1] = char(41);
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(window->panelText(0).toStdString(), status);
    EXPECT_FALSE(document().isModified());
}

INSTANTIATE_TEST_SUITE_P(Images, SavingALocation,
                         ::testing::Values(SaveCase{'G', KnownLocationEntryOffset(Version::Or, 1), "Correctement sauvé vers $91F79 et $9C031 "},
                                           SaveCase{'A', KnownLocationEntryOffset(Version::Cristal, 1),
                                                    "Correctement sauvé vers $92016 et $1CA983 "}),
                         [](const auto &info) { return VersionName(info.param.version); });

// ---- The marker ----

TEST_F(LocationEditor, TheMapEditorHidesTheMarkerUntilTheNextChoiceOrPress)
{
    openInMode2();
    chooseArea(1);
    chooseMode(0);
    EXPECT_FALSE(markerShown());
    chooseMode(1);
    // Coming back to mode 2 does not restore the marker by itself. Area 1 is still chosen, though,
    // so the press below moves it and shows the marker again.
    EXPECT_FALSE(markerShown());
    click({100, 50});
    EXPECT_TRUE(markerShown());
    EXPECT_EQ(marker(), QPoint(98, 112));

    chooseMode(0);
    chooseMode(1);
    chooseArea(2);
    EXPECT_TRUE(markerShown());
    EXPECT_EQ(marker(), MarkerFor(TestEntry(2)));

    chooseMode(0);
    chooseMode(1);
    chooseArea(2);  // the area already chosen, chosen again
    EXPECT_TRUE(markerShown());
}

TEST_F(LocationEditor, LoadingAnotherRegionLeavesTheAreaAsItIs)
{
    openInMode2();
    chooseArea(3);
    click({100, 50});
    const qint32 entry = document().locPos();
    // The move has left the document modified, so the answer to the question about saving must be
    // ready before the region changes. Answering No still keeps the moved location, as the checks
    // below show.
    dialogs->saveAnswers = {Dialogs::SaveAnswer::No};
    chooseRegion(Kanto);

    EXPECT_EQ(document().mapPos(), OrKantoMap);
    EXPECT_EQ(areaList()->currentIndex(), 3);
    EXPECT_EQ(document().locPos(), entry);
    EXPECT_EQ(At(document().location()), QPoint(58, 41));
    EXPECT_EQ(marker(), QPoint(98, 112));
    EXPECT_TRUE(markerShown());
}

// The marker's disc lets the map show through; only its black corners are drawn.
TEST_F(LocationEditor, TheMarkerShowsTheMapThroughItsDisc)
{
    openInMode2();
    // Taken before an area is chosen, this is the picture without a marker that the disc's pixels
    // are compared with.
    const QImage plain = screen();
    chooseArea(1);
    const QImage shown = screen();

    const QPoint corner = marker();
    // The whole marker must lie on the map for this test, so that each of its pixels has map
    // behind it.
    ASSERT_TRUE(QRect(8, 72, 320, 288).contains(QRect(corner, QSize(20, 20))));
    EXPECT_EQ(shown.pixel(corner), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(corner + QPoint(10, 10)), plain.pixel(corner + QPoint(10, 10)));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QPoint pixel = corner + QPoint(x, y);
            ASSERT_EQ(shown.pixel(pixel), InDisc({x, y}) ? plain.pixel(pixel) : qRgb(0, 0, 0)) << x << "," << y;
        }
}

// Past the map the marker lies over the bare window, and beneath the controls drawn over the
// map: the status bar's panel hides it. Every other pixel of the window stays as it was.
TEST_F(LocationEditor, TheMarkerReachesPastTheMapBeneathTheControlsOverIt)
{
    openInMode2();
    chooseArea(1);
    // The test moves the area through the document itself, because a press cannot reach all these
    // places: its x ends at 167 and its y at 159, while the cases go to 170 and 168.
    auto &editing = const_cast<Document &>(document());
    ASSERT_FALSE(editing.moveArea(1, TMapLoc{255, 255}));  // the marker beyond the window
    // The reference is taken with the area already chosen and its marker out of sight at (492,
    // 540), so the later pictures differ from it by the marker alone.
    const QImage plain = screen();
    const QRect bar = widget("StatusBar1")->geometry();
    // screen() is compared in window coordinates, so the panel's corner is mapped to the form; its
    // geometry() would be relative to its own parent.
    const QRect panel(widget("Panel0")->mapTo(widget("Form"), QPoint()), widget("Panel0")->size());
    const struct {
        TMapLoc location;
        const char *where;
    } cases[] = {
        {{8, 16}, "past the map's top-left corner"},
        {{170, 30}, "past its right edge, where the palette lies in mode 1"},
        {{30, 168}, "under the status bar"},
    };
    for (const auto &[location, where] : cases) {
        SCOPED_TRACE(where);
        ASSERT_FALSE(editing.moveArea(1, location));
        // The three corners come out as (-2, 62), (322, 90) and (42, 366). The map covers x from 8
        // to 327 and y from 72 to 359, so each marker lies at least partly outside it.
        const QRect marker = canvas()->markerRect();
        ASSERT_EQ(marker.topLeft(), MarkerFor(At(location)));
        ASSERT_FALSE(QRect(8, 72, 320, 288).contains(marker));
        const QImage shown = screen();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QPoint pixel(x, y);
                const bool onMarker = marker.contains(pixel) && !panel.contains(pixel);
                if (onMarker && bar.contains(pixel))
                    continue;  // the bar's own edges, which its panels leave partly see-through
                // InDisc may be asked only about pixels of the marker, since it indexes its table
                // by row; testing onMarker first keeps the row between 0 and 19.
                const bool black = onMarker && !InDisc(pixel - marker.topLeft());
                ASSERT_EQ(shown.pixel(pixel), black ? qRgb(0, 0, 0) : plain.pixel(pixel)) << x << "," << y;
            }
    }
}

}  // namespace
