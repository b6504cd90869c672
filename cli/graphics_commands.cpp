#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/graphics_edits.h"
#include "editor/picture_file.h"
#include "editor/status_text.h"
#include "editor/tile_sheet_import.h"
#include "wording/file_errors.h"
#include "wording/graphics_reasons.h"

#include <QRegularExpression>

namespace cli {

namespace {

QString NotReadText(const QString &path, const zol::GraphicsProblem &reason)
{
    return Cli::tr("Impossible de lire les tiles de l'image « %1 » : %2.")
        .arg(path, zol::GraphicsProblemText(reason));
}

QString NotImportedText(const QString &path, const zol::GraphicsProblem &reason)
{
    return Cli::tr("Les tiles de « %1 » ne peuvent pas être importés : %2.").arg(path, zol::GraphicsProblemText(reason));
}

// Opens the image the command's first argument names for editing, and reads its graphics;
// nothing once why it cannot be opened or they cannot be read has been reported.
const zol::MapGraphics *OpenGraphicsForEditing(zol::Document &document, const CommandLine &line)
{
    if (!OpenForEditing(document, line.argument(0), line.output()))
        return nullptr;
    const auto *graphics = document.readGraphics();
    if (const auto *reason = std::get_if<zol::GraphicsProblem>(graphics)) {
        Refuse(NotReadText(document.path(), *reason));
        return nullptr;
    }
    return &std::get<zol::MapGraphics>(*graphics);
}

// A number from 0 to `last`, or nothing.
std::optional<int> NumberUpTo(const QString &text, int last)
{
    // toInt() alone would accept a sign or surrounding spaces, so the pattern demands digits only;
    // toInt() still has to catch numbers too large for an int. With `last` at 3, "3" gives 3,
    // while "4", "+1" and "-1" give nothing.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!digits.match(text).hasMatch() || !ok || value > last)
        return std::nullopt;
    return value;
}

QString UnknownPaletteText(const QString &palette, int paletteCount)
{
    // The usual count has a sentence with its range written out, which must stay in step with
    // zol::PaletteCount. Another count, say 8, gives "de 0 à 7".
    if (paletteCount == zol::PaletteCount)
        return Cli::tr("palette « %1 » inconnue : de 0 à 5.").arg(palette);
    return Cli::tr("palette « %1 » inconnue : de 0 à %2.").arg(palette).arg(paletteCount - 1);
}

int SavedOrRefused(zol::Document &document, const QString &output, const QString &done)
{
    if (const zol::SaveOutcome saved = SaveEdits(document, output); saved.failed())
        return Refuse(SaveFailureText(saved));
    Out() << done;
    return Success;
}

}  // namespace

int ImportTiles(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("import-tiles"),
                     Cli::tr("Copie dans l'image les 48 tiles de la carte d'une image BMP ou PNG rangée comme "
                                    "l'écrit la commande tiles (16 par ligne, 16 × 16 pixels chacun, dans les "
                                    "couleurs du joueur), puis sauve l'image. Chaque pixel doit être une des 4 "
                                    "couleurs de la palette de son tile. Les tiles sont compressés comme le jeu les "
                                    "lit et doivent tenir dans la place qu'ils occupaient ; sinon rien n'est écrit."));
    line.addImageArgument();
    line.addArgument(Cli::tr("FICHIER.png|FICHIER.bmp"), Cli::tr("l'image des tiles à lire"));
    line.addOutputOption();
    if (const auto end = line.parse(arguments))
        return *end;
    const QString path = line.argument(1);
    const auto format = zol::PictureFormatFor(path);
    if (!format || (*format != "bmp" && *format != "png"))
        return line.usageError(Cli::tr("« %1 » n'est ni un fichier .bmp ni un fichier .png.").arg(path));
    const auto read = zol::ReadPicture(path);
    if (const auto *error = std::get_if<zol::FileError>(&read))
        return Refuse(Cli::tr("Impossible de lire l'image « %1 » : %2.").arg(path, zol::FileReasonText(*error)));
    const QImage &picture = std::get<QImage>(read);
    zol::Document document;
    const zol::MapGraphics *graphics = OpenGraphicsForEditing(document, line);
    if (!graphics)
        return Refused;
    const auto tiles = zol::ReadTileSheet(picture, *graphics);
    if (const auto *reason = std::get_if<zol::GraphicsProblem>(&tiles))
        return Refuse(NotImportedText(path, *reason));
    if (const auto &refusal = document.tileEditRefusal())
        return Refuse(NotImportedText(path, *refusal));
    int changed = 0;
    for (int tile = 0; tile < graphics->tileCount; ++tile)
        changed += zol::TileShadesOf(*graphics, tile) != std::get<std::vector<zol::TileShades>>(tiles)[size_t(tile)];
    document.importTiles(std::get<std::vector<zol::TileShades>>(tiles));
    return SavedOrRefused(document, line.output(), Cli::tr("%1 tiles changés sur %2, correctement sauvés dans « %3 ».\n")
                                        .arg(changed)
                                        .arg(graphics->tileCount)
                                        .arg(line.output().isEmpty() ? document.path() : line.output()));
}

