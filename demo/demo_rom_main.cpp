// ZOLDemoRom: writes a demo cartridge image to try the editor without a game.

#include "demo/demo_rom.h"
#include "demo/demo_sources.h"
#include "editor/translations.h"
#include "rom/file_io.h"
#include "rom/process_setup.h"
#include "wording/file_errors.h"
#include "wording/game_texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <optional>

namespace {

// Told apart from the 1 that main returns when the file cannot be written.
constexpr int UsageError = 2;

// The context of the generator's texts.
class DemoRom {
    // Gives the class a static tr() whose translation context is the class name, so renaming the
    // class would detach its texts from their translations.
    Q_DECLARE_TR_FUNCTIONS(DemoRom)
};

// The match is exact and case-sensitive; an unknown name gives nothing, and main words the
// refusal.
std::optional<zol::Version> VersionNamed(const QString &name)
{
    if (name == QLatin1String("or"))
        return zol::Version::Or;
    if (name == QLatin1String("argent"))
        return zol::Version::Argent;
    if (name == QLatin1String("cristal"))
        return zol::Version::Cristal;
    return std::nullopt;
}

// The options after the version: a language's game-code letter (F, E, D, I, S) and
// "deplacee" for tables moved within their banks, "128tiles" for a hack's tiles, "polished"
// for the Crystal hack with three regions.
std::optional<zol::DemoOptions> OptionsNamed(zol::Version version, const QStringList &names)
{
    // Starts from the defaults of DemoOptions, so with no names the image is French with its
    // tables in place.
    zol::DemoOptions options{version};
    // The names may come in any order, and of two language letters the last one counts.
    for (const QString &name : names) {
        if (name == QLatin1String("deplacee"))
            options.movedTables = true;
        else if (name == QLatin1String("128tiles"))
            options.hackTiles = true;
        else if (name == QLatin1String("polished")) {
            // The hack is built on Cristal only.
            options.polished = true;
            // Replaces the version given on the command line, so "or F polished" still makes a
            // Cristal image.
            options.version = zol::Version::Cristal;
        }
        else if (name.size() == 1 && name[0].isUpper())
            options.language = zol::LanguageFromByte(quint8(name[0].toLatin1()));
        else
            return std::nullopt;
    }
    return options;
}

// Returns the exit code so that main can report and leave in one statement. Both values go into a
// single arg() call, so a "%1" inside the reason, perhaps from a file name, is not replaced in
// turn.
int Refuse(const QString &reason)
{
    QTextStream(stderr) << DemoRom::tr("%1 : %2\nEssayez « %1 --help ».\n").arg(QCoreApplication::applicationName(), reason);
    return UsageError;
}

// A demo folder has the image's values in the layout of the disassemblies it follows: only the
// language and the older syntax are chosen.
int WriteSourcesFolder(const QString &folder, zol::Version version, QStringList optionNames)
{
    const bool oldSyntax = optionNames.removeAll(QStringLiteral("ancienne")) > 0;
    const auto options = OptionsNamed(version, optionNames);
    if (!options || options->movedTables || options->hackTiles || options->polished)
        return Refuse(DemoRom::tr("option inconnue parmi « %1 » : une lettre de langue ou ancienne.")
                          .arg(optionNames.join(QLatin1Char(' '))));
    const auto syntax = oldSyntax ? zol::SourceSyntax::Old : zol::SourceSyntax::Modern;
    if (const auto error = zol::WriteDemoSources(folder, *options, syntax)) {
        QTextStream(stderr) << FileErrorText(*error) << '\n';
        return 1;
    }
    QTextStream(stdout) << DemoRom::tr("Désassemblage de démonstration %1 écrit dans « %2 ».\n")
                               .arg(zol::GameText(options->version), folder);
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    SetUpProcess();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zoltownmap-demo"));
    QStringList programArguments = QCoreApplication::arguments();
    const zol::LanguageArgument language = zol::TakeLanguageArgument(programArguments);
    zol::UseLanguage(zol::CommandLineLanguage(language));
    if (language.given && !language.language)
        return Refuse(DemoRom::tr("langue inconnue « %1 » : fr ou en.").arg(language.code));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        DemoRom::tr("Écrit une image de démonstration, avec deux régions inventées, pour essayer l'éditeur sans "
                       "cartouche. Le fichier n'est remplacé qu'une fois la nouvelle image entièrement écrite."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, DemoRom::tr("Affiche cette aide."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     DemoRom::tr("Affiche la version du programme."));
    const QCommandLineOption lang(QStringLiteral("lang"), DemoRom::tr("La langue des messages : fr ou en."),
                                  QStringLiteral("fr|en"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);
    const QCommandLineOption sources(QStringLiteral("sources"),
                                     DemoRom::tr("Écrit, au lieu d'une image, le dossier d'un désassemblage de "
                                                 "démonstration aux mêmes données ; les arguments sont alors la "
                                                 "version, la langue et « ancienne » pour la syntaxe de rgbds 0.5."),
                                     DemoRom::tr("DOSSIER"));
    parser.addOption(sources);
    parser.addPositionalArgument(DemoRom::tr("IMAGE"), DemoRom::tr("le fichier à écrire, .gbc par exemple"));
    parser.addPositionalArgument(DemoRom::tr("VERSION"), DemoRom::tr("or (par défaut), argent ou cristal"),
                                 QStringLiteral("[or|argent|cristal]"));
    parser.addPositionalArgument(DemoRom::tr("LANGUE"),
                                 DemoRom::tr("la lettre de langue du code du jeu : F (par défaut), E, D, I, S..."),
                                 QStringLiteral("[F|E|D|I|S]"));
    parser.addPositionalArgument(QStringLiteral("deplacee"),
                                 DemoRom::tr("déplace les tables dans leurs banques"), QStringLiteral("[deplacee]"));
    parser.addPositionalArgument(QStringLiteral("128tiles"),
                                 DemoRom::tr("range les tiles de la carte comme un hack : 128 tiles en un flux, "
                                                "lues par deux chargeurs"),
                                 QStringLiteral("[128tiles]"));
    parser.addPositionalArgument(QStringLiteral("polished"),
                                 DemoRom::tr("écrit l'image d'un hack de Cristal à trois régions (Johto, Kanto, "
                                             "Îles Orange), aux cases retournées"),
                                 QStringLiteral("[polished]"));
    if (!parser.parse(programArguments))
        return Refuse(parser.errorText());
    QTextStream out(stdout);
    if (parser.isSet(help)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << ZOL_VERSION << '\n';
        return 0;
    }
    const QStringList arguments = parser.isSet(sources) ? QStringList(parser.value(sources)) + parser.positionalArguments()
                                                        : parser.positionalArguments();
    if (arguments.isEmpty())
        return Refuse(DemoRom::tr("il manque le fichier à écrire."));
    if (arguments.size() > 6)
        return Refuse(DemoRom::tr("trop d'arguments."));
    // Such a name is most likely an option mistyped; "./-nom" still writes it.
    if (arguments[0].startsWith(QLatin1Char('-')))
        return Refuse(DemoRom::tr("« %1 » ressemble à une option, pas à un nom de fichier.").arg(arguments[0]));
    const auto gameVersion = VersionNamed(arguments.value(1, QStringLiteral("or")));
    if (!gameVersion)
        return Refuse(DemoRom::tr("version inconnue « %1 » : or, argent ou cristal.").arg(arguments[1]));
    if (parser.isSet(sources))
        return WriteSourcesFolder(arguments[0], *gameVersion, arguments.mid(2));
    const auto options = OptionsNamed(*gameVersion, arguments.mid(2));
    if (!options)
        return Refuse(DemoRom::tr("option inconnue parmi « %1 » : une lettre de langue, deplacee, 128tiles ou polished.")
                          .arg(arguments.mid(2).join(QLatin1Char(' '))));
    if (const auto error = zol::WriteFileAtomically(arguments[0], zol::MakeDemoRom(*options))) {
        QTextStream(stderr) << FileErrorText(*error) << '\n';
        return 1;
    }
    out << DemoRom::tr("Image de démonstration %1 écrite dans « %2 ».\n").arg(zol::GameText(options->version), arguments[0]);
    return 0;
}
