// The three-region Crystal hack's own tiles in the window: a palette of all 64, a tile past the
// games' 48 edited and saved in the hack's LZ, and palette 0 of the player gender chosen.
#include "tests/window/window_helpers.h"

#include "demo/demo_polished_graphics.h"
#include "demo/demo_rom.h"
#include "editor/graphics_edits.h"
#include "editor/palette.h"
#include "rom/lz.h"

#include <QComboBox>
#include <QSettings>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace zol;

namespace {

// Opens demo images in the window, compares palette and map pixels with tiles decoded straight
// from the image's bytes, and follows one edited tile from the dialog to the saved file. The
// fixture's open() must come first in a test, since it gives the document the graphics the other
// helpers read. Dialog steps are set in onModal before the action is triggered, because they run
// while the dialog is open.
constexpr int LastTile = 0x3F;
// The map of each image given to expectPaletteOfEveryTile has to use this tile, as firstMapCellOf
// reports a failure when no cell does.
constexpr int Sea = 0x18;

QByteArray PolishedImage()
{
    DemoOptions options{Version::Cristal, Language::English};
    options.polished = true;
    return MakeDemoRom(options);
}

class PolishedImageTiles : public MainWindowTest {
protected:
    void open(const QByteArray &image)
    {
        rom = image;
        path = WriteFile(dir, QStringLiteral("image.gbc"), rom);
        dialogs->romToOpen = path;
        action("Open1")->trigger();
        chooseRegion(Johto);
        // The menu never pops up here, so its signal is emitted by hand to let the window do what
        // it does on opening before the item is triggered.
        emit control<QMenu>("View1")->aboutToShow();
        action("ImageTiles1")->trigger();
    }
    int tileCount() const { return document().editableGraphics()->tileCount; }
    // The point is in the named widget's own coordinates and is mapped to the form, whose
    // coordinates the screenshot is cut in.
    QImage shown(const char *name, QPoint at) const
    {
        return screen().copy(QRect(widget(name)->mapTo(widget("Form"), at), QSize(TileSize, TileSize)));
    }
    QImage paletteTile(int tile) const { return shown("TileBox1", PaletteTileOrigin(tile, tileCount())); }
    // Cell rectangles come from a default MapTransform and not from the canvas, so the picture is
    // right only while the map keeps its starting zoom. With no such cell, the failure is recorded
    // and an empty image returned.
    QImage firstMapCellOf(int tile) const
    {
        for (int cell = 0; cell < MapBytes; ++cell)
            if (document().map()[cell].tile == tile)
                return shown("MapBox1", MapTransform().cellRect(cell).topLeft());
        ADD_FAILURE() << "no cell shows tile " << tile;
        return {};
    }

    void expectPaletteOfEveryTile(const QByteArray &image, int tiles, QSize size);

