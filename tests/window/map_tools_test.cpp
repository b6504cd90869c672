// The map-making tools through the real window: fill, rectangles, the selection with the
// clipboard, replacing a tile, flips' items, and each tool's edit as one step of the history.
#include "editor/cell_clipboard.h"
#include "editor/palette.h"
#include "editor/status_text.h"
#include "shell/picture_box.h"
#include "shell/tile_box.h"
#include "shell/tile_panel.h"
#include "tests/window/window_helpers.h"
#include "wording/status_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMimeData>
#include <QTest>
#include <functional>

using namespace zol;

namespace {

// Cells are numbered row by row from the top left, 20 to a row: Cell(1, 1) is 21 and Cell(19, 17)
// is 359, the last. Nothing is checked, so column 20 would name the first cell of the next row.
int Cell(int column, int row)
{
    return row * MapColumns + column;
}

// A Worldmap drawn as rows of letters, 'a' being tile 0; cells past the rows hold 'a'.
QByteArray MapFileOf(const std::vector<std::string> &rows)
{
    QByteArray bytes(MapBytes, 0);
    // Rows may be fewer than 18, but each should have at most 20 letters, since a longer one would
    // run on into the next row's cells.
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < int(rows[row].size()); ++column)
            bytes[Cell(column, row)] = char(rows[row][column] - 'a');
    return bytes;
}

// The gestures are public because the StepCase lambdas call them on a MapMaking reference from
// outside the class; the helpers used only in test bodies, which derive from it, are protected.
class MapMaking : public MainWindowTest {
public:
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the window and not to the map box, so they reach the menu items' shortcuts.
        QTest::keyClick(window.get(), key, modifiers);
    }
    // Positions are in the map box's own coordinates, as its mouse events need.
    QPoint centreOf(int cell) const { return canvas()->transform().cellRect(cell).center(); }
    void click(int cell, Qt::MouseButton button = Qt::LeftButton)
    {
        press("MapBox1", centreOf(cell), button);
        release("MapBox1", centreOf(cell), button);
    }
    void drag(int from, int to)
    {
        // A single move goes straight to the end cell, with no cell between them visited. Either
        // corner may come first.
        press("MapBox1", centreOf(from));
        move("MapBox1", centreOf(to));
        release("MapBox1", centreOf(to));
    }
    void pointAt(int cell) { move("MapBox1", centreOf(cell)); }
    void replaceTile(int tile)
    {
        // The answer is put in place before the action, which asks for the tile while it is being
        // triggered.
        dialogs->tilesToReplace = {tile};
        action("Replace1")->trigger();
    }

protected:
    QString openWithMap(int region = Johto)
    {
        const QString path = openRom('G');
        chooseRegion(region);
        // Shortcuts are matched in the active window only, so the tests' keys would do nothing
        // without this. The wait is an EXPECT because an ASSERT cannot be used in a function that
        // returns a value.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return path;
    }
    void importMap(const QByteArray &bytes)
    {
        dialogs->mapToImport = WriteFile(dir, QStringLiteral("import.map"), bytes);
        action("MapImport1")->trigger();
    }
    void chooseTile(int tile)
    {
        const QPoint centre = PaletteTileOrigin(tile) + QPoint(8, 8);
        press("TileBox1", centre);
        release("TileBox1", centre);
    }
    QImage shownCell(int cell) const
    {
        // The cell's rectangle is relative to the map box, while screen() covers the window, hence
        // the shift by the box's position.
        return screen().copy(canvas()->transform().cellRect(cell).translated(widget("MapBox1")->pos()));
    }
    QImage tile(quint8 index) const { return window->tileset().tile(index).convertToFormat(QImage::Format_RGB32); }
    QByteArray savedMap(const QString &path, int region = Johto)
    {
        // The map is read back from the file, not from the document, so it is saved first. The
        // region must be the one loaded, or the bytes read are those of another map.
        action("Save1")->trigger();
        return ReadFile(path).mid(KnownMapOffset(Version::Or, region), MapBytes);
    }
    // The map as it is with these cells holding this tile.
    static MapCells With(MapCells map, const std::vector<int> &cells, quint8 tile)
    {
        // The cell is replaced whole, so it ends without flips. The map was passed by value: the
        // caller's baseline stays as it was.
        for (int cell : cells)
            map[cell] = MapCell{tile};
        return map;
    }
};