int Colours(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("colours"),
                     Cli::tr("Liste les couleurs de chaque palette de la carte, en #RRVVBB tel que le jeu les "
                                    "montre et en mot de 15 bits tel qu'il les range. Cristal a deux jeux de "
                                    "couleurs : celles du joueur (0) et celles de la joueuse (1) ; le hack à trois "
                                    "régions en a quatre, qui ne diffèrent que par la palette 0 : joueur (0), "
                                    "joueuse (1), non binaire (2) et bêta (3). Un jeu après le 0 ne liste que ses "
                                    "propres palettes."));
    line.addImageArgument();
    if (const auto end = line.parse(arguments))
        return *end;
    zol::Document document;
    if (!OpenForReading(document, line.argument(0)))
        return Refused;
    const auto &read = *document.readGraphics();
    if (const auto *reason = std::get_if<zol::GraphicsProblem>(&read))
        return Refuse(NotReadText(document.path(), *reason));
    const zol::MapGraphics *graphics = &std::get<zol::MapGraphics>(read);
    for (int set = 0; set < int(graphics->colourSets.size()); ++set)
        for (int palette = 0; palette < graphics->paletteCount(); ++palette) {
            if (!graphics->ownPalette(set, palette))
                continue;
            QStringList colours;
            for (const quint16 word : graphics->colourSets[size_t(set)][size_t(palette)])
                colours.append(QStringLiteral("%1 (%2)").arg(zol::ColourText(word), zol::HexText(word, 4)));
            Out() << Cli::tr("jeu %1 (%2), palette %3 : %4\n")
                         .arg(set)
                         .arg(zol::ColourSetName(set))
                         .arg(palette)
                         .arg(colours.join(QStringLiteral(", ")));
        }
    return Success;
}

int SetColour(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("set-colour"),
                     Cli::tr("Change une couleur d'une palette de la carte, arrondie comme le jeu la range "
                                    "(5 bits par composante), puis sauve l'image : rien d'autre n'y change."));
    line.addImageArgument();
    line.addArgument(Cli::tr("JEU"), Cli::tr("0 pour les couleurs du joueur, 1 pour celles de la joueuse "
                                                           "(Cristal), 2 et 3 pour la palette 0 du joueur non binaire "
                                                           "et de celui de la bêta (hack à trois régions)"));
    line.addArgument(QStringLiteral("PALETTE"), Cli::tr("la palette, de 0 à 5"));
    line.addArgument(QStringLiteral("INDEX"), Cli::tr("la couleur dans la palette, de 0 à 3"));
    line.addArgument(Cli::tr("#RRVVBB"), Cli::tr("la nouvelle couleur"));
    line.addOutputOption();
    if (const auto end = line.parse(arguments))
        return *end;
    const auto index = NumberUpTo(line.argument(3), zol::ColoursPerPalette - 1);
    if (!index)
        return line.usageError(Cli::tr("index « %1 » inconnu : de 0 à 3.").arg(line.argument(3)));
    const auto word = zol::ParseColourText(line.argument(4));
    if (!word)
        return line.usageError(Cli::tr("couleur « %1 » non valide : #RRVVBB en hexadécimal.").arg(line.argument(4)));
    zol::Document document;
    const zol::MapGraphics *graphics = OpenGraphicsForEditing(document, line);
    if (!graphics)
        return Refused;
    const auto palette = NumberUpTo(line.argument(2), graphics->paletteCount() - 1);
    if (!palette)
        return line.usageError(UnknownPaletteText(line.argument(2), graphics->paletteCount()));
    const int sets = int(graphics->colourSets.size());
    const auto set = NumberUpTo(line.argument(1), sets - 1);
    if (!set)
        return line.usageError(sets > 1 ? Cli::tr("jeu de couleurs « %1 » inconnu : de 0 à %2.").arg(line.argument(1)).arg(sets - 1)
                                        : Cli::tr("jeu de couleurs « %1 » inconnu : cette image n'a que le 0.")
                                              .arg(line.argument(1)));
    document.setColour(*set, *palette, *index, *word);
    return SavedOrRefused(document, line.output(), Cli::tr("Couleur %1 de la palette %2 (%3) : %4 (%5), correctement sauvée.\n")
                                        .arg(*index)
                                        .arg(*palette)
                                        .arg(zol::ColourSetName(*set))
                                        .arg(zol::ColourText(*word), zol::HexText(*word, 4)));
}

int SetPalette(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("set-palette"),
                     Cli::tr("Donne une palette à une tile de la carte, comme « Palette » dans l'éditeur de tiles, "
                             "puis sauve l'image, ou la ligne « townmappals » de la tile dans un désassemblage : "
                             "rien d'autre n'y change."));
    line.addImageArgument();
    line.addArgument(QStringLiteral("TILE"), Cli::tr("la tile, à partir de 0, parmi celles qui ont leur palette"));
    line.addArgument(QStringLiteral("PALETTE"), Cli::tr("la palette, de 0 à 5"));
    line.addOutputOption();
    if (const auto end = line.parse(arguments))
        return *end;
    zol::Document document;
    const zol::MapGraphics *graphics = OpenGraphicsForEditing(document, line);
    if (!graphics)
        return Refused;
    const auto tile = NumberUpTo(line.argument(1), graphics->paletteThreshold - 1);
    if (!tile || !zol::HasOwnPalette(*graphics, *tile))
        return line.usageError(Cli::tr("tile « %1 » inconnue : de 0 à %2.").arg(line.argument(1)).arg(graphics->paletteThreshold - 1));
    const auto palette = NumberUpTo(line.argument(2), graphics->paletteCount() - 1);
    if (!palette)
        return line.usageError(UnknownPaletteText(line.argument(2), graphics->paletteCount()));
    document.setTilePalette(*tile, *palette);
    return SavedOrRefused(document, line.output(),
                          Cli::tr("Tile %1 : palette %2, correctement sauvée.\n").arg(*tile).arg(zol::PaletteName(*palette)));
}

}  // namespace cli
