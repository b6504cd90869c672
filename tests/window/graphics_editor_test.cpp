// "Éditer la tile…" and "Couleurs…": a tile painted, its palette chosen and a colour changed,
// each seen at once in the window's own pixels, one step each, and then in the saved image.
#include "tests/window/window_helpers.h"

#include "demo/demo_graphics.h"
#include "demo/demo_rom.h"
#include "editor/graphics_edits.h"
#include "editor/palette.h"
#include "editor/town_map.h"
#include "rom/lz.h"

#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace zol;

namespace {

constexpr int Label = 0x28;  // a tile of the Johto label, on the demo's Johto map

class GraphicsEditor : public MainWindowTest {
protected:
    void openDemo(Version version)
    {
        rom = MakeDemoRom(version);
        path = WriteFile(dir, QStringLiteral("demo.gbc"), rom);
        dialogs->romToOpen = path;
        action("Open1")->trigger();
        chooseRegion(Johto);
        emit control<QMenu>("View1")->aboutToShow();
        action("ImageTiles1")->trigger();
    }

    QImage shown(const char *name, QPoint at, QSize size) const
    {
        return screen().copy(QRect(widget(name)->mapTo(widget("Form"), at), size));
    }
    QImage paletteTile(int tile) const { return shown("TileBox1", PaletteTileOrigin(tile), {TileSize, TileSize}); }
    // The first map cell showing the tile.
    QImage mapCellOf(int tile) const
    {
        for (int cell = 0; cell < MapBytes; ++cell)
            if (document().map()[cell].tile == tile)
                return shown("MapBox1", MapTransform().cellRect(cell).topLeft(), {TileSize, TileSize});
        ADD_FAILURE() << "no cell shows tile " << tile;
        return {};
    }
    const MapGraphics &graphics() const { return *window->document().editableGraphics(); }
    QRgb colour(int set, int palette, int shade) const
    {
        return DecodeColour(graphics().colourSets[size_t(set)][size_t(palette)][size_t(shade)]);
    }
    int paletteOf(int tile) const { return TilePalette(graphics().paletteMap, tile, graphics().paletteThreshold); }

    QByteArray saved()
    {
        action("Save1")->trigger();
        EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join(' ').toStdString();
        return ReadFile(path);
    }