// ---- Choosing a tool ----

TEST_F(MapMaking, EachToolHasItsKeyAndItsItemAndTheStatusBarNamesIt)
{
    openWithMap();
    EXPECT_TRUE(action("ToolBrush1")->isChecked()) << "Pinceau is the tool at start";
    const struct {
        Qt::Key key;
        const char *item;
        const char *name;
    } tools[] = {{Qt::Key_F, "ToolFill1", "Remplissage"},
                 {Qt::Key_R, "ToolRectangle1", "Rectangle"},
                 {Qt::Key_S, "ToolSelection1", "Sélection"},
                 {Qt::Key_B, "ToolBrush1", "Pinceau"}};
    // The brush comes last, for two reasons: its key is tried from another tool, and the click
    // further down then paints.
    for (const auto &tool : tools) {
        key(tool.key);
        EXPECT_TRUE(action(tool.item)->isChecked()) << tool.item;
        EXPECT_EQ(window->panelText(0), ToolText(QString::fromUtf8(tool.name)));
        // The ampersand marks the letter that picks the item from the open menu.
        EXPECT_TRUE(action(tool.item)->text().contains(QLatin1Char('&'))) << tool.item;
    }
    // An image whose cells carry no flips has no flip items.
    EXPECT_FALSE(action("FlipX1")->isVisible());
    EXPECT_FALSE(action("FlipY1")->isVisible());
    // Nor do their keys flip the current tile, which such an image could not hold.
    key(Qt::Key_X);
    key(Qt::Key_Y);
    chooseTile(40);
    // The keys were pressed before tile 40 was chosen, yet a flip would still show here, since the
    // panel keeps flips from one tile to the next.
    click(Cell(1, 1));
    EXPECT_EQ(document().map()[Cell(1, 1)], MapCell{40});
}

// The flip items act on the palette's current tile; no image with flips is made by the tests,
// so the panel is driven alone.
TEST(TilePanelFlips, FlipTheCurrentTileAndItsPreview)
{
    TileSet tiles;
    ASSERT_FALSE(tiles.load(DefaultTilesetPath()));
    // The widgets are children of form, directly or through group, and are deleted with it. The
    // panel is declared after form, so it is destroyed before them.
    QWidget form;
    auto *group = new QGroupBox(&form);
    auto *preview = new PictureBox(group);
    // At exactly one tile's size, the grabbed preview can be compared with the tile's image pixel
    // for pixel.
    preview->resize(TileSize, TileSize);
    TilePanel panel(tiles, new TileBox(&form), group, preview);
    panel.setCurrentTile(5);
    // Each step starts from the state the last one left: X sets the first flip, Y adds the second,
    // and X again takes the first away while the second stays.
    const struct {
        void (TilePanel::*flip)();
        MapCell current;
    } steps[] = {{&TilePanel::flipX, {5, true, false}},
                 {&TilePanel::flipY, {5, true, true}},
                 {&TilePanel::flipX, {5, false, true}}};
    for (const auto &step : steps) {
        (panel.*step.flip)();
        EXPECT_EQ(panel.currentCell(), step.current);
        EXPECT_EQ(preview->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  tiles.tile(5).mirrored(step.current.flipX, step.current.flipY).convertToFormat(QImage::Format_RGB32));
    }
    // Another tile keeps the flips, as the wheel or the palette chooses it.
    panel.setCurrentTile(7);
    EXPECT_EQ(panel.currentCell(), (MapCell{7, false, true}));
}

// ---- Remplissage ----

