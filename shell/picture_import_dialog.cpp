#include "shell/picture_import_dialog.h"

#include "editor/document_picture.h"
#include "editor/town_map.h"
#include "wording/picture_reasons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

using namespace zol;

namespace {

// Whether new tiles are made, remembered across runs.
const QString NewTilesKey = QStringLiteral("import/newTiles");

}  // namespace

PictureImportDialog::PictureImportDialog(const Document &document, const QImage &picture, MatchingTiles tiles,
                                         const TileSet &shown, int colourSet, QWidget *parent)
    : QDialog(parent), document_(document), picture_(picture), tiles_(std::move(tiles)), shown_(shown),
      colourSet_(colourSet), map_(new QLabel(this)), summary_(new QLabel(this)), newTiles_(new QCheckBox(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("PictureImportDialog"));
    setWindowTitle(tr("Importer une image de la carte — %1").arg(document.format().regions[size_t(*document.region())].name));
    map_->setObjectName(QStringLiteral("PicturePreview1"));
    summary_->setObjectName(QStringLiteral("PictureSummary1"));
    summary_->setWordWrap(true);
    summary_->setMaximumWidth(MapPixelSize.width());
    newTiles_->setObjectName(QStringLiteral("NewTiles1"));
    newTiles_->setText(tr("&Nouvelles tiles pour les cases qu'aucune tile ne dessine"));
    newTiles_->setEnabled(tiles_.editable.has_value());
    newTiles_->setChecked(newTiles_->isEnabled() && QSettings().value(NewTilesKey, false).toBool());
    if (!newTiles_->isEnabled())
        newTiles_->setToolTip(tr("Seules les tiles de l'image, quand elles peuvent être modifiées, en reçoivent de "
                                 "nouvelles (Affichage → Tuiles de l'image)."));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(map_);
    layout->addWidget(summary_);
    layout->addWidget(newTiles_);
    layout->addWidget(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(newTiles_, &QCheckBox::toggled, this, &PictureImportDialog::NewTilesClick);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Plan();
}

void PictureImportDialog::NewTilesClick(bool checked)
{
    QSettings().setValue(NewTilesKey, checked);
    Plan();
}

void PictureImportDialog::Plan()
{
    plan_ = PlanPictureImport(document_, picture_, tiles_, newTiles_->isChecked());
    const auto *import = std::get_if<PictureImport>(&plan_);
    summary_->setText(import ? PictureImportText(CellsChanged(document_, *import), import->newTiles)
                             : tr("Cette image ne peut pas être importée : %1.")
                                   .arg(PictureProblemText(std::get<PictureProblem>(plan_))));
    map_->setPixmap(QPixmap::fromImage(MapAsItWillBe()));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(import != nullptr);
}

// The picture itself while it cannot be imported, at the map's size, for the cells named.
QImage PictureImportDialog::MapAsItWillBe() const
{
    const auto *import = std::get_if<PictureImport>(&plan_);
    if (!import)
        return picture_.scaled(MapPixelSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    MapPicture picture;
    if (import->newTiles.empty()) {
        picture.drawAll(import->cells, shown_);
    } else {
        const auto drawn = DrawImageTiles(WithNewTiles(*document_.editableGraphics(), import->newTiles), colourSet_);
        picture.drawAll(import->cells, TileSet(std::get<ImageTiles>(drawn).tiles));
    }
    return picture.image();
}
