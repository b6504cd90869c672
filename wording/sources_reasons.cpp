#include "wording/sources_reasons.h"

#include "editor/document.h"
#include "wording/file_errors.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The context of the reasons a disassembly's sources are refused, and of their saves.
class SourcesText {
    Q_DECLARE_TR_FUNCTIONS(SourcesText)
};
}  // namespace

namespace zol {

namespace {

qint64 Number(const SourcesProblem &problem, int index)
{
    return problem.numbers.value(index);
}

QString Quoted(const QStringList &files)
{
    QStringList quoted;
    for (const QString &file : files)
        quoted.append(SourcesText::tr("« %1 »").arg(file));
    return quoted.join(QStringLiteral(", "));
}

}  // namespace

QString SourcesReasonText(const SourcesProblem &problem)
{
    switch (problem.kind) {
    case SourcesProblemKind::FileFailed: return problem.fileError ? FileReasonText(*problem.fileError) : QString();
    case SourcesProblemKind::LabelMissing:
        return SourcesText::tr("aucun fichier inclus depuis la racine ne définit l'étiquette « %1 »").arg(problem.text);
    case SourcesProblemKind::LabelTwice:
        return SourcesText::tr("l'étiquette « %1 » y est définie une seconde fois").arg(problem.text);
    case SourcesProblemKind::ReferenceMissing:
        return SourcesText::tr("aucune ligne « %1 » ne suit l'étiquette").arg(problem.text);
    case SourcesProblemKind::MapWrongSize:
        return SourcesText::tr("la carte fait %1 octets au lieu de %2 : ses 360 cases puis $FF")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1));
    case SourcesProblemKind::MapNotEnded:
        return SourcesText::tr("la carte doit finir par $FF après ses 360 cases, mais son premier $FF est à l'octet %1")
            .arg(Number(problem, 0));
    case SourcesProblemKind::ConstantMissing:
        return SourcesText::tr("aucun fichier inclus ne définit la constante « %1 »").arg(problem.text);
    case SourcesProblemKind::ConstantUncounted:
        return SourcesText::tr("aucun « const_def » ne précède la constante");
    case SourcesProblemKind::LandmarkMacroMissing: return SourcesText::tr("la table n'a aucune ligne « landmark »");
    case SourcesProblemKind::LandmarkUnreadable:
        return SourcesText::tr("« landmark » sans deux nombres X, Y et une étiquette lisibles");
    case SourcesProblemKind::LandmarkOutOfRange:
        return SourcesText::tr("X + 8 = %1 et Y + 16 = %2 doivent aller de 0 à 255")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1));
    case SourcesProblemKind::LandmarkCountWrong:
        return SourcesText::tr("la table a %1 lignes « landmark », les constantes comptent %2 lieux")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1));
    case SourcesProblemKind::KantoOutsideAreas:
        return SourcesText::tr("la première zone de Kanto, %1, doit être l'une des %2 zones après la première")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1) - 1);
    case SourcesProblemKind::NameCopyMissing:
        return SourcesText::tr("la routine des noms ne dit pas combien d'octets elle copie (« ld c, N »)");
    case SourcesProblemKind::StringMissing:
        return SourcesText::tr("l'étiquette « %1 » n'a pas de ligne « %1: db \"…@\" »").arg(problem.text);
    case SourcesProblemKind::CharmapMissing: return SourcesText::tr("aucun fichier inclus ne définit de « charmap »");
    case SourcesProblemKind::CharmapUnreadable:
        return SourcesText::tr("« charmap » sans texte entre guillemets et octet lisibles");
    case SourcesProblemKind::CharacterUnknown:
        return SourcesText::tr("le caractère « %1 » (position %2) n'est pas dans la charmap du désassemblage")
            .arg(problem.text)
            .arg(Number(problem, 0));
    case SourcesProblemKind::NameTooLong:
        return SourcesText::tr("le nom fait %1 octets avec sa fin, le jeu n'en copie que %2")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1));
    case SourcesProblemKind::PngUnreadable: return SourcesText::tr("PNG illisible (%1)").arg(problem.text);
    case SourcesProblemKind::PngShape:
        return SourcesText::tr("l'image fait %1 × %2 pixels (type de couleur %3, %4 bits) ; il faut 128 × 24 ou 128 × 64, "
                               "en gris de 2 bits ou de 8 bits")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1))
            .arg(Number(problem, 2))
            .arg(Number(problem, 3));
    case SourcesProblemKind::PngPixelNotGrey:
        return SourcesText::tr("le pixel (%1, %2) n'est pas l'un des quatre gris").arg(Number(problem, 0)).arg(Number(problem, 1));
    case SourcesProblemKind::PaletteNameUnknown:
        return SourcesText::tr("aucune ligne « const » au-dessus ne définit la palette « %1 »").arg(problem.text);
    case SourcesProblemKind::PaletteCountWrong:
        return SourcesText::tr("le plan des palettes ne nomme que %1 tiles sur les %2 de la carte")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1));
    case SourcesProblemKind::ColourUnreadable:
        return SourcesText::tr("« RGB » sans trois nombres lisibles par couleur");
    case SourcesProblemKind::ColourOutOfRange:
        return SourcesText::tr("la composante %1 doit aller de 0 à 31").arg(Number(problem, 0));
    case SourcesProblemKind::ColourCountWrong:
        return SourcesText::tr("%1 couleurs au lieu de %2, quatre par palette").arg(Number(problem, 0)).arg(Number(problem, 1));
    case SourcesProblemKind::ThreeRegionHack:
        return SourcesText::tr("ce sont les sources du hack de Cristal à trois régions, dont la disposition n'est pas "
                               "encore prise en charge");
    case SourcesProblemKind::ChangedOnDisk:
        return SourcesText::tr("le fichier a changé sur le disque depuis sa lecture");
    }
    return {};
}

QString PlacedReason(const SourcesProblem &problem)
{
    const QString reason = SourcesReasonText(problem);
    if (problem.file.isEmpty())
        return reason;
    if (problem.line == 0)
        return SourcesText::tr("« %1 » : %2").arg(problem.file, reason);
    return SourcesText::tr("« %1 », ligne %2 : %3").arg(problem.file).arg(problem.line).arg(reason);
}

QString SourcesProblemText(const SourcesProblem &problem)
{
    if (problem.kind == SourcesProblemKind::FileFailed && problem.fileError)
        return FileErrorText(*problem.fileError);
    return SourcesText::tr("Sources refusées : %1.").arg(PlacedReason(problem));
}

QString SourcesSavedText(const SourcesSaved &saved)
{
    if (!saved.problem)
        return SourcesText::tr("%n fichier(s) écrit(s)", nullptr, int(saved.written.size()));
    const QString why = saved.problem->kind == SourcesProblemKind::FileFailed && saved.problem->fileError
                            ? FileErrorText(*saved.problem->fileError)
                            : SourcesText::tr("Enregistrement arrêté : %1.").arg(PlacedReason(*saved.problem));
    if (saved.written.isEmpty())
        return SourcesText::tr("%1 Aucun fichier n'a été écrit.").arg(why);
    return SourcesText::tr("%1 Fichiers déjà écrits : %2.").arg(why, Quoted(saved.written));
}

QString SaveFailureText(const SaveOutcome &outcome)
{
    return outcome.files ? SourcesSavedText(*outcome.files) : FileErrorText(outcome.error.value_or(FileError{}));
}

}  // namespace zol
