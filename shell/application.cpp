#include "shell/application.h"

#include "resources/program_icon.h"
#include "shell/translations.h"

#include <QApplication>
#include <QStyleFactory>

void SetUpEditorApplication()
{
    QApplication::setApplicationName(QStringLiteral("ZOL Town Map Editor"));
    QApplication::setWindowIcon(zol::ProgramIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFrenchTranslations();
}
