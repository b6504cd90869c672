#include "shell/picture_import_item.h"

#include "editor/document_picture.h"
#include "editor/picture_file.h"
#include "shell/dialogs.h"
#include "shell/picture_import_dialog.h"
#include "shell/tile_source_menu.h"
#include "wording/file_errors.h"

#include <QAction>
#include <QMenu>

using namespace zol;

PictureImportItem::PictureImportItem(QMenu *file, QAction *after, Document &document, Dialogs &dialogs,
                                     const TileSourceMenu &tileSource, const TileSet &tilesetBmp, QWidget *window)
    : QObject(file), document_(document), dialogs_(dialogs), tileSource_(tileSource), tilesetBmp_(tilesetBmp),
      window_(window), item_(new QAction(file))
{
    item_->setObjectName(QStringLiteral("PictureImport1"));
    file->insertAction(file->actions().value(file->actions().indexOf(after) + 1), item_);
    retranslate();
    connect(item_, &QAction::triggered, this, &PictureImportItem::import);
    connect(&document_, &Document::regionLoaded, this, &PictureImportItem::update);
    connect(&document_, &Document::reloaded, this, &PictureImportItem::update);
    update();
}

void PictureImportItem::retranslate()
{
    item_->setText(tr("Importer une &image de la carte…"));
}

void PictureImportItem::update()
{
    item_->setEnabled(document_.hasImage() && !document_.isReadOnly() && document_.region().has_value());
}

void PictureImportItem::import()
{
    update();
    if (!item_->isEnabled())
        return;
    const QString path = dialogs_.choosePictureToImport(window_);
    if (path.isEmpty())
        return;
    const auto picture = ReadPicture(path);
    if (const auto *error = std::get_if<FileError>(&picture)) {
        dialogs_.showError(window_, FileErrorText(*error));
        return;
    }
    const bool imageTiles = tileSource_.imageTilesShown();
    const auto tiles = imageTiles ? DocumentImageTiles(document_, tileSource_.colourSet())
                                  : std::optional(DocumentTilesetTiles(document_, tilesetBmp_));
    if (!tiles)
        return;
    PictureImportDialog dialog(document_, std::get<QImage>(picture), *tiles, tileSource_.active(),
                               tileSource_.colourSet(), window_);
    dialogs_.runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    const auto changed = document_.importPicture(dialog.import());
    if (const auto *error = std::get_if<FileError>(&changed)) {
        dialogs_.showError(window_, FileErrorText(*error));
        return;
    }
    emit status([cells = std::get<int>(changed)] { return tr("Image de la carte importée, cases changées : %1").arg(cells); });
}