struct FillCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *what;
    int clicked;
    // All the cells expected to change, the clicked one included. It must not be empty: the last
    // one is also looked at on the screen.
    std::vector<int> filled;
};

// b frames an enclosed area of c; the a around it reaches every border; c runs down the
// right edge and on to the next row's first cell, which is no neighbour.
const std::vector<std::string> FillMap = {
    "bbbbbaaaaaaaaaaaaaaa",
    "bcccbaaaaaaaaaaaaaac",
    "bcccbaaaaaaaaaaaaaac",
    "bbbbbaaaaaaaaaaaaaac",
    "caaaaaaaaaaaaaaaaaaa",
};

std::vector<int> CellsOfTile(const QByteArray &map, char tile)
{
    // Finds cells wherever they lie, connected or not. That suits the border case only because
    // FillMap's tile 0 forms one connected area, of 336 cells; tile 2 lies in several.
    std::vector<int> cells;
    for (int cell = 0; cell < MapBytes; ++cell)
        if (map[cell] == tile)
            cells.push_back(cell);
    return cells;
}

class FillingAnArea : public MapMaking, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillingAnArea, FillsTheSameTilesFourConnectedAsOneStep)
{
    const FillCase c = GetParam();
    openWithMap();
    importMap(MapFileOf(FillMap));
    const MapCells imported = document().map();
    chooseTile(40);
    key(Qt::Key_F);
    click(c.clicked);

    EXPECT_EQ(document().map(), With(imported, c.filled, 40));
    pointAt(Cell(19, 0));  // the highlight leaves the cells looked at
    EXPECT_EQ(shownCell(c.filled.back()), tile(40));
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Annuler Remplir"));
    action("Undo1")->trigger();
    EXPECT_EQ(document().map(), imported);
}

// In AlongTheFrame the area ends at cell 79 and cell 80 holds the same tile, but they sit at
// opposite edges of the map. A fill that stepped by index alone would join them, which ACellAlone
// checks from the other side.
INSTANTIATE_TEST_SUITE_P(
    Areas, FillingAnArea,
    ::testing::Values(
        FillCase{"Enclosed", Cell(2, 2), {Cell(1, 1), Cell(2, 1), Cell(3, 1), Cell(1, 2), Cell(2, 2), Cell(3, 2)}},
        FillCase{"ReachingTheMapsBorders", Cell(10, 10), CellsOfTile(MapFileOf(FillMap), 0)},
        FillCase{"AlongTheFrame", Cell(19, 2), {Cell(19, 1), Cell(19, 2), Cell(19, 3)}},
        FillCase{"ACellAlone", Cell(0, 4), {Cell(0, 4)}}),
    [](const auto &info) { return std::string(info.param.what); });

// ---- Rectangle ----

std::string DragDirection(const ::testing::TestParamInfo<std::pair<int, int>> &info)
{
    // Indexed by a case's position in the list of values below, so both must keep the same order.
    const char *names[] = {"DownRight", "UpLeft", "DownLeft", "UpRight"};
    return names[info.index];
}

class DraggingARectangle : public MapMaking, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DraggingARectangle, ShowsItWhileDraggedAndPaintsItOnRelease)
{
    // The four pairs are opposite corners of one rectangle, columns 3 to 6 and rows 4 to 8, so a
    // single expectation serves every direction.
    const auto [from, to] = GetParam();
    openWithMap();
    const MapCells before = document().map();
    chooseTile(40);
    key(Qt::Key_R);
    press("MapBox1", centreOf(from));
    move("MapBox1", centreOf(to));
    // Cells inside, where the pointer's highlight never lies.
    EXPECT_EQ(shownCell(Cell(4, 5)), tile(40)) << "the rectangle shows as it will be painted";
    EXPECT_EQ(shownCell(Cell(5, 7)), tile(40));
    EXPECT_EQ(document().map(), before) << "nothing is painted before the release";
    release("MapBox1", centreOf(to));

