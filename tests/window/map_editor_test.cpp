// Painting the town map in mode 1: loading a region, strokes, picking, the highlight, saving.
#include "editor/palette.h"
#include "tests/window/window_helpers.h"
#include "wording/game_texts.h"

#include <optional>

using namespace zol;

namespace {

// The bytes of a map without flips: its tiles.
QByteArray BytesOf(const MapCells &cells)
{
    QByteArray bytes;
    for (const MapCell &cell : cells)
        bytes += char(cell.tile);
    return bytes;
}

// "Or", "Argent" or "Cristal", naming the cases of a table.
std::string VersionName(char versionByte)
{
    // Keeps everything after the first space, so "Version Or" becomes "Or", which is fit for a
    // test name. The optional is dereferenced unchecked: the byte must be one that
    // VersionFromByte() knows, such as 'G', 'S' or 'A'.
    return GameText(*VersionFromByte(quint8(versionByte))).section(QLatin1Char(' '), 1).toStdString();
}

// Adds to the window fixture the steps shared by the map tests. Pointer positions are relative to
// the control named, while screen() pictures the whole client area; shown() and shownCell()
// convert between the two.
class MapEditor : public MainWindowTest {
protected:
    // Opens the test image with the region's map loaded.
    QString openWithMap(char version = 'G', int region = Johto)
    {
        const QString path = openRom(version);
        // The region list is disabled until an image is open, so this must come after openRom().
        chooseRegion(region);
        return path;
    }
    // Opens an image of these bytes with its Johto map loaded.
    QString openImage(const QByteArray &bytes)
    {
        dialogs->romToOpen = WriteFile(dir, QStringLiteral("rom.gbc"), bytes);
        action("Open1")->trigger();
        chooseRegion(Johto);
        return dialogs->romToOpen;
    }
    void chooseTile(int tile)
    {
        // Eight pixels in from the corner is the middle of the 16 x 16 tile, clear of the gaps
        // around it.
        const QPoint centre = PaletteTileOrigin(tile) + QPoint(8, 8);
        press("TileBox1", centre);
        release("TileBox1", centre);
    }
    void click(QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        // Press and release together make a complete stroke, so document().isPainting() is false
        // again afterwards.
        press("MapBox1", pixel, button);
        release("MapBox1", pixel, button);
    }
    // The pixels a control shows, taken from the client area as drawn on screen.
    QImage shown(const QImage &image, const char *name, QRect part) const
    {
        // mapTo() adds up the offsets of all parents up to "Form", so this also works for
        // CurrentPaint1, which sits inside a group.
        return image.copy(part.translated(widget(name)->mapTo(widget("Form"), QPoint())));
    }
    QImage shownCell(const QImage &image, int cell) const
    {
        return shown(image, "MapBox1", canvas()->transform().cellRect(cell));
    }
    QImage tile(quint8 index) const { return window->tileset().tile(index).convertToFormat(QImage::Format_RGB32); }
};

// ---- Loading a region ----

struct RegionCase {
    char version;
    int region;
    qint32 offset;
    const char *name;
};

class LoadingARegion : public MapEditor, public ::testing::WithParamInterface<RegionCase> {};

// Compares the loaded map with three sources: the expected offset, the bytes of the file from
// there on, and the pixels drawn for each cell.
TEST_P(LoadingARegion, ShowsTheMapAtItsOffsetAndEnablesWorldmapFiles)
{
    const auto [version, region, offset, name] = GetParam();
    const QString path = openRom(version);
    chooseRegion(region);

    EXPECT_EQ(document().mapPos(), offset);
    EXPECT_EQ(BytesOf(document().map()), ReadFile(path).mid(offset, MapBytes));
    EXPECT_TRUE(widget("MapBox1")->isVisible());
    const QImage image = screen();
    // The map is 320 x 288 pixels, which makes 20 x 18 = 360 cells of 16 pixels. One picture of
    // the window serves them all.
    for (int cell = 0; cell < MapBytes; ++cell)
        ASSERT_EQ(shownCell(image, cell), tile(TestMapByte(region, cell))) << "cell " << cell;
    EXPECT_EQ(window->panelText(0).toStdString(), std::string("Worldmap chargée pour ") + name);
    EXPECT_TRUE(action("MapImport1")->isEnabled());
    EXPECT_TRUE(action("MapExport1")->isEnabled());
    EXPECT_FALSE(document().isModified());
    // Nothing was changed before the region was chosen, so there is nothing to ask about.
    EXPECT_EQ(dialogs->saveQuestions, 0);
}

// In the two 'A' rows the maps start 0x9217F - 0x92016 = 361 bytes apart, one more than the 360
// cells of a map. The test names join version and region, as in "OrJohto".
INSTANTIATE_TEST_SUITE_P(Regions, LoadingARegion,
                         ::testing::Values(RegionCase{'G', Johto, 0x91F79, "Johto"},
                                           RegionCase{'S', Kanto, 0x920E2, "Kanto"},
                                           RegionCase{'A', Johto, 0x92016, "Johto"},
                                           RegionCase{'A', Kanto, 0x9217F, "Kanto"}),
                         [](const auto &info) { return VersionName(info.param.version) + info.param.name; });

// One answer to the save question and its outcome: the region whose map is loaded afterwards, and
// whether the painted tile reached the file.
struct SwitchCase {
    const char *what;
    Dialogs::SaveAnswer answer;
    bool saveFails;
    int loadedAfter;
    bool fileHasThePaint;
};

class SwitchingRegionWithChanges : public MapEditor, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchingRegionWithChanges, FollowsTheAnswerToTheSaveQuestion)
{
    const SwitchCase c = GetParam();
    const QString path = openWithMap('G', Johto);
    chooseTile(40);
    click({0, 0});
    // The highlight tints the pixels beneath it, and cell 0 is compared with the plain tile
    // further down.
    move("MapBox1", {100, 100});  // the highlight leaves cell 0
    dialogs->saveAnswers = {c.answer};
    // An optional lets the limit begin only in the failing case and end, through reset(), as soon
    // as the switch has been tried.
    std::optional<FileSizeLimit> fullDisk;
    if (c.saveFails)
        fullDisk.emplace(1024);
    chooseRegion(Kanto);
    fullDisk.reset();

