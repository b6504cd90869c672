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
    // The file as it stood when `bytes` were read from it.
    DiskCopy(std::optional<FileIdentity> identity, const QByteArray &bytes);

    // Whether the file at path holds other bytes now; a file that cannot be read, or no
    // longer exists, has changed. A file that kept its identity and time has not, unless it
    // had been written so shortly before it was recorded that a later write could have kept
    // its time (a tick of the system's clock, or FAT's 2 s); otherwise the contents decide,
    // so a rewrite with the same bytes is no change.
    bool changedOn(const QString &path, qint64 maxSize) const;
    // Digests the bytes now, rather than at the first comparison, and lets them go: called
    // before the image that shares them is first changed, so it need not copy them.
    void settle() const;

private:
    std::optional<FileIdentity> identity_;
    // The bytes recorded, shared with the image until they are digested: digesting a large
    // image at once would hold up the first showing of its map.
    mutable std::optional<QByteArray> held_;
    mutable size_t digest_ = 0;
    // Whether an unchanged identity and time are enough to tell the file was not written.
    bool timeTells_ = false;
};

}  // namespace zol
