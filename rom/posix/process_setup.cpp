/*
 * Sets how the process treats one signal and decodes argv, program name included, from the local
 * 8-bit encoding.
 */
#include "rom/process_setup.h"

#include <csignal>

void SetUpProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

QStringList ProgramArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}
