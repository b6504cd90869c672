#include "shell/file_drop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

std::optional<DroppedFile> DroppedFileIn(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return std::nullopt;
    const QString path = data->urls().constFirst().toLocalFile();
    if (QFileInfo(path).isDir())
        return DroppedFile{DroppedFile::Kind::Sources, path};
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("gb") || suffix == QLatin1String("gbc"))
        return DroppedFile{DroppedFile::Kind::Rom, path};
    if (suffix == QLatin1String("map"))
        return DroppedFile{DroppedFile::Kind::Worldmap, path};
    return std::nullopt;
}
