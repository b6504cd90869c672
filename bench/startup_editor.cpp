// The editor's start, made as the program makes it, until its main window is first shown.
#include "bench/first_paint.h"
#include "shell/application.h"
#include "shell/main_form.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpEditorApplication();

    TMainForm MainForm;
    QuitAfterFirstPaint quit(MainForm);
    MainForm.show();
    return QApplication::exec();
}
