// The "Affichage" items that draw the map, the palette and the current tile with the image's
// own tiles and colours, against pictures this test decodes from the bytes itself.
#include "tests/window/window_helpers.h"

#include "demo/demo_graphics.h"
#include "demo/demo_rom.h"
#include "editor/palette.h"
#include "editor/town_map.h"
#include "rom/lz.h"

#include <QMenu>
#include <QSettings>
#include <QTest>

using namespace zol;

namespace {

QRgb Widened(int red, int green, int blue)
{
    const auto widen = [](int c) { return (c << 3) | (c >> 2); };
    return qRgb(widen(red), widen(green), widen(blue));
}

// The demo's 48 tiles, 16 x 16 pictures, decoded here from the bytes: the LZ by the program's
// decoder, the bit planes, palette map and colour words by this test's own reading.
std::array<QImage, TileCount> DecodedDemoTiles(const QByteArray &rom, qint64 coloursOffset)
{
    const auto *bytes = reinterpret_cast<const quint8 *>(rom.constData());
    const auto decoded = DecompressLz(std::span(bytes + DemoTilesOffset, size_t(rom.size() - DemoTilesOffset)));
    const auto &data = std::get<LzDecoded>(decoded).bytes;
    std::array<QImage, TileCount> tiles;
    for (int t = 0; t < TileCount; ++t) {
        const int palette = t < DemoPaletteThreshold ? (bytes[DemoPaletteMapOffset + t / 2] >> (t % 2 ? 4 : 0)) & 7 : 0;
        QImage tile(TileSize, TileSize, QImage::Format_RGB32);
        for (int y = 0; y < TileSize; ++y)
            for (int x = 0; x < TileSize; ++x) {
                const int bit = 7 - x / 2;
                const quint8 low = data[t * 16 + (y / 2) * 2], high = data[t * 16 + (y / 2) * 2 + 1];
                const int shade = ((high >> bit) & 1) * 2 + ((low >> bit) & 1);
                const qint64 at = coloursOffset + palette * 8 + shade * 2;
                const int word = bytes[at] | bytes[at + 1] << 8;
                tile.setPixel(x, y, Widened(word & 31, (word >> 5) & 31, (word >> 10) & 31));
            }
        tiles[t] = tile;
    }
    return tiles;
}

class TileSourceItems : public MainWindowTest {
protected:
    // Opens a demo image, shows its Johto map and opens "Affichage".
    void openDemo(Version version)
    {
        rom = MakeDemoRom(version);
        dialogs->romToOpen = WriteFile(dir, QStringLiteral("demo.gbc"), rom);
        action("Open1")->trigger();
        chooseRegion(Johto);
        openViewMenu();
    }

    // The image's tiles are read when the menu is about to show, unless they were the choice.
    void openViewMenu() const { emit control<QMenu>("View1")->aboutToShow(); }

    QImage shown(const char *name, QPoint at, QSize size) const
    {
        return screen().copy(QRect(widget(name)->mapTo(widget("Form"), at), size));
    }

    // The map, every palette tile and the current tile on screen against these tiles.
    void expectDrawnWith(const std::array<QImage, TileCount> &tiles) const
    {
        QImage map(MapPixelSize, QImage::Format_RGB32);
        for (int cell = 0; cell < int(document().map().size()); ++cell) {
            const quint8 byte = document().map()[cell].tile;
            CopyTile(byte < TileCount ? tiles[byte] : UnknownTile(), map, MapTransform().cellRect(cell).topLeft());
        }
        EXPECT_EQ(shown("MapBox1", {}, MapPixelSize), map);
        for (int tile = 0; tile < TileCount; ++tile)
            EXPECT_EQ(shown("TileBox1", PaletteTileOrigin(tile), {TileSize, TileSize}), tiles[tile]) << tile;
        EXPECT_EQ(shown("CurrentPaint1", {}, {TileSize, TileSize}), tiles[window->currentTile()]);
    }

