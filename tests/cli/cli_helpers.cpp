/*
 * Runs the command-line program in a child process with a controlled environment, and gathers its
 * exit status and both outputs. Two further helpers build lists of byte offsets, to check exactly
 * which bytes of a file were changed.
 */
#include "tests/cli/cli_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <csignal>

QString CliPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zoltownmap-cli"));
}

QProcessEnvironment EnvironmentIn(const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables outrank LANG, so one set on the machine would override the locale asked for.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), locale);
    return environment;
}

CliRun RunCli(const QStringList &arguments, const QString &program, const QString &locale)
{
    QProcessEnvironment environment = EnvironmentIn(locale);
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The program starts as from a shell, with the signals that the tests ignore back at their
    // defaults: going over a file-size limit must not end it.
    process.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    process.start(program, arguments);
    // Waits without a time limit, so a program that hangs also hangs its test.
    process.waitForFinished(-1);
    CliRun run;
    // A program that fails to start still reports a normal exit, so the error is tested too;
    // otherwise its status would pass for a real one.
    if (process.exitStatus() == QProcess::NormalExit && process.error() == QProcess::UnknownError)
        run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QList<qint64> ChangedOffsets(const QByteArray &before, const QByteArray &after)
{
    QList<qint64> changed;
    // Runs to the longer length: with 2 bytes before and 4 after, offsets 2 and 3 count as
    // changed.
    for (qint64 offset = 0; offset < std::max(before.size(), after.size()); ++offset)
        if (offset >= before.size() || offset >= after.size() || before[offset] != after[offset])
            changed.append(offset);
    return changed;
}

QList<qint64> OffsetRange(qint64 first, qint64 count)
{
    QList<qint64> offsets;
    for (qint64 offset = first; offset < first + count; ++offset)
        offsets.append(offset);
    return offsets;
}
