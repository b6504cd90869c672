#pragma once

#include "editor/tileset.h"

#include <QObject>
#include <optional>

class QAction;
class QByteArray;
class QMenu;

// The "Affichage" items that choose the tiles the map, the palette and the current tile are
// drawn with: "tileset.bmp"'s, or the open image's own in its colours (for Cristal, the
// girl's if asked). The choices are remembered across runs; an image that cannot give its
// tiles leaves its item disabled, with the reason as its tooltip.
class TileSourceMenu : public QObject {
    Q_OBJECT
public:
    TileSourceMenu(QMenu *menu, const zol::TileSet &tilesetBmp);

    // Reads the open image's tiles, in both colour sets when it has two.
    void readImage(const QByteArray &image);
    // The tiles to draw with now.
    const zol::TileSet &active() const;

signals:
    // The user chose other tiles or colours: the views draw again with active().
    void changed();

private:
    void TilesetItemClick();
    void ImageItemClick();
    void GirlItemClick(bool checked);
    void ShowChoice();

    const zol::TileSet &tilesetBmp_;
    std::optional<zol::TileSet> imageTiles_;
    std::optional<zol::TileSet> girlTiles_;
    QAction *tilesetItem_;
    QAction *imageItem_;
    QAction *girlItem_;
};
