#include "rom/disk_copy.h"

#include <QCryptographicHash>

namespace zol {

namespace {

QByteArray DigestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace

DiskCopy::DiskCopy(const QString &path, const QByteArray &bytes) : identity_(IdentifyFile(path)), digest_(DigestOf(bytes))
{
}

bool DiskCopy::changedOn(const QString &path, qint64 maxSize) const
{
    const auto identity = IdentifyFile(path);
    if (!identity || !identity_ || identity->size != identity_->size)
        return true;
    const auto read = ReadWholeFile(path, maxSize);
    const auto *bytes = std::get_if<QByteArray>(&read);
    return !bytes || DigestOf(*bytes) != digest_;
}

}  // namespace zol
