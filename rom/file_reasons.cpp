#include "rom/file_reasons.h"

#include <QLocale>

namespace zol {

QString ReasonText(FileFailure failure, FileError::Action action, const QString &systemText)
{
    QString reason;
    switch (failure) {
    case FileFailure::Missing:
        if (action == FileError::Action::Read)
            return QStringLiteral("le fichier n'existe pas");
        reason = QStringLiteral("ouverture impossible");
        break;
    case FileFailure::Denied: reason = QStringLiteral("accès refusé"); break;
    case FileFailure::DiskFull: reason = QStringLiteral("plus de place sur le disque"); break;
    case FileFailure::Exhausted: reason = QStringLiteral("ressources du système épuisées"); break;
    case FileFailure::Other:
        reason = action == FileError::Action::Read ? QStringLiteral("erreur de lecture") : QStringLiteral("erreur d'écriture");
        break;
    }
    return QStringLiteral("%1 (%2)").arg(reason, systemText);
}

// The reason in French for a failure Qt reports, followed by Qt's own words for it.
QString ReasonFor(const QFileDevice &file)
{
    QString reason;
    switch (file.error()) {
    case QFileDevice::PermissionsError: reason = QStringLiteral("accès refusé"); break;
    case QFileDevice::OpenError: reason = QStringLiteral("ouverture impossible"); break;
    case QFileDevice::ReadError: reason = QStringLiteral("erreur de lecture"); break;
    case QFileDevice::WriteError: reason = QStringLiteral("erreur d'écriture"); break;
    case QFileDevice::RenameError: reason = QStringLiteral("le fichier n'a pas pu être remplacé"); break;
    case QFileDevice::ResourceError: reason = QStringLiteral("ressources du système épuisées"); break;
    default: reason = QStringLiteral("erreur inattendue"); break;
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
    return ReadError(path, QStringLiteral("le fichier est trop volumineux (plus de %1)").arg(limit));
}

}  // namespace zol
