// The editor's start, made as the program makes it, until its main window is first shown.
#include "bench/first_paint.h"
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
    QuitAfterFirstPaint quit(MainForm);
    MainForm.show();
    return QApplication::exec();
}
