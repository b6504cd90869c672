#pragma once
// What a file held when the program last read or wrote it, to tell whether another program
// has written it since.

#include "rom/file_io.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zol {

class DiskCopy {
public:
    DiskCopy() = default;
    // The file at path as it stands now, holding `bytes`.
    DiskCopy(const QString &path, const QByteArray &bytes);

    // Whether the file at path holds other bytes now; a file that cannot be read, or no
    // longer exists, has changed. A rewrite may keep the size and, within the file
    // system's clock tick, the time too, so the contents decide.
    bool changedOn(const QString &path, qint64 maxSize) const;

private:
    std::optional<FileIdentity> identity_;
    QByteArray digest_;
};

}  // namespace zol