    EXPECT_EQ(dialogs->saveQuestions, 1);
    EXPECT_EQ(dialogs->errors.size(), c.saveFails ? 1 : 0);
    EXPECT_EQ(quint8(ReadFile(path)[OrJohtoMap]), c.fileHasThePaint ? 40 : TestMapByte(Johto, 0));
    // When the switch does not happen, the list must go back to Johto too, or it would name
    // another region than the map being edited.
    EXPECT_EQ(control<QComboBox>("RegionCombo1")->currentIndex(), c.loadedAfter);
    EXPECT_EQ(document().mapPos(), KnownMapOffset(Version::Or, c.loadedAfter));
    EXPECT_EQ(document().map()[0].tile, c.loadedAfter == Kanto ? TestMapByte(Kanto, 0) : 40);
    EXPECT_EQ(shownCell(screen(), 0), tile(document().map()[0].tile));
    // Unsaved only while the painted map is still shown: "Non" put the file's cells back.
    EXPECT_EQ(document().isModified(), c.loadedAfter == Johto);
}

// Yes saves tile 40 and goes on to Kanto. If that save fails, the switch is called off and the
// paint stays, unsaved. No drops the paint and goes on, and Cancel stays in Johto with the paint
// still unsaved.
INSTANTIATE_TEST_SUITE_P(
    Answers, SwitchingRegionWithChanges,
    ::testing::Values(SwitchCase{"Yes", Dialogs::SaveAnswer::Yes, false, Kanto, true},
                      SwitchCase{"YesButTheSaveFails", Dialogs::SaveAnswer::Yes, true, Johto, false},
                      SwitchCase{"No", Dialogs::SaveAnswer::No, false, Kanto, false},
                      SwitchCase{"Cancel", Dialogs::SaveAnswer::Cancel, false, Johto, false}),
    [](const auto &info) { return std::string(info.param.what); });

