// rename-area: an area's name written into the image, in its own characters.
#include "cli/area_argument.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/name_check.h"
#include "wording/file_errors.h"
#include "wording/name_checks.h"

namespace cli {

int RenameArea(const QStringList &arguments)
{
    CommandLine line(
        QStringLiteral("rename-area"),
        Cli::tr("Écrit le nouveau nom d'une zone dans l'image, avec la table de caractères de l'image, puis "
                       "sauve l'image : seuls les noms et les pointeurs des entrées vers eux changent. « ¯ » écrit "
                       "l'espace sécable (une espace, ou un retour à la ligne sur la carte), « · » la coupure de "
                       "mot. Un nom plus long que l'ancien fait réécrire tous les noms, dans le même ordre, dans la "
                       "place qu'ils occupent ; un nom refusé (caractère absent de la table, trop long, place "
                       "insuffisante) ne change rien. L'image n'est remplacée qu'une fois entièrement écrite."));
    line.addImageArgument();
    line.addArgument(Cli::tr("ZONE"),
                     Cli::tr("le numéro de la zone dans la liste ou son nom actuel, sans égard à la casse ni "
                                    "aux accents (voir la commande locations)"));
    line.addArgument(Cli::tr("NOM"), Cli::tr("le nouveau nom"));
    line.addOutputOption();
    if (const auto end = line.parse(arguments))
        return *end;
    zol::Document document;
    const auto chosen = OpenAreaForEditing(document, line);
    if (const auto *end = std::get_if<EndStatus>(&chosen))
        return end->status;
    const auto &[names, item] = std::get<ChosenArea>(chosen);
    const auto pool = document.namePool();
    if (const auto *unreadable = std::get_if<zol::NameRefusal>(&pool))
        return Refuse(zol::NameRefusalText(*unreadable));
    const QString before = document.storedNameText(item);
    const zol::NameCheck check = document.checkAreaName(std::get<zol::NamePool>(pool), item, line.argument(2));
    if (check.refusal)
        return Refuse(zol::NameRefusalText(*check.refusal));
    for (const zol::NameWarning &warning : check.warnings)
        Err() << Cli::tr("Attention : %1").arg(zol::NameWarningText(warning)) << Qt::endl;
    if (const auto refusal = document.replaceNames(*check.pool, {zol::StepName::Kind::Rename, names[item]}))
        return Refuse(zol::EditRefusalText(*refusal));
    const zol::SaveOutcome saved = SaveEdits(document, line.output());
    if (saved.failed())
        return Refuse(SaveFailureText(saved));
    Out() << Cli::tr("Zone %1 : « %2 » devient « %3 », %4.\n")
                 .arg(item)
                 .arg(before, document.storedNameText(item), SavedText(saved));
    return Success;
}

}  // namespace cli
