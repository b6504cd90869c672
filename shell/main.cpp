// ZOL Town Map Editor: edits the town maps of Pokémon Or, Argent and Cristal cartridge images.
#include "resources/program_icon.h"
#include "shell/main_form.h"
#include "shell/translations.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZOL Town Map Editor"));
    QApplication::setWindowIcon(zol::ProgramIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFrenchTranslations();

    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
