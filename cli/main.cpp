// zoltownmap-cli: the editor's town map and location commands for scripts, one per call.
#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/translations.h"
#include "rom/process_setup.h"

#include <QCoreApplication>

namespace {

struct Command {
    const char *name;
    const char *summary;
    int (*run)(const QStringList &arguments);
};

constexpr Command Commands[] = {
    {"info", "la version de l'image, les offsets de ses Worldmaps et de sa table des positions", cli::Info},
    {"export-map", "écrit la Worldmap d'une région dans un fichier .map", cli::ExportMap},
    {"import-map", "copie un fichier .map dans la Worldmap d'une région et sauve l'image", cli::ImportMap},
    {"locations", "liste les zones et leurs positions, en CSV ou en JSON", cli::Locations},
    {"set-location", "change la position d'une zone et sauve l'image", cli::SetLocation},
    {"rename-area", "change le nom d'une zone et sauve l'image", cli::RenameArea},
    {"render", "dessine la Worldmap d'une région dans une image PNG, BMP ou JPEG", cli::Render},
    {"tiles", "écrit les tiles de la carte de l'image, dans ses couleurs, en BMP ou PNG", cli::Tiles},
    {"export-locations", "réécrit les positions d'un fichier landmarks.asm de désassemblage", cli::ExportLocations},
    {"import-locations", "copie les positions d'un fichier landmarks.asm dans l'image et la sauve",
     cli::ImportLocations},
    {"import-tiles", "copie dans l'image les tiles d'une image BMP ou PNG rangée comme tiles l'écrit et la sauve",
     cli::ImportTiles},
    {"colours", "liste les couleurs des palettes de la carte", cli::Colours},
    {"set-colour", "change une couleur d'une palette de la carte et sauve l'image", cli::SetColour},
};

QString ProgramDescription()
{
    QString text = QStringLiteral("Lit et modifie les Worldmaps et les positions des zones d'une image de cartouche "
                                  "Pokémon Or, Argent ou Cristal, sans fenêtre. Une commande par appel.\n\n"
                                  "Commandes :\n");
    for (const Command &command : Commands)
        text += QStringLiteral("  %1%2\n").arg(QString::fromLatin1(command.name).leftJustified(18), QString::fromUtf8(command.summary));
    return text + QStringLiteral("\nÉtat de sortie : 0 réussite, 1 fichier refusé ou écriture impossible, "
                                 "2 appel mal formé.");
}

int UsageError(const QString &reason)
{
    cli::Err() << QStringLiteral("%1 : %2\nEssayez « %1 --help ».\n").arg(QCoreApplication::applicationName(), reason);
    return cli::UsageError;
}

int Run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(ProgramDescription());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Affiche cette aide ; « COMMANDE --help » décrit une commande."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Affiche la version du programme."));
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("COMMANDE"), QStringLiteral("la commande, suivie de ses arguments"),
                                 QStringLiteral("COMMANDE [arguments]"));
    // What follows the command is the command's own to parse.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(help)) {
        cli::Out() << parser.helpText();
        return cli::Success;
    }
    if (parser.isSet(version)) {
        cli::Out() << QCoreApplication::applicationName() << ' ' << ZOL_VERSION << '\n';
        return cli::Success;
    }
    const QString name = parser.positionalArguments().value(0);
    if (name.isEmpty())
        return UsageError(QStringLiteral("il manque la commande."));
    for (const Command &command : Commands)
        if (name == QLatin1String(command.name))
            return command.run(arguments);
    return UsageError(QStringLiteral("commande inconnue « %1 ».").arg(name));
}

}  // namespace

int main(int argc, char *argv[])
{
    SetUpProcess();
    QCoreApplication app(argc, argv);
    InstallFrenchTranslations();
    const int status = Run(QCoreApplication::arguments());
    cli::Out().flush();
    return status;
}
