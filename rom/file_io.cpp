#include "rom/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zol {

namespace {

// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

// The reason in French for a system error, followed by the system's own words for it.
QString ReasonForError(int error, FileError::Action action)
{
    QString reason;
    switch (error) {
    case ENOENT:
        if (action == FileError::Action::Read)
            return QStringLiteral("le fichier n'existe pas");
        reason = QStringLiteral("ouverture impossible");
        break;
    case EACCES:
    case EPERM:
    case EROFS: reason = QStringLiteral("accès refusé"); break;
    case ENOSPC:
    case EDQUOT: reason = QStringLiteral("plus de place sur le disque"); break;
    case EMFILE:
    case ENFILE:
    case ENOMEM: reason = QStringLiteral("ressources du système épuisées"); break;
    default:
        reason = action == FileError::Action::Read ? QStringLiteral("erreur de lecture") : QStringLiteral("erreur d'écriture");
        break;
    }
    return QStringLiteral("%1 (%2)").arg(reason, SystemText(error));
}

// The reason in French for a failure Qt reports, followed by Qt's own words for it.
QString ReasonFor(const QFileDevice &file)
{
    QString reason;
    switch (file.error()) {
    case QFileDevice::PermissionsError: reason = QStringLiteral("accès refusé"); break;
    case QFileDevice::OpenError: reason = QStringLiteral("ouverture impossible"); break;
    case QFileDevice::ReadError: reason = QStringLiteral("erreur de lecture"); break;
    case QFileDevice::WriteError: reason = QStringLiteral("erreur d'écriture"); break;
    case QFileDevice::RenameError: reason = QStringLiteral("le fichier n'a pas pu être remplacé"); break;
    case QFileDevice::ResourceError: reason = QStringLiteral("ressources du système épuisées"); break;
    default: reason = QStringLiteral("erreur inattendue"); break;
    }
    return QStringLiteral("%1 (%2)").arg(reason, file.errorString());
}

FileError ReadError(const QString &path, const QString &reason)
{
    return {FileError::Action::Read, path, reason};
}

FileError WriteError(const QString &path, int error)
{
    return {FileError::Action::Write, path, ReasonForError(error, FileError::Action::Write)};
}

FileError TooLarge(const QString &path, qint64 maxSize)
{
    const QString limit = QLocale(QLocale::French).formattedDataSize(maxSize, 0, QLocale::DataSizeTraditionalFormat);
    return ReadError(path, QStringLiteral("le fichier est trop volumineux (plus de %1)").arg(limit));
}

// Reads until `size` bytes are in or the file ends; the count read, or the system's error.
std::variant<qint64, int> ReadSome(int fd, char *into, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t count = ::read(fd, into + done, size_t(size - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

// Fills `bytes`, sized for the file as it was measured, from the descriptor. The file may
// have changed since: one that shrank gives fewer bytes, one that grew gives more, up to
// `limit`. Returns the system's error, if any.
std::optional<int> ReadMeasuredFile(int fd, QByteArray &bytes, qint64 limit)
{
    auto read = ReadSome(fd, bytes.data(), bytes.size());
    if (const int *error = std::get_if<int>(&read))
        return *error;
    if (std::get<qint64>(read) < bytes.size()) {
        bytes.truncate(std::get<qint64>(read));
        return std::nullopt;
    }
    char more[64 * 1024];
    bool grew = false;
    while (bytes.size() < limit) {
        read = ReadSome(fd, more, std::min<qint64>(sizeof more, limit - bytes.size()));
        if (const int *error = std::get_if<int>(&read))
            return *error;
        if (std::get<qint64>(read) == 0)
            break;
        bytes.append(more, std::get<qint64>(read));
        grew = true;
    }
    if (grew)
        bytes.squeeze();
    return std::nullopt;
}

// Reads at most `limit` bytes from the start of the regular file at path; a file measured
// larger than maxSize, if given, is refused before anything is read.
std::variant<QByteArray, FileError> ReadRegularFile(const QString &path, qint64 limit, std::optional<qint64> maxSize)
{
    // Opening a pipe that has no writer would wait forever without O_NONBLOCK, and the path
    // may name something else by the time it is opened: what was opened is what is checked.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return ReadError(path, ReasonForError(errno, FileError::Action::Read));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return ReadError(path, ReasonForError(errno, FileError::Action::Read));
    if (!S_ISREG(status.st_mode))
        return ReadError(path, NotARegularFileReason());
    if (maxSize && status.st_size > *maxSize)
        return TooLarge(path, *maxSize);
    QByteArray bytes(std::min<qint64>(status.st_size, limit), Qt::Uninitialized);
    if (const auto error = ReadMeasuredFile(file.get(), bytes, limit))
        return ReadError(path, ReasonForError(*error, FileError::Action::Read));
    return bytes;
}

// Writes all the bytes to the descriptor; the system's error when it takes fewer, as on
// a full disk or past a file-size limit.
std::optional<int> WriteAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            return ENOSPC;
        done += count;
    }
    return std::nullopt;
}

// Flushes the folder that holds the file, so that its new entry outlives a crash.
std::optional<int> SyncFolderOf(const QString &path)
{
    const QString file = QFileInfo(path).canonicalFilePath();  // a link's target was replaced
    const QString folder = QFileInfo(file.isEmpty() ? path : file).absolutePath();
    const Descriptor descriptor(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() < 0)
        return errno;
    // Some file systems cannot flush a folder; they have nothing more to make lasting.
    if (::fsync(descriptor.get()) != 0 && errno != EINVAL)
        return errno;
    return std::nullopt;
}

// Gives the new file the permission bits, owner and group of the one it replaces; the new
// file would otherwise be the writer's, with the permissions its umask allows.
std::optional<int> KeepAccess(int fd, const struct stat &replaced)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
        // Only root may give a file away: anyone else's replacement stays theirs, as a file
        // they wrote anew would.
    }
    // After the owner, which may clear the set-id bits.
    if (::fchmod(fd, replaced.st_mode & 07777) != 0)
        return errno;
    return std::nullopt;
}

}  // namespace

