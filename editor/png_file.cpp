/*
 * Encodes a picture as PNG into memory, then hands the finished bytes to the atomic file write, so
 * an encoding failure leaves the target alone.
 */
#include "editor/png_file.h"

#include <QBuffer>

namespace zol {

std::optional<FileError> WritePng(const QString &path, const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return FileError{FileError::Action::Write, path, QStringLiteral("l'image PNG n'a pas pu être encodée")};
    return WriteFileAtomically(path, bytes);
}

}  // namespace zol
