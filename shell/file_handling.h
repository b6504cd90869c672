#pragma once

#include "editor/document.h"
#include "shell/file_drop.h"

#include <QObject>
#include <functional>
#include <optional>

class Dialogs;
class FileWatch;
class QAction;
class QMimeData;
class QWidget;

// The window's dealings with the image's file: opening it, saving it or a copy, exporting a
// patch, reading it again when another program wrote it, asking before unsaved changes are
// lost, and the files dropped on the window. What the window shows of an image opened or read
// again is the window's own.
class FileHandling : public QObject {
    Q_OBJECT
public:
    // `open` is "Ouvrir", enabled while no image can be edited yet; `mapImport` "Importer une
    // Worldmap", enabled while a dropped Worldmap can be taken.
    FileHandling(zol::Document &document, Dialogs &dialogs, QWidget *window, const QAction *open,
                 const QAction *mapImport);

    // "Ouvrir": the image chosen, as openImage() opens it; "Ouvrir un désassemblage…" the folder.
    void chooseImage();
    void chooseSources();
    // The one way in for an image or a disassembly's folder, chosen, dropped or given at the
    // start. One that could not be saved back opens read-only, to be viewed and exported.
    // True once it is open.
    bool openImage(const QString &path, zol::OpenMode mode = zol::OpenMode::Edit);
    // Watches the open image's file, or the sources' files, for writes by another program.
    void watchImage();
    // Saves the image, asking first when another program wrote its file; false when the
    // user cancels or the save fails.
    bool save();
    // The copy holds what a save would write; the image, its file and its history stay as they are.
    void saveCopy();
    void exportPatch();
    // Asks before unsaved changes are lost; false when the user cancels or the save fails.
    bool askToSaveChanges();

    // The file a drag carries, when the window can take it now.
    std::optional<DroppedFile> usableDrop(const QMimeData *data) const;
    void dropped(const DroppedFile &file);

signals:
    // An image was opened: the window shows it.
    void opened();
    // A Worldmap was dropped on a loaded map.
    void worldmapDropped(const QString &path);
    // A text for a panel of the status bar, made again when the language changes.
    void status(int panel, const std::function<QString()> &text);

private:
    // Another program wrote the image's file: with nothing unsaved it is read again; unsaved
    // changes wait for the save, which asks what to do.
    void changedOnDisk();
    // Reads the image's file again, saying why when it cannot; false then.
    bool reload();

    zol::Document &document_;
    Dialogs &dialogs_;
    QWidget *window_;
    const QAction *open_;
    const QAction *mapImport_;
    FileWatch *watch_;
    // The file changed on disk while there were unsaved changes: it is read again if an undo
    // leaves nothing unsaved.
    bool diskChangeWaiting_ = false;
};