// Tile i is the 16 x 16 square at column i % 16, row i / 16 of "tileset.bmp", read here
// straight from the file rather than from the tiles the program cut.
TEST_F(MapEditor, PaletteAndMapShowEachTileAsTheTilesetFileDrawsIt)
{
    QImage file(DefaultTilesetPath());
    ASSERT_FALSE(file.isNull());
    file = file.convertToFormat(QImage::Format_RGB32);
    openWithMap();  // Johto cell i holds tile i % 48
    const QImage image = screen();
    for (int tile = 0; tile < TileCount; ++tile) {
        // For tile 17 this cuts column 17 % 16 = 1 of row 17 / 16 = 1, the square at (16, 16). The
        // map can be checked in the same loop because the first 48 cells of Johto hold tiles 0 to
        // 47 in order.
        const QImage drawn = file.copy(tile % 16 * 16, tile / 16 * 16, 16, 16);
        ASSERT_EQ(shown(image, "TileBox1", QRect(PaletteTileOrigin(tile), QSize(16, 16))), drawn) << "palette " << tile;
        ASSERT_EQ(shownCell(image, tile), drawn) << "cell " << tile;
    }
}

TEST_F(MapEditor, LoadingARegionEndsTheStrokeInProgress)
{
    openWithMap('G', Johto);
    chooseTile(40);
    // Paints cell 0 and leaves the stroke open. This change is why choosing Kanto asks the
    // question answered below.
    press("MapBox1", {5, 5});
    dialogs->saveAnswers = {Dialogs::SaveAnswer::No};
    chooseRegion(Kanto);  // from the keyboard, the button still held
    move("MapBox1", {100, 100});
    move("MapBox1", {150, 100});
    EXPECT_FALSE(document().isPainting());
    release("MapBox1", {150, 100});

    EXPECT_EQ(document().mapPos(), OrKantoMap);
    // A stroke that survived the switch would have painted tile 40 along the two moves, so every
    // cell of Kanto is compared.
    for (int cell = 0; cell < MapBytes; ++cell)
        ASSERT_EQ(document().map()[cell].tile, TestMapByte(Kanto, cell)) << cell;
}

// ---- Painting ----

TEST_F(MapEditor, APressPaintsTheCellUnderThePointer)
{
    openWithMap();
    chooseTile(40);
    MapCells expected = document().map();
    // The cell is y / 16 * 20 + x / 16: pixel (17, 16) gives 20 + 1 = 21, and (319, 287) gives 17
    // * 20 + 19 = 359.
    const struct {
        QPoint pixel;
        int cell;
    } cases[] = {{{0, 0}, 0}, {{319, 287}, 359}, {{17, 16}, 21}, {{15, 15}, 0}, {{16, 0}, 1}, {{0, 16}, 20}};
    for (const auto &[pixel, cell] : cases) {
        click(pixel);
        move("MapBox1", {100, 100});  // the highlight leaves the cell
        // The expected map gathers the painted cells as the loop goes on, and it is compared
        // whole, so a stray cell anywhere fails.
        expected[cell] = MapCell{40};
        EXPECT_EQ(document().map(), expected) << pixel.x() << "," << pixel.y();
        EXPECT_EQ(shownCell(screen(), cell), tile(40)) << cell;
    }
    EXPECT_TRUE(document().isModified());
    EXPECT_FALSE(document().isPainting());
}

TEST_F(MapEditor, PressesAndMovesOffTheMapChangeNothing)
{
    openWithMap();
    chooseTile(40);
    MapCells expected = document().map();
    // One pixel past each edge. Division alone would not reject these: -1 / 16 is 0 in C++, so
    // (-1, 0) would paint cell 0, and (320, 10) would give column 20 of row 0, which is cell 20 at
    // the start of the next row.
    const QPoint besideTheMap[] = {{-1, 0}, {0, -1}, {320, 10}, {10, 288}, {320, 288}};
    for (const QPoint pixel : besideTheMap) {
        press("MapBox1", pixel);
        EXPECT_FALSE(document().isPainting()) << pixel.x() << "," << pixel.y();
        release("MapBox1", pixel);
    }
    EXPECT_FALSE(document().isModified());

    // Once a left press holds the pointer, the map hears of positions anywhere; none is a cell.
    press("MapBox1", {5, 5});
    expected[0] = MapCell{40};
    const QString status = window->panelText(0);
    const QRect hilight = canvas()->highlightRect();
    const QPoint offTheMap[] = {{-1, 0}, {0, -1}, {320, 10}, {10, 288}, {320, 288}, {-50, 400}};
    for (const QPoint pixel : offTheMap)
        move("MapBox1", pixel);
    // A second button pressed during the stroke would pick the tile beneath it, so off the map it
    // must leave tile 40 current.
    press("MapBox1", {-50, 400}, Qt::RightButton);
    release("MapBox1", {-50, 400}, Qt::RightButton);
    release("MapBox1", {-50, 400});
    EXPECT_EQ(document().map(), expected);
    EXPECT_EQ(window->currentTile(), 40) << "nothing is picked off the map";
    EXPECT_EQ(window->panelText(0), status);
    EXPECT_EQ(canvas()->highlightRect(), hilight);
}

