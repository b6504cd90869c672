#include "editor/map_file.h"

#include "rom/map_cell.h"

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

namespace {

// Why the file's bytes are no map of an image storing cells in this format, if they are none.
std::optional<FileError> MapBytesProblem(const QString &path, const QByteArray &bytes, CellFormat format)
{
    // The game copies a map until $FF: a map holding one would end there in the game.
    if (const qsizetype end = bytes.indexOf(char(MapEndByte)); end >= 0)
        return FileError{FileError::Action::Read, path, FileProblem::MapEndInMap, {}, {end}};
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const quint8 byte = quint8(bytes[at]);
        const MapCell cell = DecodeCell(byte, format);
        if (CellRefusal(cell, format))
            return FileError{FileError::Action::Read, path, FileProblem::MapTileMissing, {},
                             {at, byte, cell.tile, CellTileCount(format)}};
    }
    return std::nullopt;
}

}  // namespace

std::variant<int, FileError> ImportMap(const QString &path, MapBlock &block, CellFormat format)
{
    auto read = ReadFileStart(path, MapBytes);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    const QByteArray &bytes = std::get<QByteArray>(read);
    if (auto problem = MapBytesProblem(path, bytes, format))
        return *problem;
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return int(bytes.size());
}

}  // namespace zol
