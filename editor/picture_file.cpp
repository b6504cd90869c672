#include "editor/picture_file.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

// The context of the reasons a picture cannot be written.
class PictureFileText {
    Q_DECLARE_TR_FUNCTIONS(PictureFileText)
};

namespace zol {

namespace {

const QList<QByteArray> PictureFormats = {"png", "bmp", "jpg", "jpeg"};

}  // namespace

std::optional<QByteArray> PictureFormatFor(const QString &path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (!PictureFormats.contains(suffix) || !QImageWriter::supportedImageFormats().contains(suffix))
        return std::nullopt;
    return suffix;
}

std::optional<FileError> WritePicture(const QString &path, const QImage &picture, const QByteArray &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture))
        return FileError{FileError::Action::Write, path,
                         PictureFileText::tr("l'image %1 n'a pas pu être encodée").arg(QString::fromLatin1(format.toUpper()))};
    return WriteFileAtomically(path, bytes);
}

}  // namespace zol
