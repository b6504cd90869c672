/*
 * Lets the user choose between the tiles of "tileset.bmp" and those of the open image, and tells
 * the views which set to draw with. After an open, ReadImage makes the document read its graphics;
 * once their pictures exist, imageTilesDrawn enables the image's item and checks it if it was
 * chosen. The wish in `imageTilesChosen_` is kept apart from the checked item, which says what is
 * drawn now, so an image without tiles falls back without losing the wish.
 */
#include "shell/tile_source_menu.h"

#include "editor/image_tiles.h"
#include "wording/graphics_reasons.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

using namespace zol;

namespace {

const QString ImageTilesKey = QStringLiteral("view/imageTiles");
const QString GirlColoursKey = QStringLiteral("view/girlColours");

bool Remembered(const QString &key)
{
    return QSettings().value(key, false).toBool();
}

void Remember(const QString &key, bool value)
{
    QSettings().setValue(key, value);
}

QAction *CheckableItem(QObject *parent, const char *name)
{
    auto *item = new QAction(parent);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(true);
    return item;
}

}  // namespace

TileSourceMenu::TileSourceMenu(QMenu *menu, const TileSet &tilesetBmp, const ImageTilePictures &imageTiles,
                               Document &document)
    : QObject(menu),
      tilesetBmp_(tilesetBmp),
      imageTiles_(imageTiles),
      document_(document),
      tilesetItem_(CheckableItem(menu, "TilesetTiles1")),
      imageItem_(CheckableItem(menu, "ImageTiles1")),
      girlItem_(CheckableItem(menu, "GirlColours1")),
      imageTilesChosen_(Remembered(ImageTilesKey))
{
    // The group is exclusive, so checking one source unchecks the other. The girl's colours stay
    // out of it, being a separate yes or no.
    auto *group = new QActionGroup(this);
    group->addAction(tilesetItem_);
    group->addAction(imageItem_);
    imageItem_->setEnabled(false);
    girlItem_->setVisible(false);
    retranslate();
    girlItem_->setChecked(Remembered(GirlColoursKey));
    ShowChoice();

    // These items lead the menu, whatever else it holds or will hold, set apart by a line.
    QAction *first = menu->actions().value(0);
    // In an empty menu `first` is null, and inserting before null appends.
    menu->insertActions(first, {tilesetItem_, imageItem_, girlItem_});
    menu->insertSeparator(first);
    // Menus hide tooltips by default, which would hide the reason for a disabled item.
    menu->setToolTipsVisible(true);

    // The items are connected by `triggered`, which setChecked does not emit: ShowChoice can move
    // the check mark without saving a choice or emitting changed().
    connect(menu, &QMenu::aboutToShow, this, &TileSourceMenu::ReadImage);
    connect(tilesetItem_, &QAction::triggered, this, &TileSourceMenu::TilesetItemClick);
    connect(imageItem_, &QAction::triggered, this, &TileSourceMenu::ImageItemClick);
    connect(girlItem_, &QAction::triggered, this, &TileSourceMenu::GirlItemClick);
}

void TileSourceMenu::retranslate()
{
    tilesetItem_->setText(tr("Tuiles de &tileset.bmp"));
    imageItem_->setText(tr("Tuiles de l'&image"));
    girlItem_->setText(tr("Couleurs de la &joueuse"));
    ShowImageTip();
}

// Why the image's tiles cannot be chosen, while they cannot.
void TileSourceMenu::ShowImageTip()
{
    if (!document_.hasImage())
        imageItem_->setToolTip(tr("Aucune image n'est ouverte."));
    else if (imageTiles_.count() == 0 && imageTiles_.reason())
        imageItem_->setToolTip(tr("Impossible de dessiner les tiles de l'image : %1.")
                                   .arg(zol::GraphicsProblemText(*imageTiles_.reason())));
    else
        imageItem_->setToolTip(QString());
}

void TileSourceMenu::imageOpened()
{
    imageItem_->setEnabled(false);
    girlItem_->setVisible(false);
    ShowChoice();
    if (imageTilesChosen_)
        ReadImage();
}

// Called for its effect, so the result is dropped.
void TileSourceMenu::ReadImage()
{
    document_.graphics();
}

void TileSourceMenu::imageTilesDrawn()
{
    const bool drawn = imageTiles_.count() > 0;
    ShowImageTip();
    imageItem_->setEnabled(drawn);
    // The girl's colours are the second set, so the item is shown only when there are at least
    // two.
    girlItem_->setVisible(imageTiles_.count() > 1);
    ShowChoice();
}

const TileSet &TileSourceMenu::active() const
{
    if (!imageTilesShown())
        return tilesetBmp_;
    return imageTiles_.set(colourSet());
}

bool TileSourceMenu::imageTilesShown() const
{
    return imageItem_->isChecked();
}

int TileSourceMenu::colourSet() const
{
    // The girl's item can stay checked while hidden, so the count is tested as well: an image with
    // a single set gives 0.
    return girlItem_->isChecked() && imageTiles_.count() > 1 ? 1 : 0;
}

// The image's tiles are shown chosen only while there are some; the remembered choice
// stays for the next image that has them.
void TileSourceMenu::ShowChoice()
{
    const bool image = imageTiles_.count() > 0 && imageTilesChosen_;
    (image ? imageItem_ : tilesetItem_)->setChecked(true);
}

// The group has already moved the check mark when this runs, so active() gives the new tiles to
// whoever hears changed().
void TileSourceMenu::TilesetItemClick()
{
    imageTilesChosen_ = false;
    Remember(ImageTilesKey, false);
    emit changed();
}

void TileSourceMenu::ImageItemClick()
{
    imageTilesChosen_ = true;
    Remember(ImageTilesKey, true);
    emit changed();
}

// No field is needed for this choice, as colourSet reads the item's own check mark.
void TileSourceMenu::GirlItemClick(bool checked)
{
    Remember(GirlColoursKey, checked);
    emit changed();
}
