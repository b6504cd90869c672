#include "editor/map_file.h"

#include <algorithm>

namespace zol {

MapFileKind MapFileKindFor(const QString &path)
{
    return path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive) ? MapFileKind::Tilemap : MapFileKind::Raw;
}

std::optional<FileError> ExportMap(const QString &path, const MapBlock &block, const QString &imagePath,
                                   MapFileKind kind)
{
    if (auto refusal = CheckReplaceable(path, imagePath))
        return refusal;
    QByteArray bytes(reinterpret_cast<const char *>(block.data()), block.size());
    if (kind == MapFileKind::Tilemap)
        bytes.append(TilemapEnd);
    return WriteFileAtomically(path, bytes);
}

std::optional<FileError> ImportMap(const QString &path, MapBlock &block)
{
    auto read = ReadFileStart(path, MapBytes);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    const QByteArray &bytes = std::get<QByteArray>(read);
    // The game copies a map until $FF: a map holding one would end there in the game.
    if (const qsizetype end = bytes.indexOf(char(MapEndByte)); end >= 0)
        return FileError{FileError::Action::Read, path,
                         QStringLiteral("l'octet %1 (case %2) vaut $FF, qui marque la fin d'une Worldmap dans le jeu : "
                                        "une Worldmap ne peut pas le contenir")
                             .arg(end)
                             .arg(end)};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return std::nullopt;
}

}  // namespace zol
