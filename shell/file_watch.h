#pragma once

#include "rom/file_io.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QStringList>
#include <QObject>
#include <QTimer>
#include <optional>

// Tells when another program writes one of the open document's files (the image's, or the
// sources' of a disassembly), in place or by putting a new file in its place (the old one's
// watch then stays on a file no one sees any more), or removes it and later puts one back. A
// burst of writes, as a build, a patch or a checkout makes, is told once, when it settles.
class FileWatch : public QObject {
    Q_OBJECT
public:
    explicit FileWatch(QObject *parent);
    void watch(const QStringList &paths);

signals:
    void changed();

private:
    // Watches the file the path names now.
    void rewatch(const QString &path);
    void FileChanged(const QString &path);
    void FolderChanged(const QString &folder);

    QFileSystemWatcher watcher_;
    QTimer settle_;
    // Each path's file watched; nothing while the path names none.
    QHash<QString, std::optional<zol::FileIdentity>> watched_;
};
