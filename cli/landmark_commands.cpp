// The locations carried to and from a disassembly's landmarks.asm.
#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/landmarks_file.h"
#include "rom/rom_file.h"
#include "wording/file_errors.h"
#include "wording/name_checks.h"

namespace cli {

namespace {

// The order of these calls fixes the indexes used by both commands: argument(0) is the image and
// argument(1) the landmarks file.
void AddArguments(CommandLine &line)
{
    line.addArgument(QStringLiteral("IMAGE"), Cli::tr("l'image de cartouche (.gb ou .gbc)"));
    line.addArgument(QStringLiteral("landmarks.asm"),
                     Cli::tr("le fichier data/maps/landmarks.asm du désassemblage"));
}

// Both descriptions include this text because the two directions share one conversion. By its
// rule, a line with 100, 60 stands for the bytes 108 and 76 in the image, and going back subtracts
// the same 8 and 16.
QString Units()
{
    return Cli::tr("Chaque ligne « landmark X, Y, Nom » est une entrée de la table des positions, dans l'ordre des entrées, "
    "l'entrée 0 comprise ; X et Y y sont en unités des sources : l'octet de l'image vaut X + 8 et Y + 16. Les "
    "autres lignes (la macro, les commentaires, les noms) ne comptent pas. Un fichier dont le nombre de lignes "
    "« landmark » n'est pas celui des entrées de l'image, ou dont une ligne ne se lit pas, est refusé en nommant "
    "la ligne.");
}

// Keeps the option's spelling the same in both commands, while each gives its own description of
// what the names do in its direction.
QCommandLineOption NamesOption(const QString &description)
{
    return QCommandLineOption(QStringLiteral("names"), description);
}

// What --names adds to the description of both commands.
QString NamesText()
{
    return Cli::tr("\n\nAvec --names, les noms vont aussi : chaque ligne « landmark » nomme l'étiquette d'une ligne "
    "« Étiquette: db \"NEW<BSP>BARK@\" » du même fichier, où <BSP> est l'espace sécable et <WBR> la coupure de "
    "mot. Une entrée dont l'étiquette n'a pas de telle ligne garde son nom.");
}

}  // namespace

int ExportLocations(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("export-locations"),
                     Cli::tr("Réécrit les nombres X, Y de chaque ligne « landmark » d'un fichier existant "
                                    "d'après les positions de l'image ; seuls les nombres qui diffèrent changent, "
                                    "chaque autre octet du fichier reste tel quel. Le fichier n'est remplacé qu'une "
                                    "fois le nouveau entièrement écrit.\n\n") +
                         Units() + NamesText());
    AddArguments(line);
    const QCommandLineOption names =
        NamesOption(Cli::tr("réécrit aussi les chaînes des noms qui diffèrent de ceux de l'image"));
    line.addOption(names);
    if (const auto end = line.parse(arguments))
        return *end;
    if (RefuseFolder(line.argument(0), QStringLiteral("export-locations")))
        return Refused;
    const auto rom = OpenImage(line.argument(0));
    if (!rom)
        return Refused;
    const QString path = line.argument(1);
    const auto exported = zol::ExportLocations(*rom, path, line.isSet(names));
    if (const auto *error = std::get_if<zol::FileError>(&exported))
        return Refuse(FileErrorText(*error));
    const int changed = std::get<int>(exported);
    if (changed == 0) {
        Out() << Cli::tr("Aucune entrée changée : « %1 » reste tel quel.\n").arg(path);
        return Success;
    }
    Out() << Cli::tr("%n entrée(s) changée(s) sur %1.\n", nullptr, changed).arg(zol::AreaCount(*rom))
          << Cli::tr("Positions de l'image écrites dans « %1 ».\n").arg(path);
    return Success;
}

int ImportLocations(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("import-locations"),
                     Cli::tr("Copie les nombres X, Y de chaque ligne « landmark » dans l'entrée de l'image, "
                                    "X + 8 et Y + 16 devant aller de 0 à 255, puis sauve l'image : rien d'autre n'y "
                                    "change. L'image n'est remplacée qu'une fois entièrement écrite.\n\n") +
                         Units() + NamesText());
    AddArguments(line);
    const QCommandLineOption names = NamesOption(
        Cli::tr("renomme aussi les zones d'après leurs chaînes, avec les mêmes contrôles que rename-area ; une "
                       "chaîne refusée est nommée par sa ligne, et rien ne change"));
    line.addOption(names);
    line.addOutputOption();
    if (const auto end = line.parse(arguments))
        return *end;
    if (line.isSet(names) && RefuseFolder(line.argument(0), QStringLiteral("--names")))
        return Refused;
    zol::Document document;
    if (!OpenForEditing(document, line.argument(0), line.output()))
        return Refused;
    const auto read = zol::ReadLandmarkLocations(document.format(), line.argument(1));
    if (const auto *error = std::get_if<zol::FileError>(&read))
        return Refuse(FileErrorText(*error));
    std::optional<zol::LandmarkNames> named;
    if (line.isSet(names)) {
        auto readNames = zol::ReadLandmarkNames(document, line.argument(1));
        if (const auto *error = std::get_if<zol::FileError>(&readNames))
            return Refuse(FileErrorText(*error));
        named = std::get<zol::LandmarkNames>(std::move(readNames));
    }
    const auto imported = document.importLocations(std::get<QList<zol::TMapLoc>>(read));
    if (const auto *error = std::get_if<zol::FileError>(&imported))
        return Refuse(FileErrorText(*error));
    if (named)
        if (const auto refusal = document.replaceNames(named->pool, {zol::StepName::Kind::ImportNames}))
            return Refuse(zol::EditRefusalText(*refusal));
    const int changed = std::get<int>(imported);
    if (named) {
        if (changed == 0 && named->renamed == 0 && line.output().isEmpty()) {
            Out() << Cli::tr("Aucune entrée changée : l'image reste telle quelle.\n");
            return Success;
        }
        const zol::SaveOutcome saved = SaveEdits(document, line.output());
        if (saved.failed())
            return Refuse(SaveFailureText(saved));
        Out() << Cli::tr("%1 position(s) et %2 nom(s) changé(s) sur %3 entrées, %4.\n")
                     .arg(changed)
                     .arg(named->renamed)
                     .arg(document.format().areaCount)
                     .arg(SavedText(saved));
        return Success;
    }
    if (changed == 0 && line.output().isEmpty()) {
        Out() << Cli::tr("Aucune entrée changée : l'image reste telle quelle.\n");
        return Success;
    }
    const zol::SaveOutcome saved = SaveEdits(document, line.output());
    if (saved.failed())
        return Refuse(SaveFailureText(saved));
    Out() << Cli::tr("%n entrée(s) changée(s) sur %1, %2.\n", nullptr, changed)
                 .arg(document.format().areaCount)
                 .arg(SavedText(saved));
    return Success;
}

}  // namespace cli
