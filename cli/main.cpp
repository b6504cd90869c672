// zoltownmap-cli: the editor's town map and location commands for scripts, one per call.
#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/translations.h"
#include "rom/process_setup.h"

#include <QCoreApplication>

namespace {

// One row of the command table: the word typed, its line in the help and the function that runs
// it.
struct Command {
    const char *name;
    // Kept as the untranslated source text, because the table is built at compile time. Cli::tr()
    // translates it when the help is made.
    const char *summary;
    // Receives the program's whole argument list, command word included, and returns the exit
    // status.
    int (*run)(const QStringList &arguments);
};

constexpr Command Commands[] = {
    {"info", QT_TRANSLATE_NOOP("Cli", "la version de l'image, les offsets de ses Worldmaps et de sa table des positions"), cli::Info},
    {"export-map", QT_TRANSLATE_NOOP("Cli", "écrit la Worldmap d'une région dans un fichier .map"), cli::ExportMap},
    {"import-map", QT_TRANSLATE_NOOP("Cli", "copie un fichier .map dans la Worldmap d'une région et sauve l'image"), cli::ImportMap},
    {"locations", QT_TRANSLATE_NOOP("Cli", "liste les zones et leurs positions, en CSV ou en JSON"), cli::Locations},
    {"set-location", QT_TRANSLATE_NOOP("Cli", "change la position d'une zone et sauve l'image"), cli::SetLocation},
    {"rename-area", QT_TRANSLATE_NOOP("Cli", "change le nom d'une zone et sauve l'image"), cli::RenameArea},
    {"render", QT_TRANSLATE_NOOP("Cli", "dessine la Worldmap d'une région dans une image PNG, BMP ou JPEG"), cli::Render},
    {"import-picture", QT_TRANSLATE_NOOP("Cli", "trouve les tiles d'une image PNG ou BMP de la carte d'une région, la copie dans sa Worldmap et sauve l'image"),
     cli::ImportPicture},
    {"tiles", QT_TRANSLATE_NOOP("Cli", "écrit les tiles de la carte de l'image, dans ses couleurs, en BMP ou PNG"), cli::Tiles},
    {"export-locations", QT_TRANSLATE_NOOP("Cli", "réécrit les positions d'un fichier landmarks.asm de désassemblage"), cli::ExportLocations},
    {"import-locations", QT_TRANSLATE_NOOP("Cli", "copie les positions d'un fichier landmarks.asm dans l'image et la sauve"),
     cli::ImportLocations},
    {"import-tiles", QT_TRANSLATE_NOOP("Cli", "copie dans l'image les tiles d'une image BMP ou PNG rangée comme tiles l'écrit et la sauve"),
     cli::ImportTiles},
    {"colours", QT_TRANSLATE_NOOP("Cli", "liste les couleurs des palettes de la carte"), cli::Colours},
    {"set-colour", QT_TRANSLATE_NOOP("Cli", "change une couleur d'une palette de la carte et sauve l'image"), cli::SetColour},
    {"set-palette", QT_TRANSLATE_NOOP("Cli", "donne une palette à une tile de la carte et sauve l'image"), cli::SetPalette},
    {"patch", QT_TRANSLATE_NOOP("Cli", "écrit un patch BPS d'une image d'origine à une image modifiée, ou l'applique"),
     cli::Patch},
};

// Has to run after the language is set, since its texts are translated as it is built.
QString ProgramDescription()
{
    QString text = Cli::tr("Lit et modifie les Worldmaps et les positions des zones d'une image de cartouche "
                                  "Pokémon Or, Argent ou Cristal, sans fenêtre. Une commande par appel.\n\n"
                                  "Commandes :\n");
    // Names are padded to 18 characters to line up the summaries. The longest, such as
    // export-locations, have 16, which leaves two spaces; a name of 18 or more would touch its
    // summary.
    for (const Command &command : Commands)
        text += QStringLiteral("  %1%2\n").arg(QString::fromLatin1(command.name).leftJustified(18), Cli::tr(command.summary));
    return text + Cli::tr("\nÉtat de sortie : 0 réussite, 1 fichier refusé ou écriture impossible, "
                                 "2 appel mal formé.");
}

int UsageError(const QString &reason)
{
    cli::Err() << Cli::tr("%1 : %2\nEssayez « %1 --help ».\n").arg(QCoreApplication::applicationName(), reason);
    // The cli:: prefix is needed: inside this function the bare name means the function itself,
    // not the status.
    return cli::UsageError;
}

// Handles the options that stand before the command, then hands over to it. Help wins over
// version, and both win over a command.
int Run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(ProgramDescription());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Cli::tr("Affiche cette aide ; « COMMANDE --help » décrit une commande."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Cli::tr("Affiche la version du programme."));
    parser.addOption(version);
    // Declared so that the help lists it and the parser knows it. Its value is not read here,
    // since main() deals with the language before this function runs.
    const QCommandLineOption lang(QStringLiteral("lang"), Cli::tr("La langue des messages : fr ou en."),
                                  QStringLiteral("fr|en"));
    parser.addOption(lang);
    parser.addPositionalArgument(Cli::tr("COMMANDE"), Cli::tr("la commande, suivie de ses arguments"),
                                 Cli::tr("COMMANDE [arguments]"));
    // What follows the command is the command's own to parse.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // parse() is used rather than process(), which would print its own message and leave the
    // program on an error.
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    // True only for a help option placed before the command. In "render --help" the option counts
    // as a positional argument, so the render command gets to describe itself.
    if (parser.isSet(help)) {
        cli::Out() << parser.helpText();
        return cli::Success;
    }
    if (parser.isSet(version)) {
        cli::Out() << QCoreApplication::applicationName() << ' ' << ZOL_VERSION << '\n';
        return cli::Success;
    }
    // value(0) gives an empty string when there is no positional argument, where indexing would be
    // out of range.
    const QString name = parser.positionalArguments().value(0);
    if (name.isEmpty())
        return UsageError(Cli::tr("il manque la commande."));
    for (const Command &command : Commands)
        if (name == QLatin1String(command.name))
            return command.run(arguments);
    return UsageError(Cli::tr("commande inconnue « %1 ».").arg(name));
}

}  // namespace

// The language is taken from the arguments and put in use before any message is built. An unknown
// language still goes through that step, so its error can be worded, but the command is then not
// run.
int main(int argc, char *argv[])
{
    SetUpProcess();
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const zol::LanguageArgument language = zol::TakeLanguageArgument(arguments);
    zol::UseLanguage(zol::CommandLineLanguage(language));
    const int status = language.given && !language.language
                           ? UsageError(Cli::tr("langue inconnue « %1 » : fr ou en.").arg(language.code))
                           : Run(arguments);
    // Output still held in the stream is written out before the status is returned.
    cli::Out().flush();
    return status;
}
