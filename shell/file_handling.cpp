#include "shell/file_handling.h"

#include "editor/patch_file.h"
#include "editor/status_text.h"
#include "shell/dialogs.h"
#include "shell/file_watch.h"
#include "shell/main_form.h"
#include "shell/main_form_controls.h"
#include "wording/file_errors.h"
#include "wording/sources_reasons.h"
#include "wording/status_texts.h"
#include "wording/table_reasons.h"

#include <QAction>
#include <QFileInfo>

using namespace zol;

FileHandling::FileHandling(Document &document, Dialogs &dialogs, QWidget *window, const QAction *open,
                           const QAction *mapImport)
    : QObject(window), document_(document), dialogs_(dialogs), window_(window), open_(open), mapImport_(mapImport),
      watch_(new FileWatch(this))
{
    connect(watch_, &FileWatch::changed, this, &FileHandling::changedOnDisk);
    // Queued: the document may be amid a change of its history when it tells.
    connect(
        &document_, &Document::modifiedChanged, this,
        [this](bool modified) {
            if (!modified && diskChangeWaiting_)
                changedOnDisk();
        },
        Qt::QueuedConnection);
}

void FileHandling::chooseImage()
{
    const QString path = dialogs_.chooseRomToOpen(window_);
    if (!path.isEmpty())
        openImage(path);
}

void FileHandling::chooseSources()
{
    const QString path = dialogs_.chooseSourcesToOpen(window_);
    if (!path.isEmpty())
        openImage(path);
}

bool FileHandling::openImage(const QString &path, OpenMode mode)
{
    if (QFileInfo(path).isDir()) {
        const auto outcome = document_.openSources(path, mode);
        if (const auto *problem = std::get_if<SourcesProblem>(&outcome)) {
            dialogs_.showError(window_, SourcesProblemText(*problem));
            return false;
        }
        emit opened();
        return true;
    }
    const auto outcome = document_.open(path, mode);
    if (const auto *error = std::get_if<FileError>(&outcome)) {
        dialogs_.showError(window_, FileErrorText(*error));
        return false;
    }
    if (const auto *invalid = std::get_if<InvalidRom>(&outcome)) {
        dialogs_.warnInvalidRom(window_, InvalidRomText(*invalid));
        emit status(GamePanel, [] { return TMainForm::tr("Rom non valide"); });
        return false;
    }
    emit opened();
    return true;
}

void FileHandling::watchImage()
{
    watch_->watch(document_.watchedPaths());
}

bool FileHandling::save()
{
    OutsideWrites outsideWrites = OutsideWrites::Refused;
    if (document_.changedOnDisk()) {
        switch (dialogs_.askFileChangedOnDisk(window_, document_.isModified())) {
        case Dialogs::DiskAnswer::Replace: outsideWrites = OutsideWrites::Replaced; break;
        case Dialogs::DiskAnswer::Reload: return reload();
        case Dialogs::DiskAnswer::Cancel: return false;
        }
    }
    const SaveOutcome outcome = document_.save(outsideWrites);
    if (outcome.failed()) {
        dialogs_.showError(window_, SaveFailureText(outcome));
        return false;
    }
    if (outcome.files)
        emit status(ActionPanel, [saved = *outcome.files] { return SourcesSavedText(saved); });
    else if (outcome.saved)
        emit status(ActionPanel, [saved = *outcome.saved] { return SavedText(saved.mapPos, saved.locPos); });
    return true;
}

void FileHandling::saveCopy()
{
    const QString path = dialogs_.chooseCopyToSave(window_);
    if (path.isEmpty())
        return;
    if (const auto error = document_.saveCopy(path).error) {
        dialogs_.showError(window_, FileErrorText(*error));
        return;
    }
    emit status(ActionPanel, [path] { return CopySavedText(path); });
}

void FileHandling::exportPatch()
{
    const QString image = document_.path();
    const QString original = dialogs_.choosePatchOriginal(window_, image);
    if (original.isEmpty())
        return;
    const QString path = dialogs_.choosePatchToExport(window_, SuggestedPatchPath(image));
    if (path.isEmpty())
        return;
    if (const auto error = ExportImagePatch(document_, original, path)) {
        dialogs_.showError(window_, FileErrorText(*error));
        return;
    }
    emit status(ActionPanel, [path] { return PatchExportedText(path); });
}

void FileHandling::changedOnDisk()
{
    diskChangeWaiting_ = document_.isModified() || document_.isPainting();
    if (!diskChangeWaiting_ && document_.changedOnDisk())
        reload();
}

bool FileHandling::reload()
{
    const auto reloaded = document_.reload();
    if (const auto *error = std::get_if<FileError>(&reloaded)) {
        dialogs_.showError(window_, FileErrorText(*error));
        return false;
    }
    if (const auto *invalid = std::get_if<InvalidRom>(&reloaded)) {
        dialogs_.warnInvalidRom(window_, InvalidRomText(*invalid));
        return false;
    }
    if (const auto *problem = std::get_if<SourcesProblem>(&reloaded)) {
        dialogs_.showError(window_, SourcesProblemText(*problem));
        return false;
    }
    // A tree read again may reach other files.
    watchImage();
    return true;
}

bool FileHandling::askToSaveChanges()
{
    if (!document_.isModified())
        return true;
    switch (dialogs_.askSaveChanges(window_)) {
    case Dialogs::SaveAnswer::Yes: return save();
    case Dialogs::SaveAnswer::No: return true;
    case Dialogs::SaveAnswer::Cancel: return false;
    }
    return false;
}

// An image is taken even once one is open, to say why it cannot be; a Worldmap needs a loaded map.
std::optional<DroppedFile> FileHandling::usableDrop(const QMimeData *data) const
{
    auto file = DroppedFileIn(data);
    if (file && file->kind == DroppedFile::Kind::Worldmap && !mapImport_->isEnabled())
        return std::nullopt;
    return file;
}

void FileHandling::dropped(const DroppedFile &file)
{
    if (file.kind == DroppedFile::Kind::Worldmap)
        emit worldmapDropped(file.path);
    // An image or a folder: one document for each run.
    else if (open_->isEnabled())
        openImage(file.path);
    else if (document_.isSources())
        dialogs_.showError(window_,
                           TMainForm::tr("Un désassemblage est déjà ouvert. Relancez le programme pour en éditer un autre."));
    else
        dialogs_.showError(window_, TMainForm::tr("Une Rom est déjà ouverte. Relancez le programme pour en éditer une autre."));
}
