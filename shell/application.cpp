#include "shell/application.h"

#include "resources/program_icon.h"
#include "shell/editor_style.h"
#include "shell/language_menu.h"

#include <QApplication>
#include <QLocale>

void SetUpEditorApplication(std::optional<zol::UiLanguage> asked)
{
    // X11 gives this name to the window as its class, which the desktop entry names.
    QApplication::setApplicationName(QStringLiteral(ZOL_APP_NAME));
    // The user's choices are kept under this name, in the desktop's usual place for settings.
    QApplication::setOrganizationName(QStringLiteral("zoltownmap"));
    QApplication::setWindowIcon(zol::ProgramIcon());
    // Desktops that match windows to their desktop entry by name (Wayland) then show its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZOL_APP_ID));
    QApplication::setStyle(new EditorStyle);
    zol::UseLanguage(StartLanguage(asked));
}

zol::UiLanguage StartLanguage(std::optional<zol::UiLanguage> asked)
{
    if (asked)
        return *asked;
    if (const auto remembered = RememberedLanguage())
        return *remembered;
    return zol::PreferredLanguage(QLocale::system().uiLanguages());
}