    // Both ends are included: 4 columns by 5 rows give 20 cells.
    std::vector<int> cells;
    for (int row = 4; row <= 8; ++row)
        for (int column = 3; column <= 6; ++column)
            cells.push_back(Cell(column, row));
    EXPECT_EQ(document().map(), With(before, cells, 40));
    EXPECT_EQ(document().history().count(), 1);
    // This cell touches the rectangle's right edge, so it would show a preview or a painting one
    // column too wide.
    EXPECT_EQ(shownCell(Cell(7, 8)), tile(before[Cell(7, 8)].tile));
}

INSTANTIATE_TEST_SUITE_P(Directions, DraggingARectangle,
                         ::testing::Values(std::pair{Cell(3, 4), Cell(6, 8)}, std::pair{Cell(6, 8), Cell(3, 4)},
                                           std::pair{Cell(6, 4), Cell(3, 8)}, std::pair{Cell(3, 8), Cell(6, 4)}),
                         DragDirection);

TEST_F(MapMaking, EscapeDuringARectanglesDragCancelsIt)
{
    openWithMap();
    const MapCells before = document().map();
    // Cell (1, 1) is the middle of the 3 by 3 rectangle dragged below, away from both corners and
    // so from the pointer's highlight.
    const QImage shownBefore = shownCell(Cell(1, 1));
    chooseTile(40);
    key(Qt::Key_R);
    press("MapBox1", centreOf(Cell(0, 0)));
    move("MapBox1", centreOf(Cell(2, 2)));
    ASSERT_EQ(shownCell(Cell(1, 1)), tile(40));
    key(Qt::Key_Escape);
    EXPECT_EQ(shownCell(Cell(1, 1)), shownBefore);
    // The button was still down when Escape was pressed; its release arrives afterwards and must
    // not paint the cancelled rectangle.
    release("MapBox1", centreOf(Cell(2, 2)));
    EXPECT_EQ(document().map(), before);
    EXPECT_EQ(document().history().count(), 0);
}

// ---- Sélection and the clipboard ----

TEST_F(MapMaking, ABlockCopiedInOneRegionIsPastedInAnotherAsOneStep)
{
    const QString path = openWithMap(Johto);
    key(Qt::Key_S);
    drag(Cell(4, 4), Cell(2, 3));  // three columns, two rows
    key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasFormat(CellsMimeType));
    // Johto's cell i holds i % 48: rows 3 and 4 from column 2.
    EXPECT_EQ(copied->text(), QStringLiteral("0E 0F 10\n22 23 24\n"));

    chooseRegion(Kanto);
    EXPECT_EQ(dialogs->saveQuestions, 0);
    const MapCells kanto = document().map();
    key(Qt::Key_V, Qt::ControlModifier);
    move("MapBox1", centreOf(Cell(10, 10)));
    EXPECT_EQ(document().map(), kanto) << "the block only follows the pointer until the click";
    click(Cell(10, 10));

    MapCells expected = kanto;
    const int copiedTiles[2][3] = {{0x0E, 0x0F, 0x10}, {0x22, 0x23, 0x24}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            expected[Cell(10 + column, 10 + row)] = MapCell{quint8(copiedTiles[row][column])};
    EXPECT_EQ(document().map(), expected);
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Annuler Coller"));
    EXPECT_EQ(document().history().count(), 1);
    EXPECT_EQ(shownCell(Cell(12, 11)), tile(0x24));

    // One click puts the block down once; a later click paints nothing more.
    click(Cell(0, 0));
    EXPECT_EQ(document().map(), expected);
}