QString FileError::message() const
{
    const QString what = action == Action::Read ? QStringLiteral("Impossible de lire le fichier")
                                                : QStringLiteral("Impossible d'enregistrer le fichier");
    return QStringLiteral("%1 « %2 » : %3.").arg(what, file, reason);
}

std::variant<QByteArray, FileError> ReadFileStart(const QString &path, qint64 maxBytes)
{
    return ReadRegularFile(path, maxBytes, std::nullopt);
}

std::variant<QByteArray, FileError> ReadWholeFile(const QString &path, qint64 maxSize)
{
    // One byte more than allowed tells a file that grew too large while it was read.
    auto result = ReadRegularFile(path, maxSize + 1, maxSize);
    if (auto *bytes = std::get_if<QByteArray>(&result); bytes && bytes->size() > maxSize)
        return TooLarge(path, maxSize);
    return result;
}

std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    struct stat replaced {};
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &replaced) == 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileError{FileError::Action::Write, path, ReasonFor(file)};
    if (const auto error = replacing ? KeepAccess(file.handle(), replaced) : std::nullopt) {
        file.cancelWriting();
        return WriteError(path, *error);
    }
    // Written here rather than through QSaveFile, whose buffered write reports no short
    // write: it would put a cut file in place. Its commit flushes the contents to the disk
    // before the rename but keeps quiet about a flush that fails, so the flush is made here
    // first, where a failure is heard; the commit's own flush then has nothing left to do.
    if (const auto error = WriteAll(file.handle(), bytes)) {
        file.cancelWriting();
        return WriteError(path, *error);
    }
    if (::fdatasync(file.handle()) != 0) {
        const int error = errno;
        file.cancelWriting();
        return WriteError(path, error);
    }
    if (!file.commit())
        return FileError{FileError::Action::Write, path, ReasonFor(file)};
    if (const auto folderError = SyncFolderOf(path))
        return WriteError(path, *folderError);
    return std::nullopt;
}

QString NotARegularFileReason()
{
    return QStringLiteral("ce n'est pas un fichier ordinaire");
}

std::optional<FileIdentity> IdentifyFile(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, S_ISREG(status.st_mode), qint64(status.st_size),
                        qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::optional<FileError> CheckReplaceable(const QString &path, const QString &imagePath)
{
    const auto target = IdentifyFile(path);
    if (!target)
        return std::nullopt;
    const auto refusal = [&](const QString &reason) { return FileError{FileError::Action::Write, path, reason}; };
    if (!target->regular)
        return refusal(NotARegularFileReason());
    if (const auto image = IdentifyFile(imagePath); image && image->isSameFile(*target))
        return refusal(QStringLiteral("c'est le fichier de la Rom ouverte"));
    return std::nullopt;
}

}  // namespace zol
