// A saving process killed at random moments, again and again: whatever the moment, the
// image on disk is the whole old or the whole new image, and any other file a kill leaves
// beside it is a complete copy of one of them.

#include "rom/layout.h"
#include "tests/fixtures.h"
#include "tests/soak/soak_tiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Kills = 120;

QByteArray SoakImage(quint8 tile)
{
    QByteArray image = MakeTestRom('G');
    image.replace(zol::KnownMapOffset(zol::Version::Or, zol::Johto), zol::MapBytes, QByteArray(zol::MapBytes, char(tile)));
    return image;
}

// A running zol_soak_saver and the pipe on which it tells each finished save.
struct Saver {
    pid_t pid = -1;
    int saves = -1;
};

Saver StartSaver(const QString &image)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const QByteArray imagePath = image.toLocal8Bit();
    char *const argv[] = {const_cast<char *>(ZOL_SOAK_SAVER), const_cast<char *>(imagePath.constData()), nullptr};
    Saver saver;
    if (posix_spawn(&saver.pid, ZOL_SOAK_SAVER, &actions, nullptr, argv, environ) != 0)
        saver.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    saver.saves = pipeEnds[0];
    return saver;
}

bool WaitForSave(const Saver &saver)
{
    char byte = 0;
    return read(saver.saves, &byte, 1) == 1;
}

// Kills the saver and returns how many more saves it finished, or -1 when it had already
// stopped by itself.
int Kill(const Saver &saver)
{
    kill(saver.pid, SIGKILL);
    int status = 0;
    waitpid(saver.pid, &status, 0);
    int saves = 0;
    for (char byte = 0; read(saver.saves, &byte, 1) == 1;)
        ++saves;
    close(saver.saves);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? saves : -1;
}

}  // namespace

TEST(SaveSoak, AKillDuringASaveNeverLeavesAPartialImage)
{
    const QByteArray images[] = {SoakImage(SoakFirstTile), SoakImage(SoakSecondTile)};
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("soak.gbc"), images[0]);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    int found[2] = {}, corrupt = 0, leftovers = 0, saves = 0;

    for (int kill = 0; kill < Kills; ++kill) {
        // Two finished saves time one save on this machine, however slow; the kill then
        // lands anywhere in the next two.
        const Saver saver = StartSaver(path);
        ASSERT_GT(saver.pid, 0);
        const bool saving = WaitForSave(saver);
        const Clock::time_point firstSave = Clock::now();
        const bool savedAgain = saving && WaitForSave(saver);
        const auto oneSave = Clock::now() - firstSave;
        if (savedAgain)
            std::this_thread::sleep_for(std::uniform_real_distribution<double>(0, 2)(random) * oneSave);
        const int savesBeforeKill = Kill(saver);
        ASSERT_TRUE(savedAgain && savesBeforeKill >= 0) << "the saver stopped by itself; seed " << seed;
        saves += 2 + savesBeforeKill;

        const QByteArray onDisk = ReadFile(path);
        const int which = onDisk == images[0] ? 0 : onDisk == images[1] ? 1 : -1;
        which < 0 ? ++corrupt : ++found[which];
        EXPECT_GE(which, 0) << "kill " << kill << ": the image holds " << onDisk.size() << " bytes of neither image; seed " << seed;
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            if (name == QLatin1String("soak.gbc"))
                continue;
            const QByteArray left = ReadFile(dir.filePath(name));
            EXPECT_TRUE(left == images[0] || left == images[1])
                << "kill " << kill << " left " << name.toStdString() << ", " << left.size() << " bytes; seed " << seed;
            ++leftovers;
            QFile::remove(dir.filePath(name));
        }
    }
    std::cout << Kills << " kills after " << saves << " finished saves: " << found[0] << " first images, " << found[1]
              << " second images, " << corrupt << " corrupt, " << leftovers << " files left beside the image\n";
    EXPECT_EQ(corrupt, 0);
}
