#include "wording/picture_reasons.h"

#include "editor/picture_colours.h"
#include "editor/status_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The context of a picture import's texts.
class PictureImportTexts {
    Q_DECLARE_TR_FUNCTIONS(PictureImportTexts)
};
}  // namespace

namespace zol {

namespace {

qint64 Number(const PictureProblem &problem, int index)
{
    return problem.numbers.value(index);
}

QString CellText(qint64 column, qint64 row)
{
    return PictureImportTexts::tr("(%1, %2)").arg(column).arg(row);
}

QString UnmatchedText(const PictureProblem &problem)
{
    QStringList cells;
    for (int at = 1; at + 1 < problem.numbers.size(); at += 2)
        cells << CellText(Number(problem, at), Number(problem, at + 1));
    const qint64 count = Number(problem, 0);
    const QString named = cells.join(QStringLiteral(", ")) + (count > cells.size() ? QStringLiteral("…") : QString());
    return PictureImportTexts::tr("aucune tile ne dessine ces cases (colonne, ligne), %1 en tout : %2").arg(count).arg(named);
}

QString ColoursText(const PictureProblem &problem)
{
    QStringList colours;
    for (int at = 2; at < problem.numbers.size(); ++at)
        colours << QStringLiteral("#%1").arg(Number(problem, at), 6, 16, QLatin1Char('0')).toUpper();
    return colours.join(QStringLiteral(", "));
}

}  // namespace

QString PictureProblemText(const PictureProblem &problem)
{
    switch (problem.kind) {
    case PictureProblemKind::WrongSize:
        return PictureImportTexts::tr("l'image fait %1 × %2 pixels ; il faut la carte telle que le jeu la montre, "
                                      "%3 × %4 pixels, ou agrandie un nombre entier de fois (%5 × %6 pour ×2…)")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1))
            .arg(GameMapWidth)
            .arg(GameMapHeight)
            .arg(2 * GameMapWidth)
            .arg(2 * GameMapHeight);
    case PictureProblemKind::WrongSizeForTileset:
        return PictureImportTexts::tr("l'image fait %1 × %2 pixels ; avec les tiles de tileset.bmp, il faut la carte "
                                      "à ×2, %3 × %4 pixels")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1))
            .arg(MapColumns * TilesetPixelsPerCell)
            .arg(MapRows * TilesetPixelsPerCell);
    case PictureProblemKind::SquareOfTwoColours:
        return PictureImportTexts::tr("le pixel (%1, %2) n'est pas de la couleur du pixel (%3, %4) : à cette taille, "
                                      "chaque pixel du jeu est un carré de %5 × %5 pixels d'une seule couleur")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1))
            .arg(Number(problem, 2))
            .arg(Number(problem, 3))
            .arg(Number(problem, 4));
    case PictureProblemKind::CellsUnmatched:
        return UnmatchedText(problem);
    case PictureProblemKind::TooFewFreeTiles:
        return PictureImportTexts::tr("nouvelles tiles nécessaires : %1 ; tiles qu'aucune carte n'utilise : %2")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1));
    case PictureProblemKind::NoPaletteHolds:
        return PictureImportTexts::tr("aucune palette de la carte n'a toutes les couleurs de la case %1 : %2")
            .arg(CellText(Number(problem, 0), Number(problem, 1)), ColoursText(problem));
    }
    return {};
}

QString PictureImportText(int cellsChanged, const std::vector<NewTile> &newTiles)
{
    QString text = PictureImportTexts::tr("Cases changées : %1 sur %2.").arg(cellsChanged).arg(MapBytes);
    if (newTiles.empty())
        return text;
    QStringList tiles;
    for (const NewTile &tile : newTiles)
        tiles << HexText(tile.tile, 2);
    return text + QLatin1Char('\n') +
           PictureImportTexts::tr("Nouvelles tiles, à la place des tiles %1 : aucune carte de région ne s'en sert, "
                                  "mais un autre écran du jeu pourrait les montrer.")
               .arg(tiles.join(QStringLiteral(", ")));
}

}  // namespace zol
