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
const QString GenderColoursKey = QStringLiteral("view/genderColours");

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
      genderMenu_(new QMenu(menu)),
      imageTilesChosen_(Remembered(ImageTilesKey))
{
    genderMenu_->setObjectName(QStringLiteral("GenderColours1"));
    auto *genders = new QActionGroup(this);
    for (int set = 0; set < MaxColourSets; ++set) {
        QAction *item = CheckableItem(genderMenu_, QStringLiteral("GenderColours%1").arg(set).toLatin1().constData());
        genders->addAction(item);
        genderMenu_->addAction(item);
        genderItems_.push_back(item);
        connect(item, &QAction::triggered, this, [this, set] { GenderItemClick(set); });
    }
    const int remembered = QSettings().value(GenderColoursKey, 0).toInt();
    genderItems_[size_t(remembered >= 0 && remembered < MaxColourSets ? remembered : 0)]->setChecked(true);
    auto *group = new QActionGroup(this);
    group->addAction(tilesetItem_);
    group->addAction(imageItem_);
    imageItem_->setEnabled(false);
    girlItem_->setVisible(false);
    genderMenu_->menuAction()->setVisible(false);
    retranslate();
    girlItem_->setChecked(Remembered(GirlColoursKey));
    ShowChoice();

    // These items lead the menu, whatever else it holds or will hold, set apart by a line.
    QAction *first = menu->actions().value(0);
    menu->insertActions(first, {tilesetItem_, imageItem_, girlItem_, genderMenu_->menuAction()});
    menu->insertSeparator(first);
    menu->setToolTipsVisible(true);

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
    genderMenu_->setTitle(tr("Couleurs du &personnage"));
    const QString genders[] = {tr("&Joueur"), tr("Joueu&se"), tr("&Non binaire"), tr("&Bêta")};
    for (int set = 0; set < MaxColourSets; ++set)
        genderItems_[size_t(set)]->setText(genders[set]);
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
    genderMenu_->menuAction()->setVisible(false);
    ShowChoice();
    if (imageTilesChosen_)
        ReadImage();
}

void TileSourceMenu::ReadImage()
{
    document_.readGraphics();
}

void TileSourceMenu::imageTilesDrawn()
{
    const bool drawn = imageTiles_.count() > 0;
    ShowImageTip();
    imageItem_->setEnabled(drawn);
    girlItem_->setVisible(imageTiles_.count() == 2);
    genderMenu_->menuAction()->setVisible(imageTiles_.count() > 2);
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
    if (imageTiles_.count() > 2)
        for (int set = 0; set < imageTiles_.count(); ++set)
            if (genderItems_[size_t(set)]->isChecked())
                return set;
    return girlItem_->isChecked() && imageTiles_.count() == 2 ? 1 : 0;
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

void TileSourceMenu::GenderItemClick(int set)
{
    QSettings().setValue(GenderColoursKey, set);
    emit changed();
}
