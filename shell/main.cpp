// ZOL Town Map Editor: edits the town maps of Pokémon Or, Argent and Cristal cartridge images.
#include "rom/process_setup.h"
#include "shell/application.h"
#include "shell/main_form.h"
#include "shell/start_arguments.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    SetUpProcess();
    const StartArguments start = ReadStartArguments(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    QApplication app(argc, argv);
    SetUpEditorApplication(start.language);

    TMainForm MainForm;
    MainForm.show();
    if (!start.image.isEmpty() && !MainForm.OpenFileAtStart(start.image))
        ReportImageNotOpened(start.image);
    return QApplication::exec();
}
