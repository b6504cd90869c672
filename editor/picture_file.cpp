#include "editor/picture_file.h"

#include "editor/bmp_check.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace zol {

namespace {

const QList<QByteArray> PictureFormats = {"png", "bmp", "jpg", "jpeg"};
// Far more than a picture of the map needs, even enlarged many times.
constexpr qint64 MaxPictureFileSize = 64 * 1024 * 1024;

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

std::variant<QImage, FileError> ReadPicture(const QString &path)
{
    auto read = ReadWholeFile(path, MaxPictureFileSize);
    if (const auto *error = std::get_if<FileError>(&read))
        return *error;
    const QByteArray &bytes = std::get<QByteArray>(read);
    QImage picture;
    if (picture.loadFromData(bytes, "PNG") || (HoldsAllPixels(bytes) && picture.loadFromData(bytes, "BMP")))
        return picture;
    return FileError{FileError::Action::Read, path, FileProblem::NotPicture};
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
