// The companion and the demo generator speak the terminal's language (LANG), or the one --lang
// names, English or French, and French under any other.
#include "tests/cli/cli_helpers.h"
#include "tests/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// Runs both programs under several locales and --lang options and checks which language their
// help, errors and results come out in. One table drives the first test: each row gives the locale
// and options of every call, and whether English is expected. The second test checks that a
// language other than the two offered ends the call, in both programs.
const QString EnglishLocale = QStringLiteral("en_US.UTF-8");

// The generator is looked for in the folder of the running test program, so both have to be built
// into the same place. applicationDirPath needs a QCoreApplication to exist first.
QString DemoPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ZOLDemoRom"));
}

// The options are put before the command or --help in each call, so they have to be accepted ahead
// of it.
struct LanguageCase {
    QString locale;
    QStringList options;
    bool english;
};

// The German row shows the fallback to French. The last two rows set the option against the
// locale, and the option wins.
const LanguageCase LanguageCases[] = {
    {EnglishLocale, {}, true},
    {FrenchLocale, {}, false},
    {QStringLiteral("de_DE.UTF-8"), {}, false},
    {FrenchLocale, {QStringLiteral("--lang"), QStringLiteral("en")}, true},
    {EnglishLocale, {QStringLiteral("--lang=fr")}, false},
};

TEST(CompanionLanguage, HelpAndMessagesFollowLangOrTheOption)
{
    QTemporaryDir dir;
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    for (const auto &[locale, options, english] : LanguageCases) {
        SCOPED_TRACE((locale + QLatin1Char(' ') + options.join(QLatin1Char(' '))).toStdString());
        const CliRun help = RunCli(options + QStringList{QStringLiteral("--help")}, CliPath(), locale);
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.startsWith(english ? QStringLiteral("Usage: ") : QStringLiteral("Utilisation : ")))
            << help.out;
        EXPECT_TRUE(help.out.contains(english ? QStringLiteral("\nCommands:\n") : QStringLiteral("\nCommandes :\n")))
            << help.out;
        EXPECT_TRUE(help.out.contains(QStringLiteral("--lang <fr|en>"))) << help.out;

        const CliRun unknown = RunCli(options + QStringList{QStringLiteral("fly")}, CliPath(), locale);
        EXPECT_EQ(unknown.status, 2);
        EXPECT_EQ(unknown.err, english ? QStringLiteral("zoltownmap-cli: unknown command \"fly\".\n"
                                                        "Try \"zoltownmap-cli --help\".\n")
                                       : QStringLiteral("zoltownmap-cli : commande inconnue « fly ».\n"
                                                        "Essayez « zoltownmap-cli --help ».\n"));

        // The image is written once, before the loop, so from the second row on the area already
        // holds 10 and 20. Saving the same values again must still succeed and be reported.
        const CliRun moved = RunCli(options + QStringList{QStringLiteral("set-location"), image, QStringLiteral("1"),
                                                          QStringLiteral("10"), QStringLiteral("20")},
                                    CliPath(), locale);
        EXPECT_EQ(moved.status, 0) << moved.err;
        EXPECT_TRUE(moved.out.contains(english ? QStringLiteral("XPos 10, YPos 20, saved to $")
                                               : QStringLiteral("XPos 10, YPos 20, correctement sauvée vers $")))
            << moved.out;

        const CliRun demoHelp = RunCli(options + QStringList{QStringLiteral("--help")}, DemoPath(), locale);
        EXPECT_TRUE(demoHelp.out.contains(english ? QStringLiteral("Writes a demo image")
                                                  : QStringLiteral("Écrit une image de démonstration")))
            << demoHelp.out;
    }
}

TEST(CompanionLanguage, AnUnknownLanguageIsAMalformedCall)
{
    // --help comes last and would succeed alone, but the bad language has to win with status 2. No
    // locale is given, so the message is expected in French.
    for (const QString &program : {CliPath(), DemoPath()}) {
        const CliRun run = RunCli({QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--help")}, program);
        EXPECT_EQ(run.status, 2) << program.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("langue inconnue « de » : fr ou en."))) << run.err;
    }
}

}  // namespace
