#include "rom/disk_copy.h"

#include <QDateTime>
#include <QHash>

namespace zol {

namespace {

// Far more than any file system's clock tick: a file's time older than this when it is
// recorded tells every later write.
constexpr qint64 ClockTickMargin = 2'000'000'000;  // nanoseconds

// Not a guard against anyone's intent, only against another program's write: a fast hash will do.
size_t DigestOf(const QByteArray &bytes)
{
    return qHash(bytes, 0x5A4F4C);
}

qint64 NowNanoseconds()
{
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

}  // namespace

DiskCopy::DiskCopy(const QString &path, const QByteArray &bytes)
    : identity_(IdentifyFile(path)), held_(bytes),
      timeTells_(identity_ && NowNanoseconds() - identity_->modified > ClockTickMargin)
{
}

bool DiskCopy::changedOn(const QString &path, qint64 maxSize) const
{
    const auto identity = IdentifyFile(path);
    if (!identity || !identity_ || identity->size != identity_->size)
        return true;
    if (*identity == *identity_ && timeTells_)
        return false;
    const auto read = ReadWholeFile(path, maxSize);
    const auto *bytes = std::get_if<QByteArray>(&read);
    if (!bytes)
        return true;
    settle();
    return DigestOf(*bytes) != digest_;
}

void DiskCopy::settle() const
{
    if (!held_)
        return;
    digest_ = DigestOf(*held_);
    held_.reset();
}

}  // namespace zol
