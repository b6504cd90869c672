#include "shell/application.h"

#include "resources/program_icon.h"
#include "shell/editor_style.h"
#include "editor/translations.h"

#include <QApplication>

void SetUpEditorApplication()
{
    QApplication::setApplicationName(QStringLiteral("ZOL Town Map Editor"));
    QApplication::setWindowIcon(zol::ProgramIcon());
    // Desktops that match windows to their desktop entry by name (Wayland) then show its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZOL_APP_ID));
    QApplication::setStyle(new EditorStyle);
    InstallFrenchTranslations();
}
