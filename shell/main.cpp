// ZOL Town Map Editor: edits the town maps of Pokémon Or, Argent and Cristal cartridge images.
#include "resources/program_icon.h"
#include "shell/main_form.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZOL Town Map Editor"));
    QApplication::setWindowIcon(zol::ProgramIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The program speaks French: so do the platform's own buttons and dialogs.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
