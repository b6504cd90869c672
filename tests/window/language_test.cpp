// The window in English, and the language chosen in "Affichage → Langue" while it runs.
#include "shell/application.h"
#include "shell/status_panel.h"
#include "tests/window/window_helpers.h"

#include <QGroupBox>
#include <QMenu>
#include <QSettings>

using namespace zol;

namespace {

// Each control's text in English, found by the control's name.
struct EnglishText {
    const char *control;
    const char *text;
};

const EnglishText EnglishTexts[] = {
    {"File1", "&File"},
    {"Open1", "&Open"},
    {"Save1", "&Save"},
    {"SaveCopy1", "Save a &Copy As…"},
    {"MapImport1", "Import &Worldmap"},
    {"MapExport1", "&Export Worldmap"},
    {"PictureImport1", "Import a Picture of the &Map…"},
    {"PatchExport1", "Export &Patch…"},
    {"Exit1", "&Quit"},
    {"Edit1", "&Edit"},
    {"Undo1", "&Undo"},
    {"Redo1", "&Redo"},
    {"RenameArea1", "Re&name area…"},
    {"Tools1", "Too&ls"},
    {"ToolBrush1", "&Brush"},
    {"ToolFill1", "&Fill"},
    {"ToolRectangle1", "R&ectangle"},
    {"ToolSelection1", "&Selection"},
    {"FlipX1", "Flip &X"},
    {"FlipY1", "Flip &Y"},
    {"Cut1", "Cu&t"},
    {"Copy1", "&Copy"},
    {"Paste1", "&Paste"},
    {"Delete1", "&Delete selection"},
    {"Replace1", "Replace t&ile…"},
    {"EditTile1", "&Edit tile…"},
    {"Colours1", "C&olours…"},
    {"View1", "&View"},
    {"TilesetTiles1", "Tiles from &tileset.bmp"},
    {"ImageTiles1", "Tiles from the &image"},
    {"GirlColours1", "Girl's &colours"},
    {"AllAreas1", "All &areas"},
    {"Zoom1", "Zoo&m"},
    {"ZoomIn1", "Zoom &in"},
    {"ZoomOut1", "Zoom &out"},
    {"ZoomReset1", "&Normal size"},
    {"Grid1", "&Grid"},
    {"Language1", "&Language"},
    {"French1", "&Français"},
    {"English1", "&English"},
    {"Help1", "&Help"},
    {"Manual1", "&Manual"},
    {"About1", "&About"},
    {"RegionGroup1", "Region"},
    {"AreaGroup1", "Area"},
    {"ModeGroup1", "Mode"},
    {"TileGroup1", "Tile"},
    {"Panel1", "No ROM loaded"},
};

// What a control shows, whichever kind of control it is.
QString TextOf(const QObject &window, const char *name)
{
    // The lookup goes by object name and asks only for a QObject, so one search finds actions,
    // menus, group boxes and panels alike; the casts below then tell them apart.
    const QObject *control = window.findChild<QObject *>(QLatin1String(name));
    if (const auto *item = qobject_cast<const QAction *>(control))
        return item->text();
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        return menu->title();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (const auto *panel = dynamic_cast<const StatusPanel *>(control))
        return panel->text();
    // A missing control gives a null pointer, which fails each cast and ends here, as does a
    // control of another kind. The returned text names the control, so the caller's comparison
    // fails readably instead of crashing.
    return QStringLiteral("<no control %1>").arg(QLatin1String(name));
}

TEST(EnglishWindow, EveryControlSpeaksEnglish)
{
    // Declared before the window so that the language is set when the window builds its texts, and
    // so that it is destroyed after the window.
    const InLanguage english(UiLanguage::English);
    TMainForm window(std::make_unique<FakeDialogs>());
    for (const auto &[control, text] : EnglishTexts)
        EXPECT_EQ(TextOf(window, control), QString::fromUtf8(text)) << control;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZOL Town Map Editor"));
}

using LanguageMenu = MainWindowTest;

// The choice takes effect at once, in every control and in the status bar's texts, and is
// the language of the next start.
TEST_F(LanguageMenu, SwitchesEveryTextAtOnceAndIsRemembered)
{
    const InLanguage frenchAfter(UiLanguage::French);
    openRom('G');
    chooseRegion(0);
    EXPECT_TRUE(action("French1")->isChecked());
    EXPECT_EQ(TextOf(*window, "File1"), QStringLiteral("&Fichier"));
    EXPECT_EQ(window->panelText(ActionPanel), QStringLiteral("Worldmap chargée pour Johto"));

    action("English1")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    for (const auto &[control, text] : EnglishTexts) {
        if (QLatin1String(control) != QLatin1String("Panel1")) {
            EXPECT_EQ(TextOf(*window, control), QString::fromUtf8(text)) << control;
        }
    }
    EXPECT_EQ(window->panelText(ActionPanel), QStringLiteral("Worldmap loaded for Johto"));
    EXPECT_TRUE(action("English1")->isChecked());
    EXPECT_EQ(StartLanguage(std::nullopt), UiLanguage::English);
    EXPECT_EQ(StartLanguage(UiLanguage::French), UiLanguage::French) << "--lang wins over the choice";

    action("French1")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(TextOf(*window, "File1"), QStringLiteral("&Fichier"));
    EXPECT_EQ(TextOf(*window, "RegionGroup1"), QStringLiteral("Région"));
    EXPECT_EQ(window->panelText(ActionPanel), QStringLiteral("Worldmap chargée pour Johto"));
    EXPECT_TRUE(action("French1")->isChecked());
    EXPECT_EQ(StartLanguage(std::nullopt), UiLanguage::French);
}

TEST(StartLanguage, IsTheFirstDesktopLanguageWithATranslationElseFrench)
{
    const struct {
        QStringList desktop;
        UiLanguage expected;
    } cases[] = {
        {{QStringLiteral("en-US")}, UiLanguage::English},
        {{QStringLiteral("fr-FR"), QStringLiteral("en-US")}, UiLanguage::French},
        {{QStringLiteral("de-DE"), QStringLiteral("en-GB")}, UiLanguage::English},
        {{QStringLiteral("de-DE"), QStringLiteral("ja-JP")}, UiLanguage::French},
        {{}, UiLanguage::French},
    };
    // The list is tried in order and the region part does not matter: de-DE then en-GB gives
    // English, because German is passed over. With de-DE and ja-JP, or an empty list, nothing
    // matches and French is the result.
    for (const auto &[desktop, expected] : cases)
        EXPECT_EQ(PreferredLanguage(desktop), expected) << desktop.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