TEST_F(MapEditor, ADragAcrossARowPaintsEveryCellPassed)
{
    openWithMap();
    chooseTile(40);
    MapCells expected = document().map();
    press("MapBox1", {1, 40});
    EXPECT_TRUE(document().isPainting());
    // Steps of 5 pixels are shorter than a cell, so each cell of the row gets a move of its own.
    // Row 40 / 16 = 2 holds cells 40 to 59.
    for (int x = 1; x < 320; x += 5)
        move("MapBox1", {x, 40});
    release("MapBox1", {319, 40});
    for (int cell = 40; cell < 60; ++cell)
        expected[cell] = MapCell{40};
    EXPECT_EQ(document().map(), expected);

    move("MapBox1", {100, 100});
    move("MapBox1", {150, 100});
    EXPECT_EQ(document().map(), expected) << "moves after the release paint nothing";
    const QImage image = screen();  // the highlight now lies two rows below the stroke
    for (int cell = 40; cell < 60; ++cell)
        EXPECT_EQ(shownCell(image, cell), tile(40)) << cell;
}

TEST_F(MapEditor, AFastDragLeavesNoGapsButLeavingTheMapBreaksTheLine)
{
    openWithMap();
    chooseTile(40);
    MapCells expected = document().map();
    press("MapBox1", {8, 40});      // cell 40
    move("MapBox1", {300, 40});     // one move across the whole row
    move("MapBox1", {300, 100});    // and four rows down
    move("MapBox1", {400, 100});    // off the map...
    move("MapBox1", {8, 280});      // ...and back far away: nothing joins the two
    release("MapBox1", {8, 280});
    // x = 300 is column 18, so the first move fills cells 40 to 58, and the second goes down that
    // column through 78, 98 and 118 to 138. After the way back in, only cell 340 itself, row 17
    // and column 0, is painted: the stroke goes on, but no line is drawn to it.
    for (int cell : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 78, 98, 118, 138, 340})
        expected[cell] = MapCell{40};
    EXPECT_EQ(document().map(), expected);
}

// The map gets the release even outside the window, because Qt keeps sending the pointer to the
// control that was pressed. Without that release, the later moves would go on painting.
TEST_F(MapEditor, ADragOffTheWindowAndReleasedThereEndsTheStroke)
{
    openWithMap();
    chooseTile(40);
    MapCells expected = document().map();
    press("MapBox1", {5, 5});
    move("MapBox1", {-100, -150});
    release("MapBox1", {-100, -150});
    expected[0] = MapCell{40};
    EXPECT_FALSE(document().isPainting());

    move("MapBox1", {100, 100});
    move("MapBox1", {120, 100});
    EXPECT_EQ(document().map(), expected);
}

TEST_F(MapEditor, OtherButtonsPickTheTileAndChangeNothingToSave)
{
    const QString path = openWithMap();
    const QByteArray file = ReadFile(path);
    const MapCells before = document().map();
    // Pixel (40, 20) is column 2 of row 1, so cell 22, which holds tile 22. The last pixel is cell
    // 359, which holds 359 % 48 = 23.
    const struct {
        Qt::MouseButton button;
        QPoint pixel;
        quint8 tile;
    } cases[] = {{Qt::RightButton, {40, 20}, TestMapByte(Johto, 22)}, {Qt::MiddleButton, {319, 287}, TestMapByte(Johto, 359)}};
    for (const auto &[button, pixel, picked] : cases) {
        click(pixel, button);
        EXPECT_EQ(window->currentTile(), picked) << button;
        EXPECT_EQ(shown(screen(), "CurrentPaint1", {0, 0, 16, 16}), tile(picked)) << button;
    }
    EXPECT_EQ(document().map(), before);
    EXPECT_FALSE(document().isModified());
    action("Save1")->trigger();
    EXPECT_EQ(ReadFile(path), file);
}

