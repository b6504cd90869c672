// zoltownmap-cli render --tiles image: its PNG against the editor's map drawn with the
// image's own tiles.
#include "tests/cli/cli_helpers.h"
#include "tests/window/window_helpers.h"

#include "demo/demo_rom.h"
#include "editor/town_map.h"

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

}  // namespace
