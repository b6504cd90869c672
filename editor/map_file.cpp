#include "editor/map_file.h"

#include <algorithm>

namespace zol {

namespace {

// Replacing the image with a map would destroy it, and replacing a pipe or a device node
// with a file is never what the user meant.
std::optional<FileError> CheckExportTarget(const QString &path, const QString &imagePath)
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

}  // namespace

std::optional<FileError> ExportMap(const QString &path, const MapCells &cells, const QString &imagePath)
{
    if (auto refusal = CheckExportTarget(path, imagePath))
        return refusal;
    return WriteFileAtomically(path, QByteArray(reinterpret_cast<const char *>(cells.data()), cells.size()));
}

std::optional<FileError> ImportMap(const QString &path, MapCells &cells)
{
    auto read = ReadFileStart(path, MapBytes);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    const QByteArray &bytes = std::get<QByteArray>(read);
    std::copy(bytes.begin(), bytes.end(), cells.begin());
    return std::nullopt;
}

}  // namespace zol