// A byte with no tile of its own is shown as the unknown tile and never rewritten.
TEST_F(MapEditor, BytesWithoutATileShowAsUnknownAndAreKept)
{
    QByteArray rom = MakeTestRom('G');
    // 48 is the first value past the last tile, 47, and 200 is well beyond it.
    rom[OrJohtoMap + 5] = char(48);
    rom[OrJohtoMap + 6] = char(200);
    const QString path = openImage(rom);
    const QImage image = screen();
    EXPECT_EQ(shownCell(image, 5), UnknownTile().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(shownCell(image, 6), UnknownTile().convertToFormat(QImage::Format_RGB32));

    click(canvas()->transform().cellRect(6).topLeft(), Qt::RightButton);
    EXPECT_EQ(window->currentTile(), 200);
    EXPECT_EQ(shown(screen(), "CurrentPaint1", {0, 0, 16, 16}), UnknownTile().convertToFormat(QImage::Format_RGB32));

    // Painting another cell makes the save write a changed map, which then has to carry the two
    // odd bytes along.
    chooseTile(40);
    click(canvas()->transform().cellRect(0).topLeft());
    action("Save1")->trigger();
    const QByteArray saved = ReadFile(path);
    EXPECT_EQ(quint8(saved[OrJohtoMap + 5]), 48);
    EXPECT_EQ(quint8(saved[OrJohtoMap + 6]), 200);
}

// ---- The pointer over the map ----

TEST_F(MapEditor, MovingNamesTheCellAndItsOffset)
{
    // Here "Block" is the number of the cell, not its tile: the last cell reads $167 = 359
    // although it holds tile 23. The offset is the map's start plus that number, so cell 22 gives
    // $91F79 + $16 = $91F8F.
    openWithMap('G', Johto);
    move("MapBox1", {40, 20});
    EXPECT_EQ(window->panelText(0).toStdString(), "X : 2, Y : 1, Block : $16, Offset : $91F8F");
    move("MapBox1", {319, 287});
    EXPECT_EQ(window->panelText(0).toStdString(), "X : 19, Y : 17, Block : $167, Offset : $920E0");
    EXPECT_FALSE(document().isModified());
}

TEST_F(MapEditor, TheHighlightAppearsOnEnteringAndFollowsThePointer)
{
    openWithMap();
    // Puts the pointer on the bare window first, so that the first move in the loop really enters
    // the map.
    move("Form", {4, 12});  // the bare window, left of the region list
    EXPECT_FALSE(canvas()->highlightShown());
    // In the first mode the highlight snaps to the cell: (47, 31) is column 2 of row 1, so (8 +
    // 32, 72 + 16) = (40, 88). In the second it is centred on the pointer and rounded down to even
    // positions: (41, 21) gives (8 + 41 - 8, 72 + 21 - 8) = (41, 85), which becomes (40, 84).
    const struct {
        int mode;
        QPoint pixel;
        QPoint topLeft;
    } cases[] = {
        {0, {40, 20}, {40, 88}},  {0, {47, 31}, {40, 88}}, {0, {0, 0}, {8, 72}},  {0, {319, 287}, {312, 344}},
        {1, {41, 21}, {40, 84}}, {1, {40, 20}, {40, 84}}, {1, {0, 0}, {0, 64}}, {1, {319, 287}, {318, 350}},
    };
    for (const auto &[mode, pixel, topLeft] : cases) {
        chooseMode(mode);
        move("MapBox1", pixel);
        EXPECT_TRUE(canvas()->highlightShown());
        EXPECT_EQ(canvas()->highlightRect(), QRect(topLeft, QSize(16, 16)))
            << "mode " << mode + 1 << " at " << pixel.x() << "," << pixel.y();
    }
}

// The highlight and, in mode 2, the marker lie over the map under the pointer; the wheel
// reaches the map through them.
TEST_F(MapEditor, TheWheelOverTheMapStepsTheTileInBothModes)
{
    openWithMap();
    chooseTile(5);
    // wheel() takes positions in the window, unlike move(), so the corner of the map is added to
    // each point.
    const QPoint mapOrigin = widget("MapBox1")->pos();
    wheel(mapOrigin + QPoint(40, 20), true);
    EXPECT_EQ(window->currentTile(), 4);
    move("MapBox1", {40, 20});
    wheel(mapOrigin + QPoint(40, 20), true);
    EXPECT_EQ(window->currentTile(), 3) << "over the highlight";
    wheel(mapOrigin + QPoint(300, 280), false);
    EXPECT_EQ(window->currentTile(), 4);

    // The palette is hidden in this mode, yet the wheel still changes the current tile.
    chooseMode(1);
    chooseArea(1);  // its marker covers map pixels 16 to 35, 40 to 59
    move("MapBox1", {26, 50});
    wheel(mapOrigin + QPoint(26, 50), false);
    EXPECT_EQ(window->currentTile(), 5) << "over the marker";
    wheel(mapOrigin + QPoint(200, 200), true);
    EXPECT_EQ(window->currentTile(), 4);
}

// Each pixel under the highlight is ANDed with its colour, over its top-left 16 x 16 only; in
// mode 2 it may reach past the map, and tints the bare window there alike.
TEST_F(MapEditor, TheHighlightTintsTheCellBeneathIt)
{
    openWithMap();
    const struct {
        int mode;
        QPoint pixel;
        QPoint topLeft;
    } cases[] = {{0, {40, 20}, {40, 88}}, {1, {0, 0}, {0, 64}}};
    for (const auto &[mode, pixel, topLeft] : cases) {
        SCOPED_TRACE(mode);
        chooseMode(mode);
        // Taken with the highlight parked far off, this picture gives the untinted colours of both
        // places tested.
        move("MapBox1", {319, 287});  // the highlight far away, in the map's last cell
        const QImage plain = screen();
        move("MapBox1", pixel);
        const QImage tinted = screen();

        const QRgb colour = qRgb(54, 149, 218);
        // One pixel larger each way than the tint. With the margin of two more pixels in the
        // loops, this checks that the tint stops after exactly 16 columns and rows.
        const QRect hilight(topLeft, QSize(17, 17));
        // In the second case the highlight starts at x = 0, so the margin would begin at -2,
        // outside the picture. The same case covers 8 pixels of bare window to the left of the map
        // and above it.
        for (int y = std::max(hilight.top() - 2, 0); y <= hilight.bottom() + 2; ++y)
            for (int x = std::max(hilight.left() - 2, 0); x <= hilight.right() + 2; ++x) {
                const bool underTint = x < hilight.left() + 16 && y < hilight.top() + 16 && hilight.contains(x, y);
                // The AND works on each channel, so a white pixel takes the tint colour itself and
                // a black one stays black. The OR keeps the pixel opaque.
                const QRgb expected = underTint ? (plain.pixel(x, y) & colour) | 0xFF000000 : plain.pixel(x, y);
                ASSERT_EQ(tinted.pixel(x, y), expected) << x << "," << y;
            }
    }
}

// ---- Saving ----

struct SaveCase {
    char version;
    int region;
    const char *status;
};

class SavingPaint : public MapEditor, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavingPaint, WritesOnlyTheMapAndReportsItsOffset)
{
    const auto [version, region, status] = GetParam();
    const QString path = openWithMap(version, region);
    // Read before painting and then changed at two bytes only, so the comparison after the save
    // covers the rest of the image too.
    QByteArray expected = ReadFile(path);
    chooseTile(40);
    click({17, 16});
    click({319, 287});
    // Pixel (17, 16) is cell 21 and (319, 287) is cell 359, each stored one byte per cell from the
    // start of the region's map.
    expected[KnownMapOffset(*VersionFromByte(version), region) + 21] = char(40);
    expected[KnownMapOffset(*VersionFromByte(version), region) + 359] = char(40);
    action("Save1")->trigger();

    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(window->panelText(0).toStdString(), status);
    EXPECT_FALSE(document().isModified());
}

INSTANTIATE_TEST_SUITE_P(Images, SavingPaint,
                         ::testing::Values(SaveCase{'G', Johto, "Correctement sauvé vers $91F79 "},
                                           SaveCase{'A', Kanto, "Correctement sauvé vers $9217F "}),
                         [](const auto &info) { return VersionName(info.param.version); });

}  // namespace
