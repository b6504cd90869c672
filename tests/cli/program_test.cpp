// zoltownmap-cli as a whole: its help, and the calls it refuses before touching any file.
#include "tests/cli/cli_helpers.h"
#include "tests/fixtures.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Checks the help texts and the calls refused as malformed, by running the program and reading its
// status and both output streams. The names here drive the test of the general help, while the
// test of each command's help has its own table of usage lines and fragments. A new command has to
// be added by hand to both to be covered. The refusal test shares one image and one output path
// among its cases, which works because no case may write to either.
const QStringList CommandNames = {QStringLiteral("info"),      QStringLiteral("export-map"),
                                  QStringLiteral("import-map"), QStringLiteral("locations"),
                                  QStringLiteral("set-location"), QStringLiteral("render"),
                                  QStringLiteral("export-locations"), QStringLiteral("import-locations"),
                                  QStringLiteral("rename-area")};

TEST(CliHelp, TheProgramsHelpNamesEveryCommandAndTheExitStatuses)
{
    const CliRun run = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Utilisation : "))) << run.out;
    // The line break and indent before the name and the space after it make the match a whole
    // entry. Without them, "locations" would also be found inside "export-locations".
    for (const QString &name : CommandNames)
        EXPECT_TRUE(run.out.contains(QStringLiteral("\n  ") + name + QLatin1Char(' '))) << name;
    EXPECT_TRUE(run.out.contains(QStringLiteral("0 réussite, 1 fichier refusé ou écriture impossible, 2 appel mal formé")));
    EXPECT_TRUE(run.err.isEmpty()) << run.err;
}

TEST(CliHelp, EachCommandDescribesItsArguments)
{
    const struct {
        QString command;
        QString usage;
        QStringList mentions;
    } cases[] = {
        {"info", "info IMAGE", {"IMAGE"}},
        {"export-map", "export-map IMAGE johto|kanto FICHIER.map", {"360 octets", "--bin", "$FF"}},
        {"import-map", "import-map IMAGE johto|kanto FICHIER.map", {"360 au plus"}},
        {"locations", "locations IMAGE", {"--format <csv|json>"}},
        {"set-location", "set-location IMAGE ZONE X Y", {"de 0 à 255", "sans égard", "--output <FICHIER>"}},
        {"render", "render IMAGE johto|kanto FICHIER.png", {"--locations", "--scale <N>", "tileset.bmp", ".jpg"}},
        {"export-locations", "export-locations IMAGE landmarks.asm", {"X + 8 et Y + 16", "l'entrée 0 comprise", "--names", "<BSP>"}},
        {"import-locations", "import-locations IMAGE landmarks.asm", {"de 0 à 255", "--names"}},
        {"rename-area", "rename-area IMAGE ZONE NOM", {"¯", "·", "ni aux accents", "ne change rien", "--output <FICHIER>"}},
        {"patch", "patch ORIGINAL FICHIER SORTIE", {"BPS", "--apply", "CRC-32"}},
    };
    for (const auto &[command, usage, mentions] : cases) {
        for (const QString &help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const CliRun run = RunCli({command, help});
            EXPECT_EQ(run.status, 0) << command;
            EXPECT_TRUE(run.out.contains(QStringLiteral("[options] ") + usage + QLatin1Char('\n'))) << run.out;
            EXPECT_TRUE(run.out.contains(QStringLiteral("Affiche cette aide."))) << run.out;
            for (const QString &mention : mentions)
                EXPECT_TRUE(run.out.contains(mention)) << command << ": " << mention;
        }
    }
}

