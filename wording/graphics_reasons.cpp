#include "wording/graphics_reasons.h"

#include "editor/status_text.h"
#include "wording/lz_errors.h"
#include "wording/sources_reasons.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The contexts of the reasons the graphics are not found, not drawn, not edited, and of a
// refused tile sheet.
class GraphicsText {
    Q_DECLARE_TR_FUNCTIONS(GraphicsText)
};
class ImageTilesText {
    Q_DECLARE_TR_FUNCTIONS(ImageTilesText)
};
class GraphicsEditsText {
    Q_DECLARE_TR_FUNCTIONS(GraphicsEditsText)
};
class TileSheetText {
    Q_DECLARE_TR_FUNCTIONS(TileSheetText)
};
}  // namespace

namespace zol {

namespace {

// A number the problem doesn't hold reads as 0, so a short list can't cause a read out of bounds.
qint64 Number(const GraphicsProblem &problem, int index)
{
    return problem.numbers.value(index);
}

// Two kinds share this opening; the reason must already be translated and start in lower case,
// since it follows the colon.
QString NotDecodedText(const QString &reason)
{
    return ImageTilesText::tr("les tiles de la carte ne sont pas décodées : %1").arg(reason);
}

QString RgbText(qint64 colour)
{
    // The mask keeps the low 24 bits, as an opaque colour's alpha would otherwise add two digits,
    // and the padding keeps leading zeros: 0xFF00A0F8 becomes "#00A0F8".
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString GraphicsProblemText(const GraphicsProblem &problem)
{
    switch (problem.kind) {
    case GraphicsProblemKind::TileCodeMissing:
        return GraphicsText::tr("le code qui charge les tiles de la carte est introuvable");
    case GraphicsProblemKind::TileCodeNotOnePlace:
        return GraphicsText::tr("le code qui charge les tiles de la carte ne désigne pas un seul endroit");
    case GraphicsProblemKind::TileCodesApart:
        return GraphicsText::tr("les deux codes qui chargent les tiles de la carte ne désignent pas le même endroit");
    case GraphicsProblemKind::TooFewTilesLoaded:
        return GraphicsText::tr("le code ne charge que %1 tiles de la carte sur %2")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1));
    case GraphicsProblemKind::PaletteCodeMissing:
        return GraphicsText::tr("le code qui lit les palettes des tiles est introuvable");
    case GraphicsProblemKind::PaletteCodeNotOnePlace:
        return GraphicsText::tr("le code qui lit les palettes des tiles ne désigne pas un seul endroit");
    case GraphicsProblemKind::PaletteLookupNotCalled:
        return GraphicsText::tr("le code qui lit les palettes des tiles n'appelle pas la routine qui les cherche");
    case GraphicsProblemKind::ColourCodeMissing:
        return GraphicsText::tr("le code qui charge les couleurs de la carte est introuvable");
    case GraphicsProblemKind::ColourCodeNotOnePlace:
        return GraphicsText::tr("le code qui charge les couleurs de la carte ne désigne pas un seul endroit");
    case GraphicsProblemKind::ColourCodeOfBoth:
        return GraphicsText::tr("le code qui charge les couleurs de la carte est celui de Cristal et celui d'Or et "
                                "Argent");
    case GraphicsProblemKind::TilesPastEnd:
        return ImageTilesText::tr("les tiles de la carte sont annoncées après la fin de l'image");
    case GraphicsProblemKind::TilesNotDecoded:
        return NotDecodedText(problem.lz ? LzErrorText(*problem.lz) : QString());
    case GraphicsProblemKind::TooFewTilesDecoded:
        return NotDecodedText(ImageTilesText::tr("les données n'en donnent que %1 sur %2")
                                  .arg(Number(problem, 0))
                                  .arg(Number(problem, 1)));
    case GraphicsProblemKind::PaletteMapPastEnd:
        return ImageTilesText::tr("les palettes des tiles sont annoncées après la fin de l'image");
    case GraphicsProblemKind::ColoursPastEnd:
        return ImageTilesText::tr("les couleurs de la carte sont annoncées après la fin de l'image");
    case GraphicsProblemKind::GenderPalettesOutsideBank:
        return GraphicsText::tr("la table de la palette 0 de chaque joueur ne tient pas dans la banque de son code");
    case GraphicsProblemKind::ColourNotValid:
        return ImageTilesText::tr("la couleur à %1 (%2) n'est pas une couleur de 15 bits")
            .arg(HexText(Number(problem, 0), 6), HexText(Number(problem, 1), 4));
    case GraphicsProblemKind::MissingPalette:
        return ImageTilesText::tr("les palettes des tiles donnent au tile %1 la palette %2, qui n'existe pas")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1));
    case GraphicsProblemKind::TilesCannotFit:
        return GraphicsEditsText::tr("même sans modification, les tiles compressées dépasseraient de %1 octets les %2 "
                                     "que leurs données occupent dans l'image, qui n'a pas de place en plus")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1));
    case GraphicsProblemKind::SheetTooSmall:
        return TileSheetText::tr("l'image fait %1 × %2 pixels ; il en faut %3 × %4, 16 tiles par ligne")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1))
            .arg(Number(problem, 2))
            .arg(Number(problem, 3));
    case GraphicsProblemKind::SheetMissingPalette:
        return TileSheetText::tr("le tile %1 a la palette %2, qui n'existe pas")
            .arg(HexText(Number(problem, 0), 2))
            .arg(Number(problem, 1));
    case GraphicsProblemKind::SheetPixelOffPalette:
        return TileSheetText::tr("le pixel (%1, %2), dans le tile %3, est de la couleur %4, qui n'est pas une des 4 "
                                 "couleurs de sa palette")
            .arg(Number(problem, 0))
            .arg(Number(problem, 1))
            .arg(HexText(Number(problem, 2), 2), RgbText(Number(problem, 3)));
    case GraphicsProblemKind::SourcesRefused: return problem.sources ? PlacedReason(*problem.sources) : QString();
    }
    return {};
}

QString PaletteName(int palette)
{
    // A name's place in this list is its palette's number, so the order must not change. The list
    // is built at each call, which lets the names follow a change of language.
    const QStringList names = {GraphicsEditsText::tr("Bordure"), GraphicsEditsText::tr("Terre"),
                               GraphicsEditsText::tr("Montagne"), GraphicsEditsText::tr("Ville"),
                               GraphicsEditsText::tr("Lieu"),     GraphicsEditsText::tr("Lieu en montagne")};
    if (palette >= names.size())
        return QString::number(palette);
    // The number stays before the name: palette 5 gives "5 : Lieu en montagne", while 6, past the
    // list, gives just "6".
    return GraphicsEditsText::tr("%1 : %2").arg(palette).arg(names.value(palette));
}

QString ColourSetTitle(int set)
{
    const QStringList titles = {GraphicsEditsText::tr("Couleurs du joueur"), GraphicsEditsText::tr("Couleurs de la joueuse"),
                                GraphicsEditsText::tr("Couleurs du personnage non binaire"),
                                GraphicsEditsText::tr("Couleurs du joueur de la bêta")};
    return titles.value(set);
}

QString ColourSetName(int set)
{
    const QStringList names = {GraphicsEditsText::tr("joueur"), GraphicsEditsText::tr("joueuse"),
                               GraphicsEditsText::tr("non binaire"), GraphicsEditsText::tr("bêta")};
    return names.value(set);
}

}  // namespace zol
