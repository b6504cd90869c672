#include "shell/tile_source_menu.h"

#include "editor/image_tiles.h"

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

QAction *CheckableItem(QObject *parent, const char *name, const QString &text)
{
    auto *item = new QAction(text, parent);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(true);
    return item;
}

}  // namespace

TileSourceMenu::TileSourceMenu(QMenu *menu, const TileSet &tilesetBmp, Document &document)
    : QObject(menu),
      tilesetBmp_(tilesetBmp),
      document_(document),
      tilesetItem_(CheckableItem(menu, "TilesetTiles1", QStringLiteral("Tuiles de &tileset.bmp"))),
      imageItem_(CheckableItem(menu, "ImageTiles1", QStringLiteral("Tuiles de l'&image"))),
      girlItem_(CheckableItem(menu, "GirlColours1", QStringLiteral("Couleurs de la &joueuse"))),
      imageTilesChosen_(Remembered(ImageTilesKey))
{
    auto *group = new QActionGroup(this);
    group->addAction(tilesetItem_);
    group->addAction(imageItem_);
    imageItem_->setEnabled(false);
    imageItem_->setToolTip(QStringLiteral("Aucune image n'est ouverte."));
    girlItem_->setVisible(false);
    girlItem_->setChecked(Remembered(GirlColoursKey));
    ShowChoice();

    // These items lead the menu, whatever else it holds or will hold, set apart by a line.
    QAction *first = menu->actions().value(0);
    menu->insertActions(first, {tilesetItem_, imageItem_, girlItem_});
    menu->insertSeparator(first);
    menu->setToolTipsVisible(true);

    connect(menu, &QMenu::aboutToShow, this, &TileSourceMenu::ReadImage);
    connect(&document, &Document::graphicsChanged, this, &TileSourceMenu::DrawImageTiles);
    connect(tilesetItem_, &QAction::triggered, this, &TileSourceMenu::TilesetItemClick);
    connect(imageItem_, &QAction::triggered, this, &TileSourceMenu::ImageItemClick);
    connect(girlItem_, &QAction::triggered, this, &TileSourceMenu::GirlItemClick);
}

void TileSourceMenu::imageOpened()
{
    hasImageTiles_ = hasGirlTiles_ = false;
    imageItem_->setEnabled(false);
    girlItem_->setVisible(false);
    ShowChoice();
    if (imageTilesChosen_)
        ReadImage();
}

void TileSourceMenu::ReadImage()
{
    document_.graphics();
}

void TileSourceMenu::DrawImageTiles()
{
    const auto *graphics = document_.graphics();
    const auto *read = graphics ? std::get_if<MapGraphics>(graphics) : nullptr;
    const auto drawn = read ? zol::DrawImageTiles(*read, 0) : std::variant<ImageTiles, QString>(QString());
    hasImageTiles_ = hasGirlTiles_ = false;
    if (const auto *tiles = std::get_if<ImageTiles>(&drawn)) {
        imageTiles_ = TileSet(tiles->tiles);
        hasImageTiles_ = true;
        if (tiles->hasGirlColours)
            if (const auto girl = zol::DrawImageTiles(*read, 1); const auto *girlTiles = std::get_if<ImageTiles>(&girl)) {
                girlTiles_ = TileSet(girlTiles->tiles);
                hasGirlTiles_ = true;
            }
        imageItem_->setToolTip({});
    } else if (graphics) {
        const QString reason = read ? std::get<QString>(drawn) : std::get<QString>(*graphics);
        imageItem_->setToolTip(QStringLiteral("Impossible de dessiner les tiles de l'image : %1.").arg(reason));
    }
    imageItem_->setEnabled(hasImageTiles_);
    girlItem_->setVisible(hasGirlTiles_);
    ShowChoice();
}

const TileSet &TileSourceMenu::active() const
{
    if (!imageItem_->isChecked())
        return tilesetBmp_;
    return girlItem_->isChecked() && hasGirlTiles_ ? girlTiles_ : imageTiles_;
}

// The image's tiles are shown chosen only while there are some; the remembered choice
// stays for the next image that has them.
void TileSourceMenu::ShowChoice()
{
    const bool image = hasImageTiles_ && imageTilesChosen_;
    (image ? imageItem_ : tilesetItem_)->setChecked(true);
}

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

void TileSourceMenu::GirlItemClick(bool checked)
{
    Remember(GirlColoursKey, checked);
    emit changed();
}