    QByteArray rom;
    QString path;
};

std::vector<quint8> SavedTiles(const QByteArray &image)
{
    const auto *bytes = reinterpret_cast<const quint8 *>(image.constData());
    return std::get<LzDecoded>(DecompressLz(std::span(bytes + DemoTilesOffset, bytes + image.size()))).bytes;
}

TEST_F(GraphicsEditor, TheItemsWorkOnlyWhileTheImagesTilesAreShown)
{
    EXPECT_EQ(action("EditTile1")->text(), QStringLiteral("É&diter la tile…"));
    EXPECT_EQ(action("Colours1")->text(), QStringLiteral("Couleur&s…"));
    EXPECT_FALSE(action("EditTile1")->isEnabled());
    openDemo(Version::Or);
    EXPECT_TRUE(action("EditTile1")->isEnabled());
    EXPECT_TRUE(action("Colours1")->isEnabled());
    action("TilesetTiles1")->trigger();
    EXPECT_FALSE(action("EditTile1")->isEnabled());
    EXPECT_FALSE(action("Colours1")->isEnabled());
    action("EditTile1")->trigger();
    EXPECT_EQ(dialogs->modalRuns, 0);
}

// One stroke paints the tile; the palette and the map show it at once; it is one step; the
// right button picks a colour; the saved image holds the tile.
TEST_F(GraphicsEditor, AStrokePaintsTheTileLiveAsOneStep)
{
    openDemo(Version::Or);
    press("TileBox1", PaletteTileOrigin(Label) + QPoint(3, 3));
    release("TileBox1", PaletteTileOrigin(Label) + QPoint(3, 3));
    const QRgb first = colour(0, paletteOf(Label), 0);
    dialogs->onModal = [&](QDialog &dialog) {
        auto *canvas = dialog.findChild<QWidget *>(QStringLiteral("TileCanvas1"));
        ASSERT_TRUE(canvas);
        const int pixel = canvas->width() / 8;
        QTest::keyClick(&dialog, Qt::Key_1);
        SendMouse(canvas, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
        for (int at = 1; at < 64; ++at)
            SendMouse(canvas, QEvent::MouseMove, QPoint(at % 8, at / 8) * pixel + QPoint(2, 2), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(paletteTile(Label), Filled(first)) << "the palette follows the stroke";
        EXPECT_EQ(mapCellOf(Label), Filled(first)) << "and so does the map";
        SendMouse(canvas, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);

        QTest::keyClick(&dialog, Qt::Key_4);
        SendMouse(canvas, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
        SendMouse(canvas, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
        EXPECT_TRUE(dialog.findChild<QToolButton *>(QStringLiteral("Shade1"))->isChecked()) << "picked";
    };
    action("EditTile1")->trigger();
    EXPECT_EQ(dialogs->modalRuns, 1);
    EXPECT_EQ(document().isModified(), true);
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Annuler Éditer la tile $28"));
    const std::vector<quint8> tiles = SavedTiles(saved());
    EXPECT_TRUE(std::all_of(tiles.begin() + Label * TileBytes, tiles.begin() + (Label + 1) * TileBytes,
                            [](quint8 b) { return b == 0; }));

    action("Undo1")->trigger();
    EXPECT_NE(paletteTile(Label), Filled(first));
}

// Choosing the tile's palette draws it in that palette's colours at once; saved, it is the
// tile's nibble of the palette map.
TEST_F(GraphicsEditor, APaletteChoiceRedrawsTheTileAndIsSaved)
{
    openDemo(Version::Or);
    const int before = paletteOf(Label);
    const int chosen = before == 3 ? 4 : 3;
    const QImage drawn = paletteTile(Label);
    dialogs->onModal = [&](QDialog &dialog) {
        auto *palette = dialog.findChild<QComboBox *>(QStringLiteral("TilePalette1"));
        ASSERT_TRUE(palette && palette->isEnabled());
        EXPECT_EQ(palette->currentIndex(), before);
        palette->setCurrentIndex(chosen);
        emit palette->activated(chosen);
    };
    press("TileBox1", PaletteTileOrigin(Label));
    release("TileBox1", PaletteTileOrigin(Label));
    action("EditTile1")->trigger();
    ASSERT_EQ(paletteOf(Label), chosen);
    // Each colour of the tile now the same shade's colour in the chosen palette.
    const QImage now = paletteTile(Label);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            for (int shade = 0; shade < 4; ++shade) {
                if (drawn.pixel(x, y) == colour(0, before, shade)) {
                    EXPECT_EQ(now.pixel(x, y), colour(0, chosen, shade)) << x << "," << y;
                }
            }
    EXPECT_EQ(mapCellOf(Label), now);
    const QByteArray image = saved();
    EXPECT_EQ(quint8(image[DemoPaletteMapOffset + Label / 2]) & 0xF, chosen);
    EXPECT_EQ(quint8(image[DemoPaletteMapOffset + Label / 2]) >> 4, quint8(rom[DemoPaletteMapOffset + Label / 2]) >> 4);
}

// A swatch changed through the desktop's colour dialog shows, and draws, the colour as the
// game stores it; saved, it is the colour's two bytes and nothing else.
TEST_F(GraphicsEditor, AColourChangeIsSeenRoundedAndSaved)
{
    openDemo(Version::Cristal);
    const QRgb sea = qRgb((DemoSea[0] << 3) | (DemoSea[0] >> 2), (DemoSea[1] << 3) | (DemoSea[1] >> 2),
                          (DemoSea[2] << 3) | (DemoSea[2] >> 2));
    ASSERT_EQ(mapCellOf(0x18).pixel(0, 0), sea);
    dialogs->colourToChoose = QColor(250, 3, 130);
    dialogs->onModal = [&](QDialog &dialog) {
        ASSERT_TRUE(dialog.findChild<QToolButton *>(QStringLiteral("Colour1_1_2"))) << "Cristal's second set";
        auto *swatch = dialog.findChild<QToolButton *>(QStringLiteral("Colour0_1_2"));
        ASSERT_TRUE(swatch);
        swatch->click();
        EXPECT_EQ(swatch->icon().pixmap(swatch->iconSize()).toImage().pixel(0, 0), qRgb(247, 0, 132));
    };
    action("Colours1")->trigger();
    EXPECT_EQ(dialogs->colourOffered, QColor(sea));
    EXPECT_EQ(mapCellOf(0x18).pixel(0, 0), qRgb(247, 0, 132)) << "the sea in the colour the game will show";
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Annuler Changer une couleur"));
    const QByteArray image = saved();
    const qint64 at = DemoColoursOffset + PaletteBytes + 2 * 2;
    const quint16 word = EncodeColour(qRgb(250, 3, 130));
    EXPECT_EQ(quint8(image[at]), word & 0xFF);
    EXPECT_EQ(quint8(image[at + 1]), word >> 8);
    int changed = 0;
    for (qint64 offset = 0; offset < image.size(); ++offset)
        changed += image[offset] != rom[offset] && offset != at && offset != at + 1;
    EXPECT_EQ(changed, 0);
}

TEST_F(GraphicsEditor, ADoubleClickOnAPaletteTileEditsIt)
{
    openDemo(Version::Or);
    QString title;
    dialogs->onModal = [&](QDialog &dialog) { title = dialog.windowTitle(); };
    QTest::mouseDClick(widget("TileBox1"), Qt::LeftButton, Qt::NoModifier, PaletteTileOrigin(0x18) + QPoint(4, 4));
    EXPECT_EQ(dialogs->modalRuns, 1);
    EXPECT_EQ(title, QStringLiteral("Tile $18"));
}

}  // namespace

namespace {

// A hack keeping 128 tiles in one stream, read by two loaders asking 50 and 96 of them: its
// map is drawn with its own tiles, the same as the demo's, and they can be edited.
TEST_F(GraphicsEditor, AHacksStreamOfTwoLoadersGivesItsTiles)
{
    DemoOptions options{Version::Or};
    options.hackTiles = true;
    rom = MakeDemoRom(options);
    path = WriteFile(dir, QStringLiteral("hack.gbc"), rom);
    dialogs->romToOpen = path;
    action("Open1")->trigger();
    chooseRegion(Johto);
    emit control<QMenu>("View1")->aboutToShow();
    ASSERT_TRUE(action("ImageTiles1")->isEnabled()) << action("ImageTiles1")->toolTip().toStdString();
    action("ImageTiles1")->trigger();
    const QImage hackScreen = screen();
    EXPECT_TRUE(action("EditTile1")->isEnabled());

    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    window = std::make_unique<TMainForm>(std::move(fake));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    openDemo(Version::Or);
    EXPECT_EQ(screen(), hackScreen) << "the map's tiles are the stream's first 48";
}

}  // namespace
