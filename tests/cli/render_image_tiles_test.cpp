// zoltownmap-cli render --tiles image: its PNG against the editor's map drawn with the
// image's own tiles.
#include "tests/cli/cli_helpers.h"
#include "tests/window/window_helpers.h"

#include "demo/demo_polished.h"
#include "demo/demo_polished_graphics.h"
#include "demo/demo_rom.h"
#include "editor/town_map.h"
#include "rom/lz.h"

#include <QImage>
#include <QMenu>

using namespace zol;

namespace {

// Compares the map that render draws with the image's own tiles to the editor's map on screen,
// pixel by pixel and for both regions. The window, its dialogs and the temporary directory come
// from MainWindowTest.
class CliRenderImageTiles : public MainWindowTest {};

TEST_F(CliRenderImageTiles, DrawsThePixelsTheEditorShowsWithTheImagesTiles)
{
    dialogs->romToOpen = WriteFile(dir, QStringLiteral("demo.gbc"), MakeDemoRom(Version::Cristal));
    action("Open1")->trigger();
    // The menu is never opened here, so its signal is sent by hand to let its handlers update the
    // entries. Triggering an action that is still disabled would do nothing.
    emit control<QMenu>("View1")->aboutToShow();
    action("ImageTiles1")->trigger();
    for (const int region : {Johto, Kanto}) {
        chooseRegion(region);
        const QImage shown =
            screen().copy(QRect(widget("MapBox1")->mapTo(widget("Form"), QPoint(0, 0)), MapPixelSize));
        const QString png = dir.filePath(TestRegionName(region) + QStringLiteral(".png"));
        const CliRun run = RunCli({QStringLiteral("render"), dialogs->romToOpen, TestRegionName(region).toLower(), png,
                                   QStringLiteral("--tiles"), QStringLiteral("image")});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(QImage(png, "PNG").convertToFormat(QImage::Format_RGB32), shown) << TestRegionName(region);
    }
}

// The three-region hack's map as the game draws it, from the image's bytes: each cell's tile
// flipped as its bits 6 and 7 say, in the palette the palette map gives it, palette 0 the boy's.
QImage GameShown(const QByteArray &rom, int region)
{
    const auto *bytes = reinterpret_cast<const quint8 *>(rom.constData());
    const std::vector<quint8> tiles =
        std::get<LzDecoded>(DecompressLz(std::span(bytes + PolishedTiles, bytes + rom.size()), LzFlavour::Polished)).bytes;
    const auto colour = [&](int palette, int shade) {
        const qint64 at = (palette == 0 ? PolishedGenderPalettes : PolishedColours + (palette - 1) * 8) + 2 * shade;
        const int word = bytes[at] | bytes[at + 1] << 8;
        const auto channel = [word](int shift) { return (word >> shift & 31) << 3 | (word >> shift & 31) >> 2; };
        return qRgb(channel(0), channel(5), channel(10));
    };
    const QByteArray map = PolishedDemoMap(region);
    QImage shown(MapPixelSize, QImage::Format_RGB32);
    for (int cell = 0; cell < MapBytes; ++cell) {
        const int byte = quint8(map[cell]), tile = byte & 0x3F;
        const int palette = bytes[PolishedPaletteMap + tile / 2] >> (tile % 2 * 4) & 7;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int row = byte & 0x80 ? 7 - y / 2 : y / 2, bit = byte & 0x40 ? x / 2 : 7 - x / 2;
                const int low = tiles[size_t(tile * 16 + 2 * row)], high = tiles[size_t(tile * 16 + 2 * row + 1)];
                const int shade = (low >> bit & 1) | (high >> bit & 1) << 1;
                shown.setPixel(cell % MapColumns * 16 + x, cell / MapColumns * 16 + y, colour(palette, shade));
            }
    }
    return shown;
}

TEST(CliRenderHackTiles, EachRegionOfTheThreeRegionHackIsWhatTheGameShows)
{
    DemoOptions options{Version::Cristal, Language::English};
    options.polished = true;
    const QByteArray rom = MakeDemoRom(options);
    QTemporaryDir dir;
    const QString image = WriteFile(dir, QStringLiteral("polished.gbc"), rom);
    int region = 0;
    for (const char *name : {"johto", "kanto", "orange"}) {
        const QString png = dir.filePath(QLatin1String(name) + QStringLiteral(".png"));
        const CliRun run = RunCli({QStringLiteral("render"), image, QLatin1String(name), png, QStringLiteral("--tiles"),
                                   QStringLiteral("image")});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(QImage(png, "PNG").convertToFormat(QImage::Format_RGB32), GameShown(rom, region++)) << name;
    }
}

}  // namespace
