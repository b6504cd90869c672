/*
 * Picks a picture format from a file name and writes a picture in it, encoding in memory first so
 * that a failed encoding never reaches the file.
 */
#include "editor/picture_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace zol {

namespace {

const QList<QByteArray> PictureFormats = {"png", "bmp", "jpg", "jpeg"};

}  // namespace

std::optional<QByteArray> PictureFormatFor(const QString &path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    // Both tests are needed: the list limits what is offered, and Qt's writers depend on the image
    // plugins present at run time.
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
    // Returning here leaves the target untouched, as only the atomic write below opens it.
    if (!writer.write(picture))
        return FileError{FileError::Action::Write, path, FileProblem::PictureNotEncoded, QString::fromLatin1(format.toUpper())};
    return WriteFileAtomically(path, bytes);
}

}  // namespace zol
