#include "rom/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace zol {

namespace {

QString ReasonFor(const QFileDevice &file)
{
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("accès refusé");
    case QFileDevice::ReadError:
        return QStringLiteral("erreur de lecture (%1)").arg(file.errorString());
    case QFileDevice::WriteError:
        return QStringLiteral("erreur d'écriture (%1)").arg(file.errorString());
    default:
        return file.errorString();
    }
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

std::variant<QByteArray, FileError> ReadAtMost(const QString &path, qint64 maxBytes)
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

}  // namespace

QString FileError::message() const
{
    const QString what = action == Action::Read ? QStringLiteral("Impossible de lire le fichier")
                                                : QStringLiteral("Impossible d'enregistrer le fichier");
    return QStringLiteral("%1 « %2 » : %3.").arg(what, file, reason);
}

std::variant<QByteArray, FileError> ReadWholeFile(const QString &path, qint64 maxSize)
{
    // One byte more than allowed tells a file that is too large without reading all of it.
    auto result = ReadAtMost(path, maxSize + 1);
    if (auto *bytes = std::get_if<QByteArray>(&result); bytes && bytes->size() > maxSize) {
        const QString limit = QLocale(QLocale::French).formattedDataSize(maxSize, 0, QLocale::DataSizeTraditionalFormat);
        return ReadError(path, QStringLiteral("le fichier dépasse %1, la taille de la plus grande cartouche").arg(limit));
    }
    return result;
}

std::variant<QByteArray, FileError> ReadFileStart(const QString &path, qint64 maxBytes)
{
    return ReadAtMost(path, maxBytes);
}

std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return std::nullopt;
    const QString reason = ReasonFor(file);
    file.cancelWriting();
    return FileError{FileError::Action::Write, path, reason};
}

}  // namespace zol
