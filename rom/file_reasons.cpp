#include "rom/file_reasons.h"

#include <QLocale>

namespace zol {

QString ReasonText(FileFailure failure, FileError::Action action, const QString &systemText)
{
    QString reason;
    switch (failure) {
    case FileFailure::Missing:
        if (action == FileError::Action::Read)
            return FileErrorText::tr("le fichier n'existe pas");
        reason = FileErrorText::tr("ouverture impossible");
        break;
    case FileFailure::Denied: reason = FileErrorText::tr("accès refusé"); break;
    case FileFailure::DiskFull: reason = FileErrorText::tr("plus de place sur le disque"); break;
    case FileFailure::Exhausted: reason = FileErrorText::tr("ressources du système épuisées"); break;
    case FileFailure::Other:
        reason = action == FileError::Action::Read ? FileErrorText::tr("erreur de lecture") : FileErrorText::tr("erreur d'écriture");
        break;
    }
    return QStringLiteral("%1 (%2)").arg(reason, systemText);
}

// The reason for a failure Qt reports, followed by Qt's own words for it.
QString ReasonFor(const QFileDevice &file)
{
    QString reason;
    switch (file.error()) {
    case QFileDevice::PermissionsError: reason = FileErrorText::tr("accès refusé"); break;
    case QFileDevice::OpenError: reason = FileErrorText::tr("ouverture impossible"); break;
    case QFileDevice::ReadError: reason = FileErrorText::tr("erreur de lecture"); break;
    case QFileDevice::WriteError: reason = FileErrorText::tr("erreur d'écriture"); break;
    case QFileDevice::RenameError: reason = FileErrorText::tr("le fichier n'a pas pu être remplacé"); break;
    case QFileDevice::ResourceError: reason = FileErrorText::tr("ressources du système épuisées"); break;
    default: reason = FileErrorText::tr("erreur inattendue"); break;
    }
    return QStringLiteral("%1 (%2)").arg(reason, file.errorString());
}

FileError ReadError(const QString &path, const QString &reason)
{
    return {FileError::Action::Read, path, reason};
}

FileError TooLarge(const QString &path, qint64 maxSize)
{
    const QString limit = QLocale(QLocale::French).formattedDataSize(maxSize, 0, QLocale::DataSizeTraditionalFormat);
    return ReadError(path, FileErrorText::tr("le fichier est trop volumineux (plus de %1)").arg(limit));
}

}  // namespace zol
