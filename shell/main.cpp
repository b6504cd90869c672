// ZOL Town Map Editor: edits the town maps of Pokémon Or, Argent and Cristal cartridge images.
#include "resources/program_icon.h"
#include "shell/main_form.h"
#include "shell/translations.h"

#include <QApplication>
#include <QStyleFactory>

#include <csignal>

int main(int argc, char *argv[])
{
    // A save past the file-size limit then fails and is reported, instead of ending the
    // program and its unsaved edits.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZOL Town Map Editor"));
    QApplication::setWindowIcon(zol::ProgramIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFrenchTranslations();

    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