    QByteArray rom;
    QString path;
};

// The palette holds every map tile of the image, the map is drawn with them, and the window
// makes room for the palette.
void PolishedImageTiles::expectPaletteOfEveryTile(const QByteArray &image, int tiles, QSize size)
{
    open(image);
    ASSERT_EQ(tileCount(), tiles);
    EXPECT_EQ(widget("TileBox1")->size(), size);
    EXPECT_GE(widget("Form")->width(), widget("TileBox1")->geometry().right() + 1);
    const auto drawn = ReadImageTiles(rom, 0);
    ASSERT_TRUE(std::holds_alternative<ImageTiles>(drawn));
    EXPECT_EQ(paletteTile(tiles - 1), std::get<ImageTiles>(drawn).tiles.at(size_t(tiles - 1)));
    press("TileBox1", PaletteTileOrigin(tiles - 1, tiles) + QPoint(3, 3));
    release("TileBox1", PaletteTileOrigin(tiles - 1, tiles) + QPoint(3, 3));
    EXPECT_EQ(window->currentTile(), tiles - 1);
    EXPECT_EQ(firstMapCellOf(Sea), paletteTile(Sea));
}

TEST_F(PolishedImageTiles, ThePaletteShowsTheHacksSixtyFourTilesInAFourthColumn)
{
    // Each tile takes 17 pixels each way: four columns make 68, sixteen rows make 272, and 4 × 16
    // holds the 64 tiles. Three columns give 51 pixels and 48 tiles.
    expectPaletteOfEveryTile(PolishedImage(), 64, QSize(68, 272));
}

TEST_F(PolishedImageTiles, ThePaletteOfTheGamesStaysFortyEightTilesInThreeColumns)
{
    expectPaletteOfEveryTile(MakeDemoRom(Version::Or), 48, QSize(51, 272));
}

// The last map tile, painted whole in its palette's second colour, shows so in the palette and
// is saved as the hack's decoder reads it; the palette choice offers the hack's eight.
TEST_F(PolishedImageTiles, ATilePastTheGamesFortyEightIsEditedAndSavedInTheVariant)
{
    open(PolishedImage());
    // This reference is read again after the edit and the save, where it must show the painted
    // tile; the document has to keep the same object throughout.
    const MapGraphics &graphics = *document().editableGraphics();
    const int palette = TilePalette(graphics.paletteMap, LastTile, graphics.paletteThreshold);
    // Colours count from 0, so index 1 is the second one. It is worked out before the edit, from
    // the first colour set.
    const QRgb second = DecodeColour(graphics.colourSets[0][size_t(palette)][1]);
    press("TileBox1", PaletteTileOrigin(LastTile, 64) + QPoint(3, 3));
    release("TileBox1", PaletteTileOrigin(LastTile, 64) + QPoint(3, 3));
    QStringList palettes;
    dialogs->onModal = [&](QDialog &dialog) {
        auto *choice = dialog.findChild<QComboBox *>(QStringLiteral("TilePalette1"));
        for (int item = 0; item < choice->count(); ++item)
            palettes << choice->itemText(item);
        auto *canvas = dialog.findChild<QWidget *>(QStringLiteral("TileCanvas1"));
        // The canvas shows the tile's 8 pixels across, so an eighth of its width is the side of
        // one enlarged pixel.
        const int pixel = canvas->width() / 8;
        QTest::keyClick(&dialog, Qt::Key_2);
        SendMouse(canvas, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
        // One drag with the button held crosses the other 63 pixels in a single stroke: step 10,
        // for example, is column 2, row 1. The offset of 2 keeps the pointer inside the enlarged
        // pixel.
        for (int at = 1; at < 64; ++at)
            SendMouse(canvas, QEvent::MouseMove, QPoint(at % 8, at / 8) * pixel + QPoint(2, 2), Qt::NoButton, Qt::LeftButton);
        SendMouse(canvas, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
    };
    action("EditTile1")->trigger();
    ASSERT_EQ(dialogs->modalRuns, 1);
    EXPECT_EQ(palettes.size(), 8);
    // value() gives an empty string past the end, so a list that is too short fails here without a
    // crash.
    EXPECT_EQ(palettes.value(7), QStringLiteral("7"));
    EXPECT_EQ(paletteTile(LastTile), Filled(second));

    action("Save1")->trigger();
    ASSERT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join(' ').toStdString();
    const QByteArray saved = ReadFile(path);
    const auto *bytes = reinterpret_cast<const quint8 *>(saved.constData());
    // The packed length is not known here, so the span runs to the end of the file and the decoder
    // has to find where the data stops.
    const auto decoded = DecompressLz(std::span(bytes + PolishedTiles, bytes + saved.size()), LzFlavour::Polished);
    ASSERT_TRUE(std::holds_alternative<LzDecoded>(decoded));
    const std::vector<quint8> &tiles = std::get<LzDecoded>(decoded).bytes;
    ASSERT_EQ(tiles, graphics.tileData);
    const TileShades painted = TileShadesOf(graphics, LastTile);
    EXPECT_TRUE(std::all_of(painted.begin(), painted.end(), [](quint8 shade) { return shade == 1; }));
}

// "Affichage" chooses the player gender whose palette 0 draws the frame; "Couleurs…" lists palettes
// 0-7 once and each other gender's palette 0, and a change is saved in that gender's entry.
TEST_F(PolishedImageTiles, EachGendersPaletteZeroIsDrawnListedAndSavedInPlace)
{
    open(PolishedImage());
    EXPECT_FALSE(action("GirlColours1")->isVisible()) << "four sets: a submenu";
    ASSERT_TRUE(control<QMenu>("GenderColours1")->menuAction()->isVisible());
    EXPECT_TRUE(action("GenderColours0")->isChecked()) << "the boy's by default";
    const MapGraphics &graphics = *document().editableGraphics();
    int frame = 0;
    while (TilePalette(graphics.paletteMap, frame, graphics.paletteThreshold) != 0)
        ++frame;
    const auto drawnIn = [&](int set) { return std::get<ImageTiles>(DrawImageTiles(graphics, set)).tiles[size_t(frame)]; };
    EXPECT_EQ(paletteTile(frame), drawnIn(0));
    action("GenderColours2")->trigger();
    EXPECT_EQ(paletteTile(frame), drawnIn(2));
    EXPECT_NE(drawnIn(2), drawnIn(0));
    EXPECT_EQ(QSettings().value(QStringLiteral("view/genderColours")).toInt(), 2);

    dialogs->colourToChoose = QColor(250, 3, 130);
    dialogs->onModal = [&](QDialog &dialog) {
        for (const char *shown : {"Colour0_0_0", "Colour0_7_3", "Colour1_0_0", "Colour3_0_3"})
            EXPECT_TRUE(dialog.findChild<QToolButton *>(QLatin1String(shown))) << shown;
        EXPECT_FALSE(dialog.findChild<QToolButton *>(QStringLiteral("Colour1_1_0"))) << "palettes 1-7 are shared";
        auto *swatch = dialog.findChild<QToolButton *>(QStringLiteral("Colour2_0_1"));
        ASSERT_TRUE(swatch);
        swatch->click();
    };
    action("Colours1")->trigger();
    EXPECT_EQ(dialogs->modalRuns, 1);
    EXPECT_EQ(paletteTile(frame), drawnIn(2));
    action("Save1")->trigger();
    ASSERT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join(' ').toStdString();
    const QByteArray saved = ReadFile(path);
    const qint64 at = PolishedGenderPalettes + 2 * PaletteBytes + 2;
    EXPECT_EQ(quint8(saved[at]) | quint8(saved[at + 1]) << 8, EncodeColour(qRgb(250, 3, 130)));
    EXPECT_EQ(saved.mid(PolishedColours, at - PolishedColours), rom.mid(PolishedColours, at - PolishedColours));
    EXPECT_EQ(saved.mid(at + 2, 64), rom.mid(at + 2, 64)) << "the other genders' entries are as they were";
}

}  // namespace
