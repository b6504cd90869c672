// The editor's start against a bare main window's: each run starts a fresh process and waits
// for it to end after its window is first shown. The ratio is of the processor time the two
// processes spend (the wall time, which other processes on the machine disturb, is shown
// too); peak resident memory comes from the kernel.
#include "bench/paired.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

constexpr int Repetitions = 41;

struct Run {
    double wallSeconds = 0, processorSeconds = 0, peakMiB = 0;
};

double Seconds(const timeval &time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

Run Start(const QString &program)
{
    const QByteArray path = program.toLocal8Bit();
    char *argv[] = {const_cast<char *>(path.constData()), nullptr};
    // The platform's notes on standard error are not the benchmark's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    if (posix_spawn(&child, path.constData(), &quiet, nullptr, argv, environ) != 0)
        qFatal("cannot start %s", path.constData());
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    posix_spawn_file_actions_destroy(&quiet);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("%s failed", path.constData());
    return {wall, Seconds(usage.ru_utime) + Seconds(usage.ru_stime), double(usage.ru_maxrss) / 1024};
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    std::vector<Run> editorRuns, bareRuns;
    const auto runner = [](const QString &program, std::vector<Run> &runs) {
        return [program, &runs] {
            runs.push_back(Start(program));
            return runs.back().processorSeconds;
        };
    };
    const PairedResult result = MeasurePaired(Repetitions, runner(dir + QStringLiteral("/zol_startup_bare"), bareRuns),
                                              runner(dir + QStringLiteral("/zol_startup_editor"), editorRuns));
    std::vector<double> wallRatios, added, editorPeaks, barePeaks;
    for (size_t run = 0; run < editorRuns.size(); ++run) {
        wallRatios.push_back(editorRuns[run].wallSeconds / bareRuns[run].wallSeconds);
        added.push_back(editorRuns[run].peakMiB - bareRuns[run].peakMiB);
        editorPeaks.push_back(editorRuns[run].peakMiB);
        barePeaks.push_back(bareRuns[run].peakMiB);
    }
    PrintResult("startup (processor time)", result, 1);
    const Spread wall = SpreadOf(wallRatios), more = SpreadOf(added);
    std::printf("startup (wall time)          ratio %.2f (%.2f-%.2f)\n", wall.median, wall.min, wall.max);
    std::printf("memory startup peak resident editor %.1f MiB, bare %.1f MiB: +%.2f MiB (%.2f to %.2f)\n",
                SpreadOf(editorPeaks).median, SpreadOf(barePeaks).median, more.median, more.min, more.max);
    PrintRatioLine("startup", result.ratio);
    return 0;
}
