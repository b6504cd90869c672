#include "cli/process_setup.h"

#include <windows.h>

void SetUpProcess()
{
    // The messages are written in UTF-8; the console shows them so, accents included, in
    // place of its own code page.
    ::SetConsoleOutputCP(CP_UTF8);
}
