// Images of another language, or with their tables moved: the window shows the image's own
// names and language, edits where the image's code says, and refuses an image it cannot read.
#include "tests/window/window_helpers.h"

#include "demo/demo_rom.h"
#include "rom/cartridge_header.h"

using namespace zol;

namespace {

// Opens images through the window's own Open action and checks the names, the language and the
// save addresses the window then shows. open() writes the image to a file and hands back its path,
// so that a test can read the file again after saving or after a refusal.
class ImageLanguage : public MainWindowTest {
protected:
    QString open(const QByteArray &image)
    {
        // The dialog's answer must be in place before the action is triggered, since the trigger
        // opens the file at once.
        dialogs->romToOpen = WriteFile(dir, QStringLiteral("rom.gbc"), image);
        action("Open1")->trigger();
        return dialogs->romToOpen;
    }
};

TEST_F(ImageLanguage, AnEnglishImageShowsItsOwnNamesAndLanguageAndSavesWhereItsCodeSays)
{
    const QString path = open(MakeDemoRom({Version::Argent, Language::English, true}));
    EXPECT_EQ(window->panelText(1), QStringLiteral("Argent (anglaise)"));
    chooseRegion(Johto);
    chooseMode(1);
    ASSERT_EQ(areaList()->count(), 95);
    for (int item = 0; item < areaList()->count(); ++item)
        EXPECT_EQ(areaList()->itemText(item), DemoAreaName(Language::English, item));

    chooseArea(3);
    press("MapBox1", {100, 60});
    release("MapBox1", {100, 60});
    action("Save1")->trigger();
    // Entries are 4 bytes apart, so item 3 lies at $9D02D + 12 = $9D039, the second address in the
    // status text.
    constexpr qint64 Entry3 = 0x9D02D + 3 * 4;
    EXPECT_EQ(window->panelText(0), QStringLiteral("Correctement sauvé vers $92400 et $9D039 "));
    const QByteArray saved = ReadFile(path);
    // A press at map pixel (100, 60) is stored as (58, 46).
    EXPECT_EQ(quint8(saved[Entry3]), (100 + 16) / 2);
    EXPECT_EQ(quint8(saved[Entry3 + 1]), (60 + 32) / 2);
}

TEST_F(ImageLanguage, AFrenchImageKeepsTheProgramsNamesAndText)
{
    open(MakeDemoRom({Version::Cristal, Language::French, true}));
    EXPECT_EQ(window->panelText(1), QStringLiteral("Version Cristal"));
    chooseMode(1);
    EXPECT_EQ(areaList()->itemText(29), QStringLiteral("Tour de Combat"));
}

TEST_F(ImageLanguage, AnImageWhoseTablesAreNotFoundIsRefusedNamingTheTable)
{
    QByteArray image = MakeTestRom('A');
    image[LanguageByteOffset] = 'E';
    WriteGameBoyHeader(image);
    const QString path = open(image);
    EXPECT_EQ(dialogs->invalidRomWarnings, 1);
    EXPECT_EQ(dialogs->invalidRomDetail, QStringLiteral("Worldmaps : code du jeu introuvable."));
    EXPECT_EQ(window->panelText(1), QStringLiteral("Rom non valide"));
    EXPECT_FALSE(document().hasImage());
    // A refusal must leave the file on disk byte for byte as it was.
    EXPECT_EQ(ReadFile(path), image);
}

}  // namespace