// A malformed call ends with status 2 before anything is written, and says what to read.
TEST(CliUsage, MalformedCallsEndWithStatus2AndWriteNothing)
{
    QTemporaryDir dir;
    const QByteArray bytes = MakeTestRom('G');
    // The image is one the program can read, so a refusal comes from the call and not from the
    // file.
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), bytes);
    // This path is never created here. The commands that take an output file receive it, so its
    // existence afterwards means that something was written.
    const QString output = dir.filePath(QStringLiteral("out"));
    // Numeric cases sit at or beyond the limits: 256 for a coordinate up to 255, 95 for areas 0 to
    // 94, 0 and 9 for a scale of 1 to 8. Negative numbers such as "-1" must be reported as bad
    // values, not as unknown options.
    const struct {
        QStringList arguments;
        QString says;
        // The help to read depends on how far the call got. With no command, an unknown one or a
        // bad option before it, the general help is named; once the command is known, its own help
        // is.
        QString help;
    } cases[] = {
        {{}, "il manque la commande.", "zoltownmap-cli --help"},
        {{"jouer"}, "commande inconnue « jouer ».", "zoltownmap-cli --help"},
        {{"--vite", "info", image}, "vite", "zoltownmap-cli --help"},
        {{"info"}, "il manque des arguments.", "zoltownmap-cli info --help"},
        {{"info", image, image}, "trop d'arguments.", "zoltownmap-cli info --help"},
        {{"info", "--vite", image}, "vite", "zoltownmap-cli info --help"},
        {{"export-map", image, "hoenn", output}, "région inconnue « hoenn »", "zoltownmap-cli export-map --help"},
        {{"import-map", image, "sinnoh", output}, "région inconnue « sinnoh »", "zoltownmap-cli import-map --help"},
        {{"locations", image, "--format", "xml"}, "format inconnu « xml »", "zoltownmap-cli locations --help"},
        {{"set-location", image, "1", "256", "0"}, "position non valide « 256 0 »", "zoltownmap-cli set-location --help"},
        {{"set-location", image, "1", "10", "y"},
         "position non valide « 10 y » : X et Y sont des entiers de 0 à 255. Y « y » n'est pas un nombre.",
         "zoltownmap-cli set-location --help"},
        {{"set-location", image, "1", "-1", "1"},
         "position non valide « -1 1 » : X et Y sont des entiers de 0 à 255. X vaut -1, hors de ces bornes.",
         "zoltownmap-cli set-location --help"},
        {{"set-location", image, "1", "1", "-300"}, "Y vaut -300, hors de ces bornes.", "zoltownmap-cli set-location --help"},
        {{"set-location", image, "1", "1.5", "2"}, "X « 1.5 » n'est pas un nombre.", "zoltownmap-cli set-location --help"},
        {{"set-location", image, "Route 99", "1", "2"}, "zone inconnue « Route 99 » dans la Version Or : un numéro de 0 à 94",
         "zoltownmap-cli set-location --help"},
        {{"set-location", image, "95", "1", "2"}, "zone inconnue « 95 »", "zoltownmap-cli set-location --help"},
        {{"set-location", image, "-1", "1", "2"}, "zone inconnue « -1 »", "zoltownmap-cli set-location --help"},
        {{"set-location", image, "route29", "1", "2"}, "zone inconnue « route29 »", "zoltownmap-cli set-location --help"},
        {{"render", image, "johto", output, "--scale", "0"}, "échelle non valide « 0 » : un entier de 1 à 8.",
         "zoltownmap-cli render --help"},
        {{"render", image, "johto", output, "--scale", "9"}, "échelle non valide « 9 »", "zoltownmap-cli render --help"},
        {{"render", image, "johto", output, "--scale", "deux"}, "échelle non valide « deux »", "zoltownmap-cli render --help"},
        {{"render", image, "johto", output, "--scale", "-2"}, "échelle non valide « -2 »", "zoltownmap-cli render --help"},
        {{"render", image, "johto", output, "--scale"}, "scale", "zoltownmap-cli render --help"},
    };
    for (const auto &[arguments, says, help] : cases) {
        const CliRun run = RunCli(arguments);
        const QString call = arguments.join(QLatin1Char(' '));
        EXPECT_EQ(run.status, 2) << call;
        EXPECT_TRUE(run.err.contains(says)) << call << "\n" << run.err;
        EXPECT_TRUE(run.err.contains(QStringLiteral("Essayez « %1 ».").arg(help))) << call << "\n" << run.err;
        // The explanation goes to the error stream alone, so a script that captures the output
        // receives nothing from a refused call.
        EXPECT_TRUE(run.out.isEmpty()) << call;
        EXPECT_FALSE(QFileInfo::exists(output)) << call;
        // set-location takes no output file and works on the image itself, so the image's bytes
        // are compared as well. All cases share that image, so one that altered it would make the
        // later ones fail too.
        EXPECT_EQ(ReadFile(image), bytes) << call;
    }
}

}  // namespace
