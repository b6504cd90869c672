#pragma once
// The modal dialogs the main window opens, behind one interface so tests can answer them.

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

class Dialogs {
public:
    enum class SaveAnswer { Yes, No, Cancel };
    enum class DiskAnswer { Replace, Reload, Cancel };

    virtual ~Dialogs() = default;

    // Each file choice returns the chosen path, or an empty string when the user cancels.
    virtual QString chooseRomToOpen(QWidget *parent) = 0;
    // A disassembly's folder, for "Ouvrir un désassemblage…".
    virtual QString chooseSourcesToOpen(QWidget *parent) = 0;
    virtual QString chooseMapToImport(QWidget *parent) = 0;
    virtual QString chooseMapToExport(QWidget *parent) = 0;
    virtual QString chooseCopyToSave(QWidget *parent) = 0;
    // The original image a patch starts from, `suggested` chosen first; then the patch's file,
    // named `suggested` first.
    virtual QString choosePatchOriginal(QWidget *parent, const QString &suggested) = 0;
    virtual QString choosePatchToExport(QWidget *parent, const QString &suggested) = 0;
    // A PNG or BMP picture of the whole map, for "Importer une image de la carte…".
    virtual QString choosePictureToImport(QWidget *parent) = 0;

    virtual SaveAnswer askSaveChanges(QWidget *parent) = 0;
    // Another program wrote the image's file since it was read or saved: write ours over it,
    // read it again, or save nothing. Reading it again when that drops unsaved changes
    // (reloadDropsEdits) is confirmed a second time.
    virtual DiskAnswer askFileChangedOnDisk(QWidget *parent, bool reloadDropsEdits) = 0;
    // detail: which table of the image was not found, on a line of its own; empty when none.
    virtual void warnInvalidRom(QWidget *parent, const QString &detail) = 0;
    virtual void showError(QWidget *parent, const QString &message) = 0;
    // The tile whose cells "Remplacer la tile" changes, `suggested` offered first; nothing
    // when the user cancels.
    virtual std::optional<int> chooseTileToReplace(QWidget *parent, int suggested) = 0;
    // Shows a window of the program's own until the user closes it.
    virtual void runModal(QDialog &dialog) = 0;
    // The desktop's colour dialog, starting from `initial`; nothing when the user cancels.
    virtual std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) = 0;
};

// The real dialogs of the platform.
class QtDialogs : public Dialogs {
    Q_DECLARE_TR_FUNCTIONS(QtDialogs)
public:
    QString chooseRomToOpen(QWidget *parent) override;
    QString chooseSourcesToOpen(QWidget *parent) override;
    QString chooseMapToImport(QWidget *parent) override;
    QString chooseMapToExport(QWidget *parent) override;
    QString chooseCopyToSave(QWidget *parent) override;
    QString choosePatchOriginal(QWidget *parent, const QString &suggested) override;
    QString choosePatchToExport(QWidget *parent, const QString &suggested) override;
    QString choosePictureToImport(QWidget *parent) override;
    SaveAnswer askSaveChanges(QWidget *parent) override;
    DiskAnswer askFileChangedOnDisk(QWidget *parent, bool reloadDropsEdits) override;
    void warnInvalidRom(QWidget *parent, const QString &detail) override;
    void showError(QWidget *parent, const QString &message) override;
    std::optional<int> chooseTileToReplace(QWidget *parent, int suggested) override;
    void runModal(QDialog &dialog) override;
    std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) override;

private:
    QString lastDirectory_;
};
