#include "editor/map_file.h"

#include "editor/status_text.h"
#include "editor/tileset.h"
#include "rom/polished_maps.h"

#include <QCoreApplication>
#include <algorithm>

// The context of the reasons a map file is refused.
class MapFileText {
    Q_DECLARE_TR_FUNCTIONS(MapFileText)
};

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

// The tiles a cell may show: the games' 48, or every tile the six bits of a cell with flips hold.
int MapTileCount(CellFormat format)
{
    return format == CellFormat::TileAndFlips ? PolishedTileCount : TileCount;
}

// Why the bytes are no map of an image storing cells in this format, if they are none.
std::optional<QString> MapBytesProblem(const QByteArray &bytes, CellFormat format)
{
    // The game copies a map until $FF: a map holding one would end there in the game.
    if (const qsizetype end = bytes.indexOf(char(MapEndByte)); end >= 0)
        return MapFileText::tr("l'octet %1 (case %2) vaut $FF, qui marque la fin d'une Worldmap dans le jeu : "
                              "une Worldmap ne peut pas le contenir")
            .arg(end)
            .arg(end);
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const quint8 byte = quint8(bytes[at]);
        if (const quint8 tile = DecodeCell(byte, format).tile; tile >= MapTileCount(format))
            return MapFileText::tr("l'octet %1 vaut %2 : l'image n'a pas de tile %3 (elle en a %4)")
                .arg(at)
                .arg(HexText(byte, 2), HexText(tile, 2))
                .arg(MapTileCount(format));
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
    if (auto problem = MapBytesProblem(bytes, format))
        return FileError{FileError::Action::Read, path, *problem};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return int(bytes.size());
}

}  // namespace zol
