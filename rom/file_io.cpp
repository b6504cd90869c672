#include "rom/file_io.h"
#include "rom/file_reasons.h"

namespace zol {

QString FileError::message() const
{
    const QString what = action == Action::Read ? QStringLiteral("Impossible de lire le fichier")
                                                : QStringLiteral("Impossible d'enregistrer le fichier");
    return QStringLiteral("%1 « %2 » : %3.").arg(what, file, reason);
}

std::variant<QByteArray, FileError> ReadFileStart(const QString &path, qint64 maxBytes)
{
    return ReadRegularFile(path, maxBytes, std::nullopt);
}

std::variant<QByteArray, FileError> ReadWholeFile(const QString &path, qint64 maxSize)
{
    // One byte more than allowed tells a file that grew too large while it was read.
    auto result = ReadRegularFile(path, maxSize + 1, maxSize);
    if (auto *bytes = std::get_if<QByteArray>(&result); bytes && bytes->size() > maxSize)
        return TooLarge(path, maxSize);
    return result;
}

QString NotARegularFileReason()
{
    return QStringLiteral("ce n'est pas un fichier ordinaire");
}

std::optional<FileError> CheckReplaceable(const QString &path, const QString &imagePath)
{
    const auto target = IdentifyFile(path);
    if (!target)
        return std::nullopt;
    const auto refusal = [&](const QString &reason) { return FileError{FileError::Action::Write, path, reason}; };
    if (!target->regular)
        return refusal(NotARegularFileReason());
    if (const auto image = IdentifyFile(imagePath); image && image->isSameFile(*target))
        return refusal(QStringLiteral("c'est le fichier de la Rom ouverte"));
    return std::nullopt;
}

}  // namespace zol
