#include "shell/dialogs.h"

#include <QColorDialog>
#include "editor/status_text.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The filters show only their names, as "Worldmap (.map)", not their patterns. The raw
// ".map" comes first, as the default; a ".bin" is written as a disassembly's tilemap.
QStringList MapFilters()
{
    // The order matters beyond the default: chooseMapToExport() takes entry 1 to be the ".bin"
    // filter.
    return {QtDialogs::tr("Worldmap (.map) (*.map)"), QtDialogs::tr("Tilemap de désassemblage (*.bin)")};
}

// Common settings of the program's file dialogs: resizable, detailed view, and no
// test that a typed name exists (opening such a name reports the error instead).
void Prepare(QFileDialog &dialog, QFileDialog::AcceptMode mode)
{
    dialog.setAcceptMode(mode);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
}

QString RomFilter()
{
    return QtDialogs::tr("Roms Game Boy Color (*.gb *.gbc)");
}

QString Chosen(QFileDialog &dialog, QString &lastDirectory)
{
    // A cancelled dialog leaves lastDirectory as it was, so the next one opens in the same folder
    // as before.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    lastDirectory = QFileInfo(path).absolutePath();
    return path;
}

}  // namespace

QString QtDialogs::chooseRomToOpen(QWidget *parent)
{
    QFileDialog dialog(parent, QtDialogs::tr("Ouvrir une Rom Pokémon GBC..."), lastDirectory_, RomFilter());
    Prepare(dialog, QFileDialog::AcceptOpen);
    return Chosen(dialog, lastDirectory_);
}

QString QtDialogs::chooseSourcesToOpen(QWidget *parent)
{
    QFileDialog dialog(parent, QtDialogs::tr("Ouvrir un désassemblage"), lastDirectory_);
    Prepare(dialog, QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return Chosen(dialog, lastDirectory_);
}

QString QtDialogs::chooseMapToImport(QWidget *parent)
{
    QFileDialog dialog(parent, QtDialogs::tr("Importer Worldmap"), lastDirectory_);
    dialog.setNameFilters(MapFilters());
    Prepare(dialog, QFileDialog::AcceptOpen);
    return Chosen(dialog, lastDirectory_);
}

QString QtDialogs::chooseMapToExport(QWidget *parent)
{
    QFileDialog dialog(parent, QtDialogs::tr("Exporter Worldmap vers..."), lastDirectory_);
    dialog.setNameFilters(MapFilters());
    Prepare(dialog, QFileDialog::AcceptSave);
    // Needed as a starting value, because filterSelected comes only when the user picks a filter.
    dialog.setDefaultSuffix(QStringLiteral("map"));
    // A name typed without its extension takes the chosen filter's. The filter comes as shown,
    // without its pattern.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        // The full filter text is compared by its beginning: "Tilemap de désassemblage" begins
        // entry 1 and gives "bin", while "Worldmap (.map)" does not and gives "map".
        dialog.setDefaultSuffix(MapFilters()[1].startsWith(filter) ? QStringLiteral("bin") : QStringLiteral("map"));
    });
    // An existing file's path is returned without a question from the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return Chosen(dialog, lastDirectory_);
}

QString QtDialogs::chooseCopyToSave(QWidget *parent)
{
    QFileDialog dialog(parent, QtDialogs::tr("Enregistrer une copie sous..."), lastDirectory_, RomFilter());
    Prepare(dialog, QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("gbc"));
    return Chosen(dialog, lastDirectory_);
}

QString QtDialogs::choosePatchOriginal(QWidget *parent, const QString &suggested)
{
    QFileDialog dialog(parent, QtDialogs::tr("Exporter un patch : l'image d'origine..."), QString(), RomFilter());
    Prepare(dialog, QFileDialog::AcceptOpen);
    dialog.selectFile(suggested);
    return Chosen(dialog, lastDirectory_);
}

