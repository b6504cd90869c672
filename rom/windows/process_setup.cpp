#include "rom/process_setup.h"

#include <windows.h>
#include <shellapi.h>

void SetUpProcess()
{
    // The messages are written in UTF-8; the console shows them so, in place of its own
    // code page.
    ::SetConsoleOutputCP(CP_UTF8);
}

// argv holds the arguments in the system's ANSI code page, which may lack a file name's
// characters; the command line itself is whole.
QStringList ProgramArguments(int, char *[])
{
    int count = 0;
    wchar_t **words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    QStringList arguments;
    for (int index = 0; index < count; ++index)
        arguments.append(QString::fromWCharArray(words[index]));
    ::LocalFree(words);
    return arguments;
}
