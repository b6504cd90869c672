/*
 * Turns the outcomes of the name checks into translatable French sentences. Each refusal or
 * warning carries its own kind and numbers, and the functions here only choose a sentence and fill
 * it in, keeping no state. EditRefusalText is the wider entry point: it hands file errors to
 * FileErrorText and the rest to NameRefusalText.
 */
#include "wording/name_checks.h"

#include "wording/file_errors.h"

#include <QCoreApplication>

namespace {
// The context of the name checks' sentences.
class NameChecks {
    // The class name is the lookup context for translations, so renaming it orphans the entries
    // already translated.
    Q_DECLARE_TR_FUNCTIONS(NameChecks)
};
}  // namespace

namespace zol {

QString NameRefusalText(const NameRefusal &refusal)
{
    switch (refusal.kind) {
    case NameRefusal::Kind::Unreadable:
        return NameChecks::tr("Les noms des zones de cette image ne se lisent pas : ils ne peuvent pas être renommés.");
    case NameRefusal::Kind::MissingCharacter:
        return NameChecks::tr("Le caractère « %1 » (position %2) n'existe pas dans la table de caractères de l'image.")
            .arg(refusal.character)
            .arg(refusal.position);
    case NameRefusal::Kind::TooLong:
        return NameChecks::tr("Nom trop long : %1 octets avec sa fin, le jeu n'en copie que %2.")
            .arg(refusal.bytes)
            .arg(refusal.limit);
    case NameRefusal::Kind::DoesNotFit:
        // tr() itself replaces %n with the byte count and uses it to pick the plural form, so no
        // arg() follows.
        return NameChecks::tr("Les noms ne tiennent plus dans la place qu'ils ont dans l'image : il manque %n octet(s).",
                              nullptr, refusal.bytes);
    }
    return {};
}

QString NameWarningText(const NameWarning &warning)
{
    if (warning.kind == NameWarning::Kind::LongLine)
        return NameChecks::tr("Une ligne de %1 caractères dépasse la plus longue des noms actuels (%2) : la carte "
                              "pourrait la couper.")
            .arg(warning.length)
            .arg(warning.longest);
    // The edited area is not in sharing: one entry already means two areas change, hence "les
    // deux" below. A missing name shows as empty, since value() tolerates an index past the end.
    QStringList areas;
    for (size_t at = 0; at < warning.sharing.size(); ++at)
        areas.append(NameChecks::tr("« %1 » (zone %2)").arg(warning.names.value(qsizetype(at))).arg(warning.sharing[at]));
    // Both texts go into one arg() call, so a percent sign followed by a digit in an area name is
    // not taken for a marker.
    return NameChecks::tr("Ce nom est aussi celui de %1 : %2.")
        .arg(areas.join(QStringLiteral(", ")),
             warning.sharing.size() == 1 ? NameChecks::tr("les deux changent") : NameChecks::tr("tous changent"));
}

QString NameWarningsText(const std::vector<NameWarning> &warnings)
{
    QStringList lines;
    for (const NameWarning &warning : warnings)
        lines.append(NameWarningText(warning));
    return lines.join(QLatin1Char('\n'));
}

QString EditRefusalText(const EditRefusal &refusal)
{
    if (const auto *error = std::get_if<FileError>(&refusal))
        return FileErrorText(*error);
    // std::get throws if the refusal holds anything but a NameRefusal, so a new alternative needs
    // its own branch before this line.
    return NameRefusalText(std::get<NameRefusal>(refusal));
}

}  // namespace zol
