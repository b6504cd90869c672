#include "shell/file_watch.h"

#include <QFileInfo>

namespace {

// Long enough for a build's or a patch's writes to end, short enough to go unnoticed.
constexpr int SettleMs = 150;

}  // namespace

FileWatch::FileWatch(QObject *parent) : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    connect(&settle_, &QTimer::timeout, this, &FileWatch::changed);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::FileChanged);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::FolderChanged);
}

void FileWatch::watch(const QStringList &paths)
{
    if (const QStringList old = watcher_.files() + watcher_.directories(); !old.isEmpty())
        watcher_.removePaths(old);
    watched_.clear();
    // The files there are watched at once, which costs less than one by one; a path without
    // a file has its folder watched.
    QStringList files;
    for (const QString &path : paths) {
        std::optional<zol::FileIdentity> &watched = watched_[path];
        watched = zol::IdentifyFile(path);
        if (watched)
            files.append(path);
        else
            rewatch(path);
    }
    if (!files.isEmpty())
        watcher_.addPaths(files);
}

// A file put in the path's place is told by the watch of the file it replaces. Only a path
// left without a file needs its folder watched, to tell when a file is put back: to watch a
// folder, the system walks every name it keeps for it, removed files' too, which takes
// milliseconds in a busy folder.
void FileWatch::rewatch(const QString &path)
{
    watcher_.removePath(path);
    std::optional<zol::FileIdentity> &watched = watched_[path];
    watched = zol::IdentifyFile(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!watched && !watcher_.directories().contains(folder)) {
        watcher_.addPath(folder);
        // A file put back before the folder was watched told nothing.
        watched = zol::IdentifyFile(path);
    }
    if (watched)
        watcher_.addPath(path);
}

void FileWatch::FileChanged(const QString &path)
{
    rewatch(path);
    settle_.start();
}

// Other files of the folder change too; only another file at a watched path counts.
void FileWatch::FolderChanged(const QString &folder)
{
    // One report may tell of several files put back at once.
    QStringList changed;
    for (auto it = watched_.cbegin(); it != watched_.cend(); ++it) {
        if (QFileInfo(it.key()).absolutePath() != folder)
            continue;
        const auto now = zol::IdentifyFile(it.key());
        if (now.has_value() != it->has_value() || (now && !now->isSameFile(**it)))
            changed.append(it.key());
    }
    for (const QString &path : changed)
        rewatch(path);
    if (!changed.isEmpty())
        settle_.start();
}
