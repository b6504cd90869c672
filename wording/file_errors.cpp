#include "wording/file_errors.h"

#include "editor/status_text.h"
#include "editor/translations.h"
#include "rom/map_cell.h"
#include "wording/name_checks.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
// The context of the files' errors.
class FileErrors {
    Q_DECLARE_TR_FUNCTIONS(FileErrors)
};
}  // namespace

namespace zol {

namespace {

// An index past the stored numbers gives 0 instead of reading out of bounds, so an error with too
// few numbers still yields a sentence.
qint64 Number(const FileError &error, int index)
{
    return error.numbers.value(index);
}

// A size as the language in use writes it: "8 Mo", "8 MB".
QString SizeText(qint64 bytes)
{
    // Any language but English is written the French way. The traditional format counts in 1024s
    // under the usual unit names and the 0 asks for no decimals: 8388608 bytes is 8 × 1024 × 1024,
    // so "8 MB".
    const QLocale locale(CurrentLanguage() == UiLanguage::English ? QLocale::English : QLocale::French);
    return locale.formattedDataSize(bytes, 0, QLocale::DataSizeTraditionalFormat);
}

// A CRC-32 as patchers show it: 8 hexadecimal digits.
QString CrcText(qint64 crc)
{
    return QStringLiteral("%1").arg(quint32(crc), 8, 16, QLatin1Char('0')).toUpper();
}

// What the system reported, in the program's words, then in the system's own.
QString SystemText(const QString &reason, const FileError &error)
{
    // Both values go in with one call: a "%1" inside the system's own message is then left as it
    // is, where chained calls would take it for a marker.
    return QStringLiteral("%1 (%2)").arg(reason, error.text);
}

// A name refused while the file was read, as the name checks word it.
QString NameText(const FileError &error)
{
    // NamesUnreadable goes through the default case and leaves this refusal with its default
    // values, which NameRefusalText then words.
    NameRefusal refusal;
    switch (error.problem) {
    case FileProblem::NameCharacterMissing:
        refusal = {NameRefusal::Kind::MissingCharacter, error.text, int(Number(error, 0))};
        break;
    case FileProblem::NameTooLong:
        // The members are filled by position: the empty text and the 0 hold the places this kind
        // doesn't use, so that the two numbers land in the last two. The casts to int are needed
        // because braces refuse to narrow a qint64.
        refusal = {NameRefusal::Kind::TooLong, {}, 0, int(Number(error, 0)), int(Number(error, 1))};
        break;
    case FileProblem::NamesDontFit: refusal = {NameRefusal::Kind::DoesNotFit, {}, 0, int(Number(error, 0))}; break;
    default: break;
    }
    return NameRefusalText(refusal);
}

// A cell named by its number and place, with the value refused.
QString CellNotHeldText(const FileError &error)
{
    const qint64 cell = Number(error, 0);
    const QString named = FileErrors::tr("la case %1 (X : %2, Y : %3)").arg(cell).arg(cell % MapColumns).arg(cell / MapColumns);
    const QString tile = HexText(Number(error, 2), 2);
    switch (CellProblem(Number(error, 1))) {
    case CellProblem::MapEnd:
        return FileErrors::tr("%1 vaudrait $FF, qui marque la fin d'une Worldmap dans le jeu").arg(named);
    case CellProblem::FlipNotHeld:
        return FileErrors::tr("%1 ne peut pas montrer la tile %2 retournée : l'image ne retourne pas ses tiles")
            .arg(named, tile);
    case CellProblem::TileMissing: break;
    }
    return FileErrors::tr("%1 ne peut pas montrer la tile %2 : l'image n'en a que %3")
        .arg(named, tile)
        .arg(Number(error, 3));
}

QString ProblemText(const FileError &error)
{
    switch (error.problem) {
    case FileProblem::Missing: return FileErrors::tr("le fichier n'existe pas");
    case FileProblem::CannotOpen: return SystemText(FileErrors::tr("ouverture impossible"), error);
    case FileProblem::Denied: return SystemText(FileErrors::tr("accès refusé"), error);
    case FileProblem::DiskFull: return SystemText(FileErrors::tr("plus de place sur le disque"), error);
    case FileProblem::Exhausted: return SystemText(FileErrors::tr("ressources du système épuisées"), error);
    case FileProblem::ReadFailed: return SystemText(FileErrors::tr("erreur de lecture"), error);
    case FileProblem::WriteFailed: return SystemText(FileErrors::tr("erreur d'écriture"), error);
    case FileProblem::NotReplaced: return SystemText(FileErrors::tr("le fichier n'a pas pu être remplacé"), error);
    case FileProblem::Unexpected: return SystemText(FileErrors::tr("erreur inattendue"), error);
    case FileProblem::TooLarge:
        return FileErrors::tr("le fichier est trop volumineux (plus de %1)").arg(SizeText(Number(error, 0)));
    case FileProblem::NotRegular: return FileErrors::tr("ce n'est pas un fichier ordinaire");
    case FileProblem::OpenImage: return FileErrors::tr("c'est le fichier de la Rom ouverte");
    case FileProblem::ReadOnlyPlace:
        return FileErrors::tr("le fichier ou son dossier est en lecture seule, les changements ne pourraient pas y être "
                              "sauvés");
    case FileProblem::OutsideImage: return FileErrors::tr("la modification tomberait au-delà de la fin de l'image");
    case FileProblem::ReadOnlyDocument: return FileErrors::tr("l'image est ouverte en lecture seule");
    case FileProblem::CellNotHeld: return CellNotHeldText(error);
    case FileProblem::MapEndInMap:
        return FileErrors::tr("l'octet %1 (case %2) vaut $FF, qui marque la fin d'une Worldmap dans le jeu : une "
                              "Worldmap ne peut pas le contenir")
            .arg(Number(error, 0))
            .arg(Number(error, 0));
    case FileProblem::MapTileMissing:
        return FileErrors::tr("l'octet %1 vaut %2 : l'image n'a pas de tile %3 (elle en a %4)")
            .arg(Number(error, 0))
            .arg(HexText(Number(error, 1), 2), HexText(Number(error, 2), 2))
            .arg(Number(error, 3));
    case FileProblem::NotBmp: return FileErrors::tr("ce n'est pas une image BMP lisible");
    case FileProblem::NotPicture: return FileErrors::tr("ce n'est pas une image PNG ou BMP lisible");
    case FileProblem::PictureNotEncoded: return FileErrors::tr("l'image %1 n'a pas pu être encodée").arg(error.text);
    case FileProblem::NoLandmark:
        return FileErrors::tr("aucune ligne « landmark », l'image a %1 entrées").arg(Number(error, 0));
    case FileProblem::ExtraLandmark:
        return FileErrors::tr("une ligne « landmark » de plus que les %1 entrées de l'image").arg(Number(error, 0));
    case FileProblem::MissingLandmarks:
        return FileErrors::tr("dernière ligne « landmark », la %1e, alors que l'image a %2 entrées")
            .arg(Number(error, 0))
            .arg(Number(error, 1));
    case FileProblem::UnreadableLandmark:
        return FileErrors::tr("« landmark » sans deux nombres X, Y lisibles suivis d'une virgule");
    case FileProblem::LandmarkOutOfRange:
        return FileErrors::tr("X + %1 = %2 et Y + %3 = %4 doivent aller de 0 à 255")
            .arg(Number(error, 0))
            .arg(Number(error, 1))
            .arg(Number(error, 2))
            .arg(Number(error, 3));
    case FileProblem::NamesUnreadable:
    case FileProblem::NameCharacterMissing:
    case FileProblem::NameTooLong:
    case FileProblem::NamesDontFit: return NameText(error);
    case FileProblem::TilesTooLong:
        return FileErrors::tr("les tiles compressées dépassent de %1 octets les %2 que leurs données occupent dans "
                              "l'image ; rien n'a été écrit, les modifications restent à sauver")
            .arg(Number(error, 0))
            .arg(Number(error, 1));
    case FileProblem::PatchNotBps: return FileErrors::tr("ce n'est pas un patch BPS");
    case FileProblem::PatchDamaged: return FileErrors::tr("le patch est abîmé : son contenu ne correspond pas à son CRC-32");
    case FileProblem::PatchTooLarge:
        return FileErrors::tr("le patch donnerait une image de plus de %1").arg(SizeText(Number(error, 0)));
    case FileProblem::PatchOtherOriginal:
        return FileErrors::tr("ce n'est pas l'image d'origine du patch « %1 », fait pour une image de %2 octets de "
                              "CRC-32 %3 ; celle-ci a %4 octets, de CRC-32 %5")
            .arg(error.text)
            .arg(Number(error, 0))
            .arg(CrcText(Number(error, 1)))
            .arg(Number(error, 2))
            .arg(CrcText(Number(error, 3)));
    case FileProblem::PatchWrongTarget:
        return FileErrors::tr("le patch ne donne pas l'image qu'il annonce : le CRC-32 du résultat n'est pas le sien");
    case FileProblem::PatchOriginal: return FileErrors::tr("c'est l'original du patch");
    }
    return {};
}

}  // namespace

QString FileReasonText(const FileError &error)
{
    const QString reason = ProblemText(error);
    if (error.line == 0)
        return reason;
    // The reason goes in last, so a percent sign and digit carried in from a system message are
    // not searched for markers again.
    return FileErrors::tr("ligne %1 : %2").arg(error.line).arg(reason);
}

QString FileErrorText(const FileError &error)
{
    const QString reason = FileReasonText(error);
    // Every action but Read takes the writing sentence. File and reason are passed in one call
    // because a file name may itself hold "%2", which a second call would replace with the reason.
    return error.action == FileError::Action::Read
               ? FileErrors::tr("Impossible de lire le fichier « %1 » : %2.").arg(error.file, reason)
               : FileErrors::tr("Impossible d'enregistrer le fichier « %1 » : %2.").arg(error.file, reason);
}

}  // namespace zol
