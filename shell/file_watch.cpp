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

void FileWatch::watch(const QString &path)
{
    path_ = path;
    rewatch();
}

// A file put in the path's place is told by the watch of the file it replaces. Only a path
// left without a file needs its folder watched, to tell when a file is put back: to watch a
// folder, the system walks every name it keeps for it, removed files' too, which takes
// milliseconds in a busy folder.
void FileWatch::rewatch()
{
    watcher_.removePath(path_);
    watched_ = zol::IdentifyFile(path_);
    const QString folder = QFileInfo(path_).absolutePath();
    if (!watched_ && !watcher_.directories().contains(folder)) {
        watcher_.addPath(folder);
        // A file put back before the folder was watched told nothing.
        watched_ = zol::IdentifyFile(path_);
    }
    if (watched_)
        watcher_.addPath(path_);
}

void FileWatch::FileChanged()
{
    rewatch();
    settle_.start();
}

// Other files of the folder change too; only another file at the path counts.
void FileWatch::FolderChanged()
{
    const auto now = zol::IdentifyFile(path_);
    if (now.has_value() == watched_.has_value() && (!now || now->isSameFile(*watched_)))
        return;
    rewatch();
    settle_.start();
}
