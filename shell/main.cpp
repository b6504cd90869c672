// ZOL Town Map Editor: edits the town maps of Pokémon Or, Argent and Cristal cartridge images.
#include "shell/application.h"
#include "shell/main_form.h"
#include "shell/start_arguments.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // A save past the file-size limit then fails and is reported, instead of ending the
    // program and its unsaved edits.
    std::signal(SIGXFSZ, SIG_IGN);
    const StartArguments start = ReadStartArguments(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    QApplication app(argc, argv);
    SetUpEditorApplication();

    TMainForm MainForm;
    MainForm.show();
    if (!start.image.isEmpty() && !MainForm.OpenFileAtStart(start.image))
        ReportImageNotOpened(start.image);
    return QApplication::exec();
}
