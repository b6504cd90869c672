#include "rom/file_io.h"
#include "rom/file_reasons.h"

namespace zol {

QString FileError::message() const
{
    return action == Action::Read ? FileErrorText::tr("Impossible de lire le fichier « %1 » : %2.").arg(file, reason)
                                  : FileErrorText::tr("Impossible d'enregistrer le fichier « %1 » : %2.").arg(file, reason);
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
    return FileErrorText::tr("ce n'est pas un fichier ordinaire");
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
        return refusal(FileErrorText::tr("c'est le fichier de la Rom ouverte"));
    return std::nullopt;
}

}  // namespace zol
