#pragma once

#include "editor/document.h"

#include <QObject>
#include <functional>

class Dialogs;
class QAction;
class QMenu;
class QWidget;
class TileSourceMenu;

// "Fichier → Importer une image de la carte…": reads a picture of the whole map shown, matched
// against the tiles the window draws with, and imports it once its dialog has shown what will
// change; a loaded map of an image that is not read-only is needed.
class PictureImportItem : public QObject {
    Q_OBJECT
public:
    // The item goes right after `after` in the menu.
    PictureImportItem(QMenu *file, QAction *after, zol::Document &document, Dialogs &dialogs,
                      const TileSourceMenu &tileSource, const zol::TileSet &tilesetBmp, QWidget *window);

    void retranslate();

signals:
    // What the import did, for the status bar, in the language in use.
    void status(const std::function<QString()> &text);

private:
    void update();
    void import();

    zol::Document &document_;
    Dialogs &dialogs_;
    const TileSourceMenu &tileSource_;
    const zol::TileSet &tilesetBmp_;
    QWidget *window_;
    QAction *item_;
};