    QByteArray rom;
};

TEST_F(TileSourceItems, LeadTheViewMenuWithTheirMnemonics)
{
    const QList<QAction *> items = control<QMenu>("View1")->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0], action("TilesetTiles1"));
    EXPECT_EQ(items[0]->text(), QStringLiteral("Tuiles de &tileset.bmp"));
    EXPECT_EQ(items[1], action("ImageTiles1"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Tuiles de l'&image"));
    EXPECT_EQ(items[2], action("GirlColours1"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("Couleurs de la &joueuse"));
    EXPECT_TRUE(action("TilesetTiles1")->isChecked());
    EXPECT_FALSE(action("ImageTiles1")->isEnabled());
}

TEST_F(TileSourceItems, SwitchingRedrawsEverythingWithTheImagesTilesAndChangesNothingElse)
{
    openDemo(Version::Or);
    wheel(QPoint(200, 200), true);  // a current tile other than the first
    const QImage before = screen();
    ASSERT_TRUE(action("ImageTiles1")->isEnabled());
    EXPECT_EQ(action("ImageTiles1")->toolTip(), QStringLiteral("Tuiles de l'image"));  // no reason left
    EXPECT_FALSE(action("GirlColours1")->isVisible());  // Or has one colour set

    action("ImageTiles1")->trigger();
    const auto tiles = DecodedDemoTiles(rom, DemoColoursOffset);
    expectDrawnWith(tiles);
    // The demo's sea, in its own colour, is on the map.
    const QImage map = shown("MapBox1", {}, MapPixelSize);
    bool seaShown = false;
    for (int y = 0; y < map.height() && !seaShown; ++y)
        for (int x = 0; x < map.width() && !seaShown; ++x)
            seaShown = map.pixel(x, y) == Widened(DemoSea[0], DemoSea[1], DemoSea[2]);
    EXPECT_TRUE(seaShown);

    action("TilesetTiles1")->trigger();
    EXPECT_EQ(screen(), before);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(document().rom().bytes(), rom);
}

TEST_F(TileSourceItems, TheGirlsColoursDrawCristalsSecondSet)
{
    openDemo(Version::Cristal);
    action("ImageTiles1")->trigger();
    ASSERT_TRUE(action("GirlColours1")->isVisible());
    EXPECT_FALSE(action("GirlColours1")->isChecked());
    expectDrawnWith(DecodedDemoTiles(rom, DemoColoursOffset));

    action("GirlColours1")->trigger();
    expectDrawnWith(DecodedDemoTiles(rom, DemoGirlColoursOffset));
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(document().rom().bytes(), rom);
}

TEST_F(TileSourceItems, AnImageWithoutGraphicsCodeDisablesTheItemAndSaysWhy)
{
    QSettings().setValue(QStringLiteral("view/imageTiles"), true);
    openRom('G');
    chooseRegion(Johto);
    openViewMenu();
    EXPECT_FALSE(action("ImageTiles1")->isEnabled());
    EXPECT_EQ(action("ImageTiles1")->toolTip(),
              QStringLiteral("Impossible de dessiner les tiles de l'image : "
                             "le code qui charge les tiles de la carte est introuvable."));
    EXPECT_TRUE(action("TilesetTiles1")->isChecked());
    EXPECT_TRUE(dialogs->errors.isEmpty());
    EXPECT_EQ(shown("MapBox1", QPoint(0, 0), {TileSize, TileSize}),
              window->tileset().tile(document().map()[0].tile));
}

TEST_F(TileSourceItems, ANewWindowDrawsWithTheChoicesOfTheLastRun)
{
    openDemo(Version::Cristal);
    action("ImageTiles1")->trigger();
    action("GirlColours1")->trigger();

    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    window = std::make_unique<TMainForm>(std::move(fake));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(action("ImageTiles1")->isChecked());  // nothing to draw them from yet
    EXPECT_TRUE(action("GirlColours1")->isChecked());
    dialogs->romToOpen = WriteFile(dir, QStringLiteral("demo.gbc"), rom);
    action("Open1")->trigger();
    chooseRegion(Johto);
    EXPECT_TRUE(action("ImageTiles1")->isChecked());  // read at the open, the menu unopened
    expectDrawnWith(DecodedDemoTiles(rom, DemoGirlColoursOffset));
}

}  // namespace