TEST_F(MapMaking, APasteIsCutAtTheMapsEdgesAndEscapeDropsOne)
{
    openWithMap();
    const MapCells before = document().map();
    key(Qt::Key_S);  // a click of its own edits nothing
    // Setting text replaces the whole clipboard, so the paste has only this text to parse. The
    // dollar signs and commas are accepted, and $28 is tile 40.
    QApplication::clipboard()->setText(QStringLiteral("$28, $29\n$2A, $2B\n"));  // as written in a tilemap
    key(Qt::Key_V, Qt::ControlModifier);
    move("MapBox1", centreOf(Cell(19, 17)));
    key(Qt::Key_Escape);
    click(Cell(19, 17));
    EXPECT_EQ(document().map(), before) << "Esc dropped the block";

    key(Qt::Key_V, Qt::ControlModifier);
    move("MapBox1", centreOf(Cell(19, 17)));
    click(Cell(19, 17));
    // Of the 2 by 2 block, only the top left tile falls on the map. The others would be in column
    // 20 or row 18 and must be dropped, not wrapped to another row or written past cell 359.
    EXPECT_EQ(document().map(), With(before, {Cell(19, 17)}, 0x28));
}

// Text naming a tile the games lack, or a block of the three-region hack with flips, is refused
// at the click, naming the cell and the value, and nothing changes.
TEST_F(MapMaking, APasteOfCellsTheImageCannotHoldIsRefusedNamingTheCell)
{
    openWithMap();
    const MapCells before = document().map();
    const struct {
        const char *label;
        std::function<void()> copy;
        QString refusal;
    } cases[] = {
        {"a tile past the 48", [] { QApplication::clipboard()->setText(QStringLiteral("$28 $30\n")); },
         QStringLiteral("la case 61 (X : 1, Y : 3) ne peut pas montrer la tile $30 : l'image n'en a que 48")},
        {"a flipped cell of the hack",
         [] {
             auto *data = new QMimeData;
             data->setData(CellsMimeType, BlockData({1, 1, {MapCell{0x05, true, false}}}));
             QApplication::clipboard()->setMimeData(data);
         },
         QStringLiteral("la case 60 (X : 0, Y : 3) ne peut pas montrer la tile $05 retournée : l'image ne retourne pas ses "
                        "tiles")},
    };
    for (const auto &c : cases) {
        dialogs->errors.clear();
        c.copy();
        key(Qt::Key_V, Qt::ControlModifier);
        move("MapBox1", centreOf(Cell(0, 3)));
        click(Cell(0, 3));
        ASSERT_EQ(dialogs->errors.size(), 1) << c.label;
        EXPECT_TRUE(dialogs->errors[0].contains(c.refusal)) << dialogs->errors[0].toStdString();
        EXPECT_EQ(document().map(), before) << c.label;
        EXPECT_EQ(document().history().count(), 0) << c.label;
        key(Qt::Key_Escape);
    }
}

TEST_F(MapMaking, CutAndSupprFillTheSelectionWithTheCurrentTile)
{
    openWithMap();
    const MapCells before = document().map();
    chooseTile(40);
    key(Qt::Key_S);
    drag(Cell(0, 0), Cell(1, 0));
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(document().map(), With(before, {0, 1}, 40));
    // The clipboard must hold the tiles from before the cut, so they are copied before the cells
    // are filled.
    EXPECT_EQ(ParseBlockData(QApplication::clipboard()->mimeData()->data(CellsMimeType))->cells,
              (std::vector<MapCell>{before[0], before[1]}));
    chooseTile(41);
    // The selection outlives both the cut and the choice of another tile, so Delete acts on the
    // same two cells, as a second step.
    key(Qt::Key_Delete);
    EXPECT_EQ(document().map(), With(before, {0, 1}, 41));
    EXPECT_EQ(document().history().count(), 2);
}

// ---- Remplacer la tile ----

