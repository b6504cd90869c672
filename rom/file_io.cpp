#include "rom/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace zol {

namespace {

// The reason in French, followed by the system's own words for it.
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

// Opening a pipe or a device could block or never end, so only regular files are opened.
std::optional<FileError> CheckReadable(const QFileInfo &info)
{
    if (!info.exists())
        return ReadError(info.filePath(), QStringLiteral("le fichier n'existe pas"));
    if (!info.isFile())
        return ReadError(info.filePath(), QStringLiteral("ce n'est pas un fichier ordinaire"));
    return std::nullopt;
}

}  // namespace

QString FileError::message() const
{
    const QString what = action == Action::Read ? QStringLiteral("Impossible de lire le fichier")
                                                : QStringLiteral("Impossible d'enregistrer le fichier");
    return QStringLiteral("%1 « %2 » : %3.").arg(what, file, reason);
}

std::variant<QByteArray, FileError> ReadFileStart(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (auto error = CheckReadable(info))
        return *error;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadError(path, ReasonFor(file));
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return ReadError(path, ReasonFor(file));
    return bytes;
}

std::variant<QByteArray, FileError> ReadWholeFile(const QString &path, qint64 maxSize)
{
    // One byte more than allowed tells a file that is too large without reading all of it.
    auto result = ReadFileStart(path, maxSize + 1);
    if (auto *bytes = std::get_if<QByteArray>(&result); bytes && bytes->size() > maxSize) {
        const QString limit = QLocale(QLocale::French).formattedDataSize(maxSize, 0, QLocale::DataSizeTraditionalFormat);
        return ReadError(path, QStringLiteral("le fichier est trop volumineux (plus de %1)").arg(limit));
    }
    return result;
}

std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // commit() overlooks a failure to write out the last buffered bytes, so they are flushed first.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return std::nullopt;
    const QString reason = ReasonFor(file);
    file.cancelWriting();
    return FileError{FileError::Action::Write, path, reason};
}

}  // namespace zol
