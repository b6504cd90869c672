#pragma once

#include "editor/document.h"
#include "editor/image_tiles.h"
#include "editor/tileset.h"

#include <QObject>
#include <vector>

class QAction;
class QMenu;

// The "Affichage" items that choose the tiles the map, the palette and the current tile are
// drawn with: "tileset.bmp"'s, or the open image's own in its colours (for Cristal, the
// girl's if asked; for the three-region hack, the palette 0 of the player gender chosen in a
// submenu), drawn by their owner from the document's graphics. The choices are remembered across runs; an image that cannot give its
// tiles leaves its item disabled, with the reason as its tooltip. The image's tiles are read
// when first needed: at the open when they are the choice, else when the menu is shown, so
// an open with "tileset.bmp"'s tiles costs no more than before.
class TileSourceMenu : public QObject {
    Q_OBJECT
public:
    TileSourceMenu(QMenu *menu, const zol::TileSet &tilesetBmp, const zol::ImageTilePictures &imageTiles,
                   zol::Document &document);

    // The document opened an image: its tiles are read now if they are the choice.
    void retranslate();
    void imageOpened();
    // The image's tiles were drawn from its graphics: its items say whether they can be chosen.
    void imageTilesDrawn();
    // The tiles to draw with now.
    const zol::TileSet &active() const;
    // Whether the image's own tiles are the ones drawn now, and in which of its colour sets.
    bool imageTilesShown() const;
    int colourSet() const;

signals:
    // The user chose other tiles or colours: the views draw again with active().
    void changed();

private:
    void TilesetItemClick();
    void ImageItemClick();
    void GirlItemClick(bool checked);
    void GenderItemClick(int set);
    void ShowChoice();
    void ShowImageTip();
    // Has the document read the open image's graphics, once per image.
    void ReadImage();

    const zol::TileSet &tilesetBmp_;
    const zol::ImageTilePictures &imageTiles_;
    zol::Document &document_;
    QAction *tilesetItem_;
    QAction *imageItem_;
    QAction *girlItem_;
    // The submenu of the player genders, and its items in the order of the colour sets.
    QMenu *genderMenu_;
    std::vector<QAction *> genderItems_;
    // The remembered choice, read once: settings cost more to read than the rest of an open's
    // choosing of tiles.
    bool imageTilesChosen_;
};
