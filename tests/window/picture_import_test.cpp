// "Fichier → Importer une image de la carte…": only with a map shown, matched against the tiles
// the window draws with, nothing changed until its dialog says OK.
#include "tests/window/window_helpers.h"

#include "demo/demo_rom.h"
#include "editor/town_map.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace zol;

namespace {

class PictureImportItemTest : public MainWindowTest {
protected:
    // The demo's map shown, drawn with "tileset.bmp", and its picture as the window shows it.
    QString openDemoAndDrawKanto()
    {
        dialogs->romToOpen = WriteFile(dir, QStringLiteral("demo.gbc"), MakeDemoRom(Version::Or));
        action("Open1")->trigger();
        EXPECT_FALSE(action("PictureImport1")->isEnabled()) << "no map is shown yet";
        chooseRegion(Kanto);
        const QString png = dir.filePath(QStringLiteral("kanto.png"));
        canvasPicture().save(png, "PNG");
        chooseRegion(Johto);
        return png;
    }
    QImage canvasPicture() const
    {
        return screen().copy(QRect(widget("MapBox1")->mapTo(widget("Form"), QPoint(0, 0)), MapPixelSize));
    }
};

// Cancel leaves the map as it was; OK puts the picture on the map as one step to undo. With
// "tileset.bmp"'s tiles no tile can be made.
TEST_F(PictureImportItemTest, TheDialogShowsTheMapAsItWillBeAndCancelChangesNothing)
{
    dialogs->pictureToImport = openDemoAndDrawKanto();
    const QImage johto = canvasPicture();
    const MapCells before = document().map();
    bool accept = false;
    dialogs->onModal = [&](QDialog &dialog) {
        EXPECT_FALSE(dialog.findChild<QCheckBox *>(QStringLiteral("NewTiles1"))->isEnabled());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Importer une image de la carte — Johto"));
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("PicturePreview1"))->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  QImage(dialogs->pictureToImport).convertToFormat(QImage::Format_RGB32));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QTest::mouseClick(buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    };
    action("PictureImport1")->trigger();
    EXPECT_EQ(document().map(), before);
    EXPECT_FALSE(document().isModified());

    accept = true;
    action("PictureImport1")->trigger();
    EXPECT_EQ(canvasPicture(), QImage(dialogs->pictureToImport).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(document().isModified());
    action("Undo1")->trigger();
    EXPECT_EQ(canvasPicture(), johto);
    EXPECT_EQ(dialogs->modalRuns, 2);
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

}  // namespace
