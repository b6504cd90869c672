#include "cli/process_setup.h"

#include <csignal>

void SetUpProcess()
{
    // A write past the file-size limit then fails and is reported with status 1, instead of
    // ending the program with the signal.
    std::signal(SIGXFSZ, SIG_IGN);
}
