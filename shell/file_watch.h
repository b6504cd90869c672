#pragma once

#include "rom/file_io.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <optional>

// Tells when another program writes the open image's file, in place or by putting a new
// file in its place (the old one's watch then stays on a file no one sees any more), or
// removes it and later puts one back. A burst of writes, as a build or a patch makes, is
// told once, when it settles.
class FileWatch : public QObject {
    Q_OBJECT
public:
    explicit FileWatch(QObject *parent);
    void watch(const QString &path);

signals:
    void changed();

private:
    // Watches the file the path names now.
    void rewatch();
    void FileChanged();
    void FolderChanged();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString path_;
    // The file watched; nothing while the path names none.
    std::optional<zol::FileIdentity> watched_;
};
