// A disassembly's folder in the window: opened through "Ouvrir un désassemblage…" or at the
// start, edited as an image is, saved file by file; what the window says of it.
#include "tests/window/window_helpers.h"

#include "demo/demo_sources.h"
#include "wording/sources_reasons.h"
#include "wording/status_texts.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zol;

namespace {

const QString JohtoBin = QStringLiteral("gfx/pokegear/johto.bin");
const QString Landmarks = QStringLiteral("data/maps/landmarks.asm");

class SourcesWindow : public MainWindowTest {
protected:
    QString writeFolder(Version version = Version::Cristal)
    {
        folder = QDir(dir.path()).filePath(QStringLiteral("pokecrystal"));
        EXPECT_FALSE(WriteDemoSources(folder, DemoOptions{version}, SourceSyntax::Modern));
        return folder;
    }
    QByteArray file(const QString &name) const { return ReadFile(QDir(folder).filePath(name)); }
    void openThroughTheMenu()
    {
        dialogs->sourcesToOpen = writeFolder();
        action("OpenSources1")->trigger();
        ASSERT_TRUE(document().isSources());
    }
    // The game panel's text fits its room in the panel's own font.
    void expectGamePanelFits()
    {
        const auto *panel = widget("Panel1");
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(window->panelText(1)), 130) << window->panelText(1).toStdString();
    }

    QString folder;
};

TEST_F(SourcesWindow, TheMenuOpensAFolderAndTheWindowSaysWhatItIs)
{
    EXPECT_EQ(action("OpenSources1")->text(), QStringLiteral("Ouvrir un &désassemblage…"));
    EXPECT_TRUE(action("OpenSources1")->isEnabled());
    openThroughTheMenu();
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("pokecrystal — "))) << window->windowTitle().toStdString();
    EXPECT_EQ(window->panelText(1), QStringLiteral("Sources Cristal"));
    expectGamePanelFits();
    // One document for each run; a tree is its own copy, and patches are made from images.
    EXPECT_FALSE(action("Open1")->isEnabled());
    EXPECT_FALSE(action("OpenSources1")->isEnabled());
    EXPECT_TRUE(action("Save1")->isEnabled());
    EXPECT_FALSE(action("SaveCopy1")->isEnabled());
    EXPECT_FALSE(action("PatchExport1")->isEnabled());
    const InLanguage english(UiLanguage::English);
    EXPECT_EQ(action("OpenSources1")->text(), QStringLiteral("Open &Disassembly…"));
    EXPECT_EQ(window->panelText(1), QStringLiteral("Crystal sources"));
    expectGamePanelFits();
}

// A painted cell: the status bar gives its offset in its .bin, the save writes that file alone
// and says so.
TEST_F(SourcesWindow, APaintedCellIsSavedIntoItsBinAlone)
{
    openThroughTheMenu();
    chooseRegion(Johto);
    move("MapBox1", {16 * 3 + 4, 4});
    EXPECT_EQ(window->panelText(0), CellStatusText(3, 0));
    const QByteArray johto = file(JohtoBin), landmarks = file(Landmarks);
    const quint8 tile = document().map()[3].tile;
    press("MapBox1", {16 * 3 + 4, 4});
    release("MapBox1", {16 * 3 + 4, 4});
    ASSERT_NE(document().map()[3].tile, tile) << "the tile chosen is the cell's own";
    ASSERT_TRUE(document().isModified());
    action("Save1")->trigger();
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(window->panelText(0), SourcesSavedText({{JohtoBin}, {}}));
    QByteArray painted = johto;
    painted[3] = char(document().map()[3].tile);
    EXPECT_EQ(file(JohtoBin), painted);
    EXPECT_EQ(file(Landmarks), landmarks);
}

// Told that another program wrote a file the save must write, the user may replace it: the
// save writes the edit over it.
TEST_F(SourcesWindow, AFileWrittenOutsideIsReplacedWhenTheUserSaysSo)
{
    openThroughTheMenu();
    chooseRegion(Johto);
    const quint8 tile = document().map()[3].tile;
    press("MapBox1", {16 * 3 + 4, 4});
    release("MapBox1", {16 * 3 + 4, 4});
    ASSERT_NE(document().map()[3].tile, tile);
    QByteArray outside = file(JohtoBin);
    outside[100] = char(quint8(outside[100]) ^ 1);
    QFile written(QDir(folder).filePath(JohtoBin));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(outside);
    written.close();
    dialogs->diskAnswers = {Dialogs::DiskAnswer::Replace};
    action("Save1")->trigger();
    EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join(' ').toStdString();
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(quint8(file(JohtoBin)[3]), document().map()[3].tile);
    EXPECT_FALSE(document().changedOnDisk());
}

// A folder given at the start opens as the menu's does; another program's write of one of
// its files, with nothing unsaved, shows at once.
TEST_F(SourcesWindow, AFolderAtTheStartIsWatchedFileByFile)
{
    ASSERT_TRUE(window->OpenFileAtStart(writeFolder(Version::Or)));
    ASSERT_TRUE(document().isSources());
    EXPECT_EQ(window->panelText(1), QStringLiteral("Sources Or/Argent"));
    chooseArea(2);
    QByteArray landmarks = file(Landmarks);
    const auto before = document().areaLocations()[2].location;
    // The entry's line: "landmark x, y, Label" with entry 2's label.
    const QList<QByteArray> lines = landmarks.split('\n');
    int line = 0;
    for (int found = -1; line < lines.size(); ++line)
        if (lines[line].trimmed().startsWith("landmark ") && ++found == 2)
            break;
    ASSERT_LT(line, lines.size());
    const QByteArray label = lines[line].mid(lines[line].lastIndexOf(',') + 1).trimmed();
    QList<QByteArray> written = lines;
    written[line] = "\tlandmark 20, 30, " + label;
    QFile outside(QDir(folder).filePath(Landmarks));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(written.join('\n'));
    outside.close();
    EXPECT_EVENTUALLY_EQ(document().areaLocations()[2].location, (TMapLoc{20 + SpriteXOffset, 30 + SpriteYOffset}));
    EXPECT_NE(before, document().areaLocations()[2].location);
    EXPECT_FALSE(document().isModified());
}

// Sources that do not check out are refused, naming the file, the line and why.
TEST_F(SourcesWindow, RefusedSourcesSayWhy)
{
    writeFolder();
    QFile map(QDir(folder).filePath(JohtoBin));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    map.write(QByteArray(100, 0));
    map.close();
    dialogs->sourcesToOpen = folder;
    action("OpenSources1")->trigger();
    EXPECT_FALSE(document().hasImage());
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors.front().contains(JohtoBin)) << dialogs->errors.front().toStdString();
    EXPECT_TRUE(action("OpenSources1")->isEnabled());
}

}  // namespace