QString QtDialogs::choosePatchToExport(QWidget *parent, const QString &suggested)
{
    QFileDialog dialog(parent, QtDialogs::tr("Exporter un patch vers..."), QString(),
                       QtDialogs::tr("Patchs BPS (*.bps)"));
    Prepare(dialog, QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("bps"));
    dialog.selectFile(suggested);
    return Chosen(dialog, lastDirectory_);
}

QString QtDialogs::choosePictureToImport(QWidget *parent)
{
    QFileDialog dialog(parent, QtDialogs::tr("Importer une image de la carte"), lastDirectory_);
    dialog.setNameFilters({QtDialogs::tr("Images PNG ou BMP (*.png *.bmp)")});
    Prepare(dialog, QFileDialog::AcceptOpen);
    return Chosen(dialog, lastDirectory_);
}

Dialogs::SaveAnswer QtDialogs::askSaveChanges(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QtDialogs::tr("Confirmation"), QtDialogs::tr("Sauvegarder les changements ?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the window's close button count as Cancel, not as No, so dismissing the question
    // does not discard changes.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return SaveAnswer::Yes;
    case QMessageBox::No: return SaveAnswer::No;
    default: return SaveAnswer::Cancel;
    }
}

Dialogs::DiskAnswer QtDialogs::askFileChangedOnDisk(QWidget *parent, bool reloadDropsEdits)
{
    QMessageBox box(QMessageBox::Warning, QtDialogs::tr("Confirmation"),
                    QtDialogs::tr("Le fichier a changé sur le disque depuis son ouverture."), QMessageBox::NoButton, parent);
    QAbstractButton *replace = box.addButton(QtDialogs::tr("Remplacer"), QMessageBox::AcceptRole);
    QAbstractButton *reload = box.addButton(QtDialogs::tr("Recharger"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QtDialogs::tr("Annuler"), QMessageBox::RejectRole);
    // Cancel is both the default and the escape button: neither Enter nor Escape on the freshly
    // opened box replaces or reloads anything.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // The buttons are custom ones, for which exec() returns an opaque value, so the clicked button
    // itself is compared.
    if (box.clickedButton() == replace)
        return DiskAnswer::Replace;
    if (box.clickedButton() != reload)
        return DiskAnswer::Cancel;
    // Asked only when there are edits to lose. No is the default, and any answer but Yes ends as
    // Cancel, leaving both the file and the edits alone.
    if (reloadDropsEdits &&
        QMessageBox::question(parent, QtDialogs::tr("Confirmation"),
                              QtDialogs::tr("Recharger le fichier abandonne les changements non sauvegardés. Recharger ?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return DiskAnswer::Cancel;
    return DiskAnswer::Reload;
}

void QtDialogs::warnInvalidRom(QWidget *parent, const QString &detail)
{
    QString text = QtDialogs::tr("Rom non valide. La Rom ne peut pas être chargée.");
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    QMessageBox::warning(parent, QtDialogs::tr("Avertissement"), text);
}

void QtDialogs::showError(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QtDialogs::tr("Erreur"), message);
}

void QtDialogs::runModal(QDialog &dialog)
{
    dialog.exec();
}

std::optional<QColor> QtDialogs::chooseColour(QWidget *parent, const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent, QtDialogs::tr("Couleur"));
    // QColorDialog::getColor() reports a cancel as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<int> QtDialogs::chooseTileToReplace(QWidget *parent, int suggested)
{
    QStringList tiles;
    // Stops at 0xFE, giving 255 entries. Row numbers equal tile numbers, so a suggested tile of
    // 0x1A selects row 26.
    for (int tile = 0; tile < 0xFF; ++tile)
        tiles.append(zol::HexText(tile, 2));
    bool chosen = false;
    const QString tile = QInputDialog::getItem(parent, QtDialogs::tr("Remplacer la tile"),
                                               QtDialogs::tr("Tile à remplacer par la tile courante :"), tiles,
                                               suggested, false, &chosen);
    // The list is not editable, so the returned text is one of its entries and its position is the
    // tile number.
    return chosen ? std::optional(int(tiles.indexOf(tile))) : std::nullopt;
}
