#pragma once

#include "rom/layout.h"

#include <QByteArray>
#include <QString>
#include <span>

namespace zol {

// A cartridge image held in memory, read and written at absolute byte offsets.
class RomImage {
public:
    RomImage(QString path, QByteArray bytes, Version version);

    const QString &path() const { return path_; }
    const QByteArray &bytes() const { return bytes_; }
    Version version() const { return version_; }

    // Copies the bytes at offset into out; returns how many the image had (fewer past its end).
    qsizetype read(qint64 offset, std::span<quint8> out) const;
    // Writes data at offset; false, writing nothing, when any byte would fall outside the image.
    [[nodiscard]] bool write(qint64 offset, std::span<const quint8> data);

private:
    QString path_;
    QByteArray bytes_;
    Version version_;
};

}  // namespace zol
