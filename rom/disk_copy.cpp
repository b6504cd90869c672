#include "rom/disk_copy.h"

#include <QHash>
#include <chrono>

namespace zol {

namespace {

constexpr qint64 Second = 1'000'000'000;  // nanoseconds

// The coarsest step the file system may have rounded the time to, as the time itself shows:
// a time of whole seconds may come from FAT's 2 s clock, and otherwise the largest power of
// ten that divides its nanoseconds (10 ms on exFAT, 100 ns on NTFS, 1 ns on most others).
qint64 TimeStepOf(qint64 modified)
{
    const qint64 withinSecond = (modified % Second + Second) % Second;
    if (withinSecond == 0)
        return 2 * Second;
    qint64 step = 1;
    while (withinSecond % (step * 10) == 0)
        step *= 10;
    return step;
}

// How long after a file's recorded time another write could still leave the same time: the
// file system's step, and the tick of the clock the system takes file times from. As git's
// racy-clean rule has it, only a file recorded longer than that after its time is told by it.
qint64 RacyWindowOf(qint64 modified)
{
    return TimeStepOf(modified) + FileClockTick();
}

// Not a guard against anyone's intent, only against another program's write: a fast hash will do.
size_t DigestOf(const QByteArray &bytes)
{
    return qHash(bytes, 0x5A4F4C);
}

qint64 NowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

DiskCopy::DiskCopy(const QString &path, const QByteArray &bytes) : DiskCopy(IdentifyFile(path), bytes) {}

DiskCopy::DiskCopy(std::optional<FileIdentity> identity, const QByteArray &bytes)
    : identity_(std::move(identity)), held_(bytes),
      timeTells_(identity_ && NowNanoseconds() - identity_->modified > RacyWindowOf(identity_->modified))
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