TEST_F(MapMaking, ReplacingATileChangesEveryCellHoldingItAndSaysHowMany)
{
    openWithMap();
    const MapCells before = document().map();
    // The right click picks the tile under the pointer. Choosing 40 afterwards changes the tile to
    // paint with, but the dialog still offers 5 as the one to replace.
    click(5, Qt::RightButton);  // Johto's cells 5, 53 ... 341 hold tile 5
    chooseTile(40);
    dialogs->tilesToReplace = {5};
    key(Qt::Key_H, Qt::ControlModifier);

    EXPECT_EQ(dialogs->replaceSuggestions, std::vector<int>{5}) << "the tile picked last is offered";
    // Tile 5 recurs every 48 cells, from 5 to 5 + 7 * 48 = 341; the next would be 389, past the
    // map. That makes the 8 cells announced.
    EXPECT_EQ(document().map(), With(before, {5, 53, 101, 149, 197, 245, 293, 341}, 40));
    EXPECT_EQ(window->panelText(0), QStringLiteral("8 cases remplacées"));
    EXPECT_EQ(document().history().count(), 1);

    // An empty optional stands for a dialog closed without a choice.
    dialogs->tilesToReplace = {std::nullopt};
    action("Replace1")->trigger();
    EXPECT_EQ(document().history().count(), 1) << "a cancelled choice replaces nothing";
}

// ---- Each tool's edit is one step ----

struct StepCase {
    const char *tool;
    // Receives the running test's fixture, with the map loaded and tile 40 current. It must change
    // the map in exactly one step.
    std::function<void(MapMaking &)> edit;
};

class UndoingATool : public MapMaking, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoingATool, TakesBackTheWholeEditAndTheSavedBytesFollow)
{
    const QString path = openWithMap();
    // Saved before any edit, this gives the bytes the undo has to bring back.
    const QByteArray original = savedMap(path);
    chooseTile(40);
    GetParam().edit(*this);
    const QByteArray edited = savedMap(path);
    // Without this, an edit that did nothing would leave equal bytes throughout and the
    // comparisons below would prove little.
    ASSERT_NE(edited, original);

    action("Undo1")->trigger();
    EXPECT_FALSE(action("Undo1")->isEnabled()) << "one step";
    // The save between the edit and the undo must not empty the history, and undoing must reach
    // the file at the next save.
    EXPECT_EQ(savedMap(path), original);
    action("Redo1")->trigger();
    EXPECT_EQ(savedMap(path), edited);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, UndoingATool,
    ::testing::Values(StepCase{"Fill",
                               [](MapMaking &t) {
                                   t.key(Qt::Key_F);
                                   // Johto's neighbouring cells never hold the same tile, as their
                                   // numbers differ by 1 or 20 and the tiles repeat every 48. The
                                   // fill therefore changes this cell alone, from 15 to 40.
                                   t.click(Cell(3, 3));
                               }},
                      StepCase{"Rectangle",
                               [](MapMaking &t) {
                                   t.key(Qt::Key_R);
                                   t.drag(Cell(1, 1), Cell(8, 6));
                               }},
                      StepCase{"Paste",
                               [](MapMaking &t) {
                                   t.key(Qt::Key_S);
                                   t.drag(Cell(0, 0), Cell(5, 5));
                                   t.key(Qt::Key_C, Qt::ControlModifier);
                                   t.key(Qt::Key_V, Qt::ControlModifier);
                                   // The 6 by 6 block is placed at column 15, row 13, so its last
                                   // column and last row fall off the map and 25 cells are pasted:
                                   // a cut paste is one step too.
                                   t.pointAt(Cell(15, 13));
                                   t.click(Cell(15, 13));
                               }},
                      StepCase{"Cut",
                               [](MapMaking &t) {
                                   t.key(Qt::Key_S);
                                   t.drag(Cell(2, 2), Cell(9, 9));
                                   // The cut fills the 8 by 8 selection with the current tile,
                                   // which is what makes the saved bytes differ.
                                   t.key(Qt::Key_X, Qt::ControlModifier);
                               }},
                      StepCase{"Replace",
                               [](MapMaking &t) {
                                   // The 8 cells from 7 to 343 that hold tile 7 take the current
                                   // tile, 40, in a single step although they are scattered.
                                   t.replaceTile(7);
                               }}),
    [](const auto &info) { return std::string(info.param.tool); });

}  // namespace
