// The three installed programs as a terminal meets them: --help, --version and unknown options,
// answered without a window or a display.
#include "tests/cli/cli_helpers.h"
#include "rom/sources/town_map_sources.h"
#include "tests/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Starts the programs as a user would from a terminal and checks their status, output and errors.
// They are looked up beside the running test executable, so they must be built into the same
// directory. RunCli serves wherever no window can be reached, RunHeadless gives the editor Qt's
// offscreen platform, and RunWithoutDisplay removes the variables that point to a display. The
// last two return a CliRun whose status is -1 after a crash.
QString Program(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
}

// The executable's file name and the name the program gives itself in messages can differ:
// ZOLTownMap signs as zoltownmap. The line break that ends each usage makes sure nothing follows
// it on its line.
const struct {
    const char *program;
    const char *name;
    const char *usage;
} Programs[] = {
    {"ZOLTownMap", "zoltownmap", "[options] [IMAGE]\n"},
    {"ZOLDemoRom", "zoltownmap-demo", "[options] IMAGE [or|argent|cristal] [F|E|D|I|S] [deplacee] [128tiles] [polished]\n"},
    {"zoltownmap-cli", "zoltownmap-cli", "[options] COMMANDE [arguments]\n"},
};

// The editor needs a display once past --help and --version: a headless one.
CliRun RunHeadless(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // The expected messages are in French, so the child's locale is set and not inherited from
    // whoever runs the tests.
    QProcessEnvironment environment = EnvironmentIn(FrenchLocale);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // -1 means no time limit: a program that stays open instead of exiting blocks the test here.
    process.waitForFinished(-1);
    // An exit code has no meaning after a crash, so -1 stands in for it and cannot pass for one of
    // the expected statuses.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

TEST(Programs, AnswerHelpAndVersionAndExit)
{
    for (const auto &[program, name, usage] : Programs) {
        const CliRun help = RunCli({QStringLiteral("--help")}, Program(program));
        EXPECT_EQ(help.status, 0) << name << help.err;
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Utilisation : "))) << help.out;
        EXPECT_TRUE(help.out.contains(QLatin1String(usage))) << help.out;
        for (const char *option : {"-h, --help", "Affiche cette aide", "-v, --version", "Affiche la version du programme."})
            EXPECT_TRUE(help.out.contains(QLatin1String(option))) << name << ": " << option;

        const CliRun version = RunCli({QStringLiteral("--version")}, Program(program));
        EXPECT_EQ(version.status, 0) << name << version.err;
        // The whole output is compared, so the version must be the only thing printed. ZOL_VERSION
        // has to be a string literal for QStringLiteral to accept it.
        EXPECT_EQ(version.out, QStringLiteral("%1 %2\n").arg(QLatin1String(name), QStringLiteral(ZOL_VERSION)));
    }
}

TEST(Programs, RefuseAnUnknownOptionInFrenchWithStatus2AndWriteNothing)
{
    QTemporaryDir dir;
    for (const auto &[program, name, usage] : Programs) {
        // The demo generator takes this path as the image to write, so the empty directory checked
        // at the end shows that the bad option stopped it first.
        const QStringList arguments = {QStringLiteral("--vite"), dir.filePath(QStringLiteral("demo.gbc"))};
        const CliRun run = QLatin1String(program) == QLatin1String("ZOLTownMap") ? RunHeadless(Program(program), arguments)
                                                                                 : RunCli(arguments, Program(program));
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_TRUE(run.err.contains(QStringLiteral("Option inconnue"))) << run.err;
        EXPECT_TRUE(run.err.contains(QStringLiteral("Essayez « %1 --help ».").arg(QLatin1String(name)))) << run.err;
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Where no display can be found, as over ssh or in a script, the window cannot start: what the
// command line decides, and every file it leaves out, is told first.
CliRun RunWithoutDisplay(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = EnvironmentIn(FrenchLocale);
    // QT_QPA_PLATFORM goes too: a value such as offscreen, inherited from the test run, would let
    // the window start without a display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

TEST(Programs, TheEditorReadsItsCommandLineBeforeNeedingADisplay)
{
    QTemporaryDir dir;
    const QString editor = Program("ZOLTownMap");
    const CliRun bogus = RunWithoutDisplay(editor, {QStringLiteral("--bogus")});
    EXPECT_EQ(bogus.status, 2);
    EXPECT_TRUE(bogus.err.startsWith(QStringLiteral("zoltownmap : Option inconnue"))) << bogus.err;
    EXPECT_TRUE(bogus.err.contains(QStringLiteral("bogus"))) << bogus.err;

    // Qt's own options are the application's, not unknown ones.
    const CliRun qtOptions = RunWithoutDisplay(
        editor, {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style=fusion"),
                 QStringLiteral("--reverse"), QStringLiteral("--version")});
    EXPECT_EQ(qtOptions.status, 0) << qtOptions.err;
    EXPECT_EQ(qtOptions.out, QStringLiteral("zoltownmap %1\n").arg(QStringLiteral(ZOL_VERSION)));

    const QString missing = dir.filePath(QStringLiteral("absente.gbc"));
    const QString other = WriteFile(dir, QStringLiteral("autre.gbc"), MakeTestRom('G'));
    const CliRun files = RunWithoutDisplay(editor, {missing, other});
    // The file left out is reported before the one that cannot be read, so the arguments are in
    // the reverse of their order on the command line. Only the start of the text is compared, as
    // Qt may add its own message about the display, and the status is left unchecked.
    EXPECT_TRUE(files.err.startsWith(
        QStringLiteral("zoltownmap : un seul fichier s'ouvre à la fois, « %1 » est laissé de côté.\n"
                       "zoltownmap : Impossible de lire le fichier « %2 » : le fichier n'existe pas. La fenêtre "
                       "s'ouvre sans image.\n")
            .arg(other, missing)))
        << files.err;
}

// A name the user most likely meant as an option is never written as a file.
TEST(Programs, TheDemoGeneratorWritesNoFileNamedLikeAnOption)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // The child inherits this directory, so a file created under a relative name such as "-x.gbc"
    // would land where the last check looks.
    QDir::setCurrent(dir.path());
    // After "--" nothing is parsed as an option, so "--help" reaches the program as a file name
    // and has to be refused as one.
    for (const QStringList &arguments : {QStringList{QStringLiteral("--"), QStringLiteral("--help")},
                                         QStringList{QStringLiteral("--"), QStringLiteral("-x.gbc")}}) {
        const CliRun run = RunCli(arguments, Program("ZOLDemoRom"));
        EXPECT_EQ(run.status, 2) << arguments.join(QLatin1Char(' '));
        EXPECT_TRUE(run.err.contains(QStringLiteral("ressemble à une option"))) << run.err;
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // Reached even when a check fails, because the checks above are EXPECT. An ASSERT would return
    // early and leave later tests in a deleted directory.
    QDir::setCurrent(before);
}

// The folder it writes instead of an image reads as a disassembly's sources, in the syntax asked.
TEST(Programs, TheDemoGeneratorWritesADisassemblyFolder)
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("sources"));
    const CliRun run = RunCli({QStringLiteral("--sources"), folder, QStringLiteral("cristal"), QStringLiteral("ancienne")},
                              Program("ZOLDemoRom"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, QStringLiteral("Désassemblage de démonstration Version Cristal écrit dans « %1 ».\n").arg(folder));
    const auto read = zol::ReadTownMapSources(folder);
    ASSERT_TRUE(std::holds_alternative<zol::TownMapSources>(read));
    EXPECT_TRUE(std::get<zol::TownMapSources>(read).landmarks.front().writesBytes);
    EXPECT_EQ(std::get<zol::GraphicsSources>(std::get<zol::TownMapSources>(read).graphics).colourSets.size(), 2u);

    // The image's layouts have no folder of their own: asked for one, the generator says so.
    for (const char *option : {"polished", "128tiles", "deplacee"}) {
        const QString other = QDir(dir.path()).filePath(QString::fromLatin1(option));
        const CliRun refused =
            RunCli({QStringLiteral("--sources"), other, QStringLiteral("cristal"), QString::fromLatin1(option)},
                   Program("ZOLDemoRom"));
        EXPECT_EQ(refused.status, 2) << option;
        EXPECT_TRUE(refused.err.contains(QStringLiteral("une lettre de langue ou ancienne"))) << refused.err;
        EXPECT_FALSE(QFileInfo::exists(other)) << option;
    }
}

}  // namespace
