// The fixed layout under a large desktop font: the controls keep the font size the layout was
// made for, so nothing moves, overlaps or is cut.
#include "demo/demo_rom.h"
#include "shell/main_form.h"
#include "shell/status_panel.h"
#include "tests/window/window_helpers.h"

#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QRadioButton>
#include <QStyleOption>

using namespace zol;

namespace {

// The classes a desktop theme names a font for, as Qt's platform themes do.
const char *const LargeFontClasses[] = {"QMenuBar", "QLabel", "QStatusBar", "QRadioButton", "QCheckBox",
                                        "QPushButton", "QAbstractItemView", "QComboMenuItem", "QComboLineEdit"};

// Every widget of the window by name, with its place in the window.
QMap<QString, QRect> Geometries(const TMainForm &window)
{
    QMap<QString, QRect> places;
    for (const QWidget *widget : window.findChildren<QWidget *>())
        if (!widget->objectName().isEmpty() && !widget->isWindow())
            places[widget->objectName()] = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    places[QStringLiteral("window")] = QRect(QPoint(0, 0), window.size());
    return places;
}

// Shows every control of the editing state, so their sizes are those the user meets.
std::unique_ptr<TMainForm> OpenedWindow(const QString &image, OpenMode mode = OpenMode::Edit)
{
    auto window = std::make_unique<TMainForm>(std::make_unique<FakeDialogs>());
    window->OpenFileAtStart(image, mode);
    window->show();
    return window;
}

// A text fits when the control's own font draws it within the room the control gives it.
void ExpectCaptionsFit(const TMainForm &window)
{
    for (const QGroupBox *group : window.findChildren<QGroupBox *>()) {
        const int room = group->width() - 2 * group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, group);
        EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), room) << group->objectName().toStdString();
        EXPECT_LE(group->fontMetrics().height(), 16) << group->objectName().toStdString();
    }
    for (const QRadioButton *item : window.findChildren<QRadioButton *>()) {
        QStyleOptionButton option;
        option.initFrom(item);
        option.text = item->text();
        const QRect label = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
        EXPECT_LE(item->fontMetrics().horizontalAdvance(item->text()), label.width()) << item->objectName().toStdString();
        EXPECT_LE(item->fontMetrics().height(), item->height()) << item->objectName().toStdString();
    }
    // StatusPanel has no meta-object of its own: the panels are found by name.
    for (const char *name : {"Panel0", "Panel1"}) {
        const auto *panel = static_cast<const StatusPanel *>(window.findChild<QFrame *>(QLatin1String(name)));
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width())
            << panel->objectName().toStdString();
        EXPECT_LE(panel->fontMetrics().height(), panel->contentsRect().height()) << panel->objectName().toStdString();
    }
    const QMenuBar *menu = window.menuBar();
    EXPECT_LE(menu->sizeHint().width(), window.width());
}

// Sets a large font on the application and the classes a theme names, for as long as it lives.
class LargeDesktopFont {
public:
    LargeDesktopFont() : desktopFont_(QApplication::font())
    {
        QFont large = desktopFont_;
        large.setPointSize(13);
        QApplication::setFont(large);
        for (const char *className : LargeFontClasses)
            QApplication::setFont(large, className);
    }
    ~LargeDesktopFont()
    {
        for (const char *className : LargeFontClasses)
            QApplication::setFont(desktopFont_, className);
        QApplication::setFont(desktopFont_);
    }

private:
    QFont desktopFont_;
};

const zol::UiLanguage WindowLanguages[] = {zol::UiLanguage::French, zol::UiLanguage::English};

// The game panel names every version in every language whole, read-only or not, at the usual
// font and a large one, whichever language the window speaks.
TEST(SystemFont, EveryGameTextShowsWholeInItsPanel)
{
    QTemporaryDir dir;
    for (const zol::UiLanguage windowLanguage : WindowLanguages)
        for (const bool large : {false, true}) {
            const InLanguage speaking(windowLanguage);
            std::optional<LargeDesktopFont> font;
            if (large)
                font.emplace();
            for (const Version version : {Version::Or, Version::Argent, Version::Cristal})
                for (const Language language : {Language::French, Language::English, Language::German, Language::Italian,
                                                Language::Spanish, Language::Other})
                    for (const OpenMode mode : {OpenMode::Edit, OpenMode::ReadOnly}) {
                        SCOPED_TRACE(testing::Message() << int(version) << " " << int(language) << " " << large << " "
                                                        << int(mode) << " " << int(windowLanguage));
                        const auto window = OpenedWindow(
                            WriteFile(dir, QStringLiteral("rom.gbc"), MakeDemoRom({version, language})), mode);
                        ASSERT_FALSE(window->panelText(1).isEmpty());
                        ExpectCaptionsFit(*window);
                    }
        }
}

TEST(SystemFont, ALargeDesktopFontMovesNothingAndCutsNoCaption)
{
    for (const zol::UiLanguage windowLanguage : WindowLanguages) {
        SCOPED_TRACE(int(windowLanguage));
        const InLanguage speaking(windowLanguage);
        QTemporaryDir dir;
        const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
        const QFont desktopFont = QApplication::font();
        const auto usual = OpenedWindow(image);
        ExpectCaptionsFit(*usual);

        // A desktop theme gives its font to the application and to some classes of control.
        QFont large = desktopFont;
        large.setPointSize(13);
        QApplication::setFont(large);
        for (const char *className : LargeFontClasses)
            QApplication::setFont(large, className);
        const auto withLargeFont = OpenedWindow(image);
        for (const char *className : LargeFontClasses)
            QApplication::setFont(desktopFont, className);
        QApplication::setFont(desktopFont);

        EXPECT_EQ(Geometries(*withLargeFont), Geometries(*usual));
        ExpectCaptionsFit(*withLargeFont);
        EXPECT_EQ(withLargeFont->panelText(1), windowLanguage == zol::UiLanguage::French ? QStringLiteral("Version Or")
                                                                                         : QStringLiteral("Gold Version"));
    }
}

}  // namespace
