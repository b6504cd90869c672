#include "wording/document_texts.h"

#include "editor/status_text.h"

#include <QCoreApplication>

namespace {
// The context of the document's texts.
class DocumentTexts {
    Q_DECLARE_TR_FUNCTIONS(DocumentTexts)
};
}  // namespace

namespace zol {

QString StepText(const StepName &name)
{
    switch (name.kind) {
    case StepName::Kind::Paint: return DocumentTexts::tr("Peindre");
    case StepName::Kind::Paste: return DocumentTexts::tr("Coller");
    case StepName::Kind::Fill: return DocumentTexts::tr("Remplir");
    case StepName::Kind::Rectangle: return DocumentTexts::tr("Rectangle");
    case StepName::Kind::Cut: return DocumentTexts::tr("Couper");
    case StepName::Kind::ClearSelection: return DocumentTexts::tr("Effacer la sélection");
    case StepName::Kind::ReplaceTile: return DocumentTexts::tr("Remplacer la tile");
    case StepName::Kind::ImportNames: return DocumentTexts::tr("Importer les noms");
    case StepName::Kind::Move: return DocumentTexts::tr("Déplacer %1").arg(name.area);
    case StepName::Kind::ImportLocations: return DocumentTexts::tr("Importer les positions");
    case StepName::Kind::ImportMap: return DocumentTexts::tr("Importer Worldmap");
    case StepName::Kind::Rename: return DocumentTexts::tr("Renommer %1").arg(name.area);
    case StepName::Kind::EditTile: return DocumentTexts::tr("Éditer la tile %1").arg(HexText(name.tile, 2));
    case StepName::Kind::TilePalette: return DocumentTexts::tr("Palette de la tile %1").arg(HexText(name.tile, 2));
    case StepName::Kind::ChangeColour: return DocumentTexts::tr("Changer une couleur");
    case StepName::Kind::ImportPicture: return DocumentTexts::tr("Importer une image de la carte");
    case StepName::Kind::ImportTiles: break;
    }
    return DocumentTexts::tr("Importer les tiles");
}

QString CoveredCellText()
{
    return DocumentTexts::tr("Le jeu couvre cette case par la tile $0A tant que Faraway Island n'a pas été visitée.");
}

QString MarkerToolTip(const AreaLocation &area)
{
    return DocumentTexts::tr("%1\nXPos %2, YPos %3").arg(area.name).arg(area.location.XPos).arg(area.location.YPos);
}

}  // namespace zol
