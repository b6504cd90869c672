#include "editor/tileset.h"

#include "editor/bmp_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cstring>

namespace zol {

namespace {

// Far more than any 256 x 48 picture needs, whatever its format; a larger file is no tile set.
constexpr qint64 MaxTilesetFileSize = 16 * 1024 * 1024;

// The file's picture on a black 256 x 48 sheet: a smaller picture leaves black tiles,
// a larger one is cut to its top-left corner.
QImage TileSheet(const QImage &picture)
{
    if (picture.size() == QSize(TilesetWidth, TilesetHeight) && picture.format() == QImage::Format_RGB32)
        return picture;  // the usual tile set already is the sheet
    QImage sheet(TilesetWidth, TilesetHeight, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    return sheet;
}

// Where a tile lies on the sheet.
QPoint SheetOrigin(int index)
{
    return {(index % TilesetColumns) * TileSize, (index / TilesetColumns) * TileSize};
}

QImage MakeUnknownTile()
{
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    const QRgb magenta = qRgb(255, 0, 255), black = qRgb(0, 0, 0);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            tile.setPixel(x, y, ((x / 4 + y / 4) % 2) ? black : magenta);
    return tile;
}

}  // namespace

TileSet::TileSet(std::vector<QImage> tiles) : tiles_(std::move(tiles)), loaded_(true) {}

std::optional<FileError> TileSet::load(const QString &path)
{
    if (loaded_ && path == path_)
        return std::nullopt;
    auto read = ReadWholeFile(path, MaxTilesetFileSize);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    const QByteArray &bytes = std::get<QByteArray>(read);
    QImage picture;
    if (!HoldsAllPixels(bytes) || !picture.loadFromData(bytes, "BMP"))
        return FileError{FileError::Action::Read, path, FileProblem::NotBmp};
    const QImage sheet = TileSheet(picture);
    tiles_.resize(TileCount);
    for (int index = 0; index < TileCount; ++index) {
        const QPoint origin = SheetOrigin(index);
        tiles_[index] = sheet.copy(origin.x(), origin.y(), TileSize, TileSize);
    }
    path_ = path;
    loaded_ = true;
    return std::nullopt;
}

const QImage &TileSet::tile(quint8 index) const
{
    if (index >= count() || !loaded_)
        return UnknownTile();
    return tiles_[index];
}

QImage TileSheetOf(const TileSet &tiles)
{
    const int rows = (tiles.count() + TilesetColumns - 1) / TilesetColumns;
    QImage sheet(TilesetWidth, rows * TileSize, QImage::Format_RGB32);
    for (int index = 0; index < tiles.count(); ++index)
        CopyTile(tiles.tile(quint8(index)), sheet, SheetOrigin(index));
    return sheet;
}

QString DefaultTilesetPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tileset.bmp"));
}

void CopyTile(const QImage &tile, QImage &picture, QPoint origin)
{
    Q_ASSERT(tile.format() == QImage::Format_RGB32 && tile.size() == QSize(TileSize, TileSize));
    Q_ASSERT(picture.depth() == 32 && QRect(QPoint(), picture.size()).contains(QRect(origin, tile.size())));
    // The rows are reached from the start of each picture: a scanLine() call a row checks
    // whether the picture is shared every time, which costs more than the copy.
    const qsizetype toStride = picture.bytesPerLine(), fromStride = tile.bytesPerLine();
    uchar *to = picture.bits() + origin.y() * toStride + origin.x() * sizeof(QRgb);
    const uchar *from = tile.constBits();
    for (int row = 0; row < TileSize; ++row, to += toStride, from += fromStride)
        std::memcpy(to, from, TileSize * sizeof(QRgb));
}

const QImage &UnknownTile()
{
    static const QImage tile = MakeUnknownTile();
    return tile;
}

}  // namespace zol
