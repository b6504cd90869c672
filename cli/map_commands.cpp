#include "cli/area_argument.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/tile_sets.h"
#include "editor/area_markers.h"
#include "editor/document_picture.h"
#include "editor/map_file.h"
#include "editor/picture_file.h"
#include "editor/status_text.h"
#include "editor/town_map.h"
#include "rom/rom_file.h"
#include "wording/file_errors.h"
#include "wording/graphics_reasons.h"
#include "wording/picture_reasons.h"
#include "wording/sources_reasons.h"
#include "wording/status_texts.h"

#include <QPainter>

namespace cli {

namespace {

// Used by the help text, the check and the error message of --scale, so changing it here keeps the
// three in step.
constexpr int MaxScale = 8;

void AddRegionArguments(CommandLine &line)
{
    line.addImageArgument();
    line.addArgument(QStringLiteral("johto|kanto"), Cli::tr("la région"));
}

QString UnknownRegionText(const zol::MapFormat &format, const QString &name)
{
    QStringList names;
    for (const zol::RegionFormat &region : format.regions)
        names.append(region.name.toLower());
    const QString last = names.takeLast();
    const QString choices = names.isEmpty() ? last : Cli::tr("%1 ou %2").arg(names.join(QStringLiteral(", ")), last);
    return Cli::tr("région inconnue « %1 » : %2.").arg(name, choices);
}

// "--tiles image|tileset", "tileset" by default.
QCommandLineOption TileSourceOption(const QString &description)
{
    return {QStringLiteral("tiles"), description, QStringLiteral("image|tileset"), QStringLiteral("tileset")};
}

QString UnknownTileSourceText(const QString &name)
{
    return Cli::tr("tiles inconnus « %1 » : image ou tileset.").arg(name);
}

// Opens the image the command's first argument names, to edit the region its second names,
// and loads that region; the status to end with once why it cannot has been reported.
std::variant<int, EndStatus> OpenRegionForEditing(zol::Document &document, const CommandLine &line)
{
    if (!OpenForEditing(document, line.argument(0), line.output()))
        return EndStatus{Refused};
    const auto region = RegionNamed(document.format(), line.argument(1));
    if (!region)
        return EndStatus{line.usageError(UnknownRegionText(document.format(), line.argument(1)))};
    document.loadRegion(*region);
    return *region;
}

// The image's tables were checked when it was opened, so it holds every region's map.
zol::MapCells RegionMap(const zol::Document &document, int region)
{
    return document.storedMap(region).value_or(zol::MapCells{});
}

zol::MapBlock RegionBlock(const zol::Document &document, int region)
{
    return zol::EncodeMap(RegionMap(document, region), document.format().cellFormat).value_or(zol::MapBlock{});
}

// The region's map as the editor shows it, with the small marker of each of the region's areas when asked, each pixel
// enlarged to a factor x factor square.
QImage MapImage(const zol::Document &document, int region, const zol::TileSet &tiles, bool withLocations, int factor)
{
    zol::MapPicture picture;
    picture.drawAll(RegionMap(document, region), tiles);
    QImage image = picture.image();
    if (withLocations) {
        QPainter painter(&image);
        zol::DrawMarkers(painter, zol::MapTransform(),
                         zol::RegionMarkers(document.format(), document.areaLocations(), region, -1));
    }
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

int ExportMap(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("export-map"),
                     Cli::tr("Écrit la Worldmap de la région, ses 360 octets, dans un fichier .map, comme "
                                    "« Exporter Worldmap » dans l'éditeur. Un fichier existant n'est remplacé "
                                    "qu'une fois le nouveau entièrement écrit."));
    AddRegionArguments(line);
    line.addArgument(Cli::tr("FICHIER.map"), Cli::tr("le fichier à écrire"));
    const QCommandLineOption tilemap(QStringLiteral("bin"),
                                     Cli::tr("Écrit une tilemap de désassemblage (gfx/pokegear/johto.bin ou "
                                                    "kanto.bin) : les 360 octets suivis du $FF où le jeu s'arrête, "
                                                    "361 octets."));
    line.addOption(tilemap);
    if (const auto end = line.parse(arguments))
        return *end;
    zol::Document document;
    if (!OpenForReading(document, line.argument(0)))
        return Refused;
    const auto region = RegionNamed(document.format(), line.argument(1));
    if (!region)
        return line.usageError(UnknownRegionText(document.format(), line.argument(1)));
    const QString path = line.argument(2);
    const auto kind = line.isSet(tilemap) ? zol::MapFileKind::Tilemap : zol::MapFileKind::Raw;
    if (const auto error = zol::ExportMap(path, RegionBlock(document, *region), document.path(), kind))
        return Refuse(FileErrorText(*error));
    Out() << Cli::tr("Worldmap %1 exportée vers « %2 ».\n").arg(document.format().regions[size_t(*region)].name, path);
    return Success;
}

int ImportMap(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("import-map"),
                     Cli::tr("Copie les premiers octets d'un fichier .map (360 au plus) dans la Worldmap de la "
                                    "région, comme « Importer Worldmap » dans l'éditeur, puis sauve l'image : rien "
                                    "d'autre n'y change. L'image n'est remplacée qu'une fois entièrement écrite."));
    AddRegionArguments(line);
    line.addArgument(Cli::tr("FICHIER.map"), Cli::tr("le fichier à lire"));
    line.addOutputOption();
    if (const auto end = line.parse(arguments))
        return *end;
    zol::Document document;
    const auto region = OpenRegionForEditing(document, line);
    if (const auto *end = std::get_if<EndStatus>(&region))
        return end->status;
    zol::MapBlock block = document.mapBlock();
    const auto read = zol::ImportMap(line.argument(2), block, document.format().cellFormat);
    if (const auto *error = std::get_if<zol::FileError>(&read))
        return Refuse(FileErrorText(*error));
    if (const auto error = document.importMap(block))
        return Refuse(FileErrorText(*error));
    const zol::SaveOutcome saved = SaveEdits(document, line.output());
    if (saved.failed())
        return Refuse(SaveFailureText(saved));
    if (saved.files)
        Out() << zol::SourcesSavedText(*saved.files) << '\n';
    else
        Out() << (saved.saved ? zol::SavedText(saved.saved->mapPos, saved.saved->locPos).trimmed() : QString()) << '\n';
    return Success;
}

int Render(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("render"),
                     Cli::tr("Dessine la Worldmap de la région dans une image PNG, pixel pour pixel comme la "
                                    "carte de l'éditeur, avec les tiles de « tileset.bmp » placé à côté du "
                                    "programme ou ceux de l'image. L'extension du fichier choisit le format : .png, "
                                    ".bmp, .jpg ou .jpeg (JPEG, qui perd des détails)."));
    AddRegionArguments(line);
    line.addArgument(Cli::tr("FICHIER.png"), Cli::tr("l'image à écrire"));
    const QCommandLineOption locations(QStringLiteral("locations"),
                                       Cli::tr("Dessine aussi la position de chaque zone avec le repère de "
                                                      "l'éditeur, la carte restant visible dans son disque."));
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   Cli::tr("Agrandit l'image N fois (N de 1 à %1) : chaque pixel devient un "
                                                  "carré de N × N pixels.")
                                       .arg(MaxScale),
                                   QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption tileSource = TileSourceOption(
        Cli::tr("Les tiles dessinés : « tileset » ceux de « tileset.bmp », « image » ceux que l'image contient, "
                "dans ses couleurs."));
    line.addOption(locations);
    line.addOption(scale);
    line.addOption(tileSource);
    if (const auto end = line.parse(arguments))
        return *end;
    bool isNumber = false;
    const int factor = line.value(scale).toInt(&isNumber);
    if (!isNumber || factor < 1 || factor > MaxScale)
        return line.usageError(
            Cli::tr("échelle non valide « %1 » : un entier de 1 à %2.").arg(line.value(scale)).arg(MaxScale));
    const auto fromImage = FromImageNamed(line.value(tileSource));
    if (!fromImage)
        return line.usageError(UnknownTileSourceText(line.value(tileSource)));
    zol::Document document;
    if (!OpenForReading(document, line.argument(0)))
        return Refused;
    const auto region = RegionNamed(document.format(), line.argument(1));
    if (!region)
        return line.usageError(UnknownRegionText(document.format(), line.argument(1)));
    const QString path = line.argument(2);
    if (const auto error = zol::CheckReplaceable(path, document.path()))
        return Refuse(FileErrorText(*error));
    const auto format = zol::PictureFormatFor(path);
    if (!format)
        return line.usageError(Cli::tr("format d'image inconnu pour « %1 » : l'extension doit être .png, "
                                              ".bmp, .jpg ou .jpeg.")
                                   .arg(path));
    const auto tiles = LoadTileSet(document, *fromImage);
    if (!tiles)
        return Refused;
    const QImage image = MapImage(document, *region, *tiles, line.isSet(locations), factor);
    if (const auto error = zol::WritePicture(path, image, *format))
        return Refuse(FileErrorText(*error));
    Out() << Cli::tr("Worldmap %1 dessinée dans « %2 » (%3 × %4 pixels).\n")
                 .arg(document.format().regions[size_t(*region)].name, path)
                 .arg(image.width())
                 .arg(image.height());
    return Success;
}

int ImportPicture(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("import-picture"),
                     Cli::tr("Lit une image PNG ou BMP de toute la carte de la région, telle que le jeu la montre "
                             "(160 × 144 pixels, ou agrandie un nombre entier de fois), trouve pour chaque case "
                             "la tile qui la dessine, comme « Importer une image de la carte… » dans l'éditeur, "
                             "puis sauve l'image. Une case qu'aucune tile ne dessine est refusée, sauf avec "
                             "--new-tiles. L'image n'est remplacée qu'une fois entièrement écrite."));
    AddRegionArguments(line);
    line.addArgument(Cli::tr("FICHIER.png|FICHIER.bmp"), Cli::tr("l'image de la carte à lire"));
    const QCommandLineOption tileSource = TileSourceOption(
        Cli::tr("Les tiles cherchés : « tileset » ceux de « tileset.bmp » (l'image est alors la carte à ×2, "
                "320 × 288), « image » ceux que l'image contient, dans ses couleurs."));
    const QCommandLineOption newTiles(QStringLiteral("new-tiles"),
                                      Cli::tr("Fait une nouvelle tile de chaque motif qu'aucune tile ne dessine, "
                                              "parmi les tiles qu'aucune carte n'utilise (avec --tiles image)."));
    line.addOption(tileSource);
    line.addOption(newTiles);
    line.addOutputOption();
    if (const auto end = line.parse(arguments))
        return *end;
    const auto fromImage = FromImageNamed(line.value(tileSource));
    if (!fromImage)
        return line.usageError(UnknownTileSourceText(line.value(tileSource)));
    if (line.isSet(newTiles) && !*fromImage)
        return line.usageError(Cli::tr("--new-tiles fait les tiles parmi celles de l'image : il demande --tiles image."));
    const QString path = line.argument(2);
    const auto picture = zol::ReadPicture(path);
    if (const auto *error = std::get_if<zol::FileError>(&picture))
        return Refuse(FileErrorText(*error));
    zol::Document document;
    const auto region = OpenRegionForEditing(document, line);
    if (const auto *end = std::get_if<EndStatus>(&region))
        return end->status;
    std::optional<zol::MatchingTiles> tiles;
    if (*fromImage) {
        tiles = zol::DocumentImageTiles(document, 0);
        if (!tiles)
            return Refuse(Cli::tr("Impossible de lire les tiles de l'image « %1 » : %2.")
                              .arg(document.path(),
                                   zol::GraphicsProblemText(std::get<zol::GraphicsProblem>(*document.readGraphics()))));
        if (line.isSet(newTiles) && document.tileEditRefusal())
            return Refuse(Cli::tr("Les tiles de l'image « %1 » ne peuvent pas être modifiées : %2.")
                              .arg(document.path(), zol::GraphicsProblemText(*document.tileEditRefusal())));
    } else {
        const auto tileset = LoadTilesetFile();
        if (!tileset)
            return Refused;
        tiles = zol::DocumentTilesetTiles(document, *tileset);
    }
    const auto plan = zol::PlanPictureImport(document, std::get<QImage>(picture), *tiles, line.isSet(newTiles));
    if (const auto *problem = std::get_if<zol::PictureProblem>(&plan))
        return Refuse(Cli::tr("Impossible d'importer « %1 » : %2.").arg(path, zol::PictureProblemText(*problem)));
    const auto &import = std::get<zol::PictureImport>(plan);
    Out() << zol::PictureImportText(zol::CellsChanged(document, import), import.newTiles) << '\n';
    const auto changed = document.importPicture(import);
    if (const auto *error = std::get_if<zol::FileError>(&changed))
        return Refuse(FileErrorText(*error));
    if (!document.isModified() && line.output().isEmpty()) {
        Out() << (document.isSources() ? Cli::tr("Rien ne change : aucun fichier des sources n'est réécrit.\n")
                                       : Cli::tr("Rien ne change : l'image n'est pas réécrite.\n"));
        return Success;
    }
    const zol::SaveOutcome saved = SaveEdits(document, line.output());
    if (saved.failed())
        return Refuse(SaveFailureText(saved));
    Out() << Cli::tr("Worldmap %1 importée de « %2 », %3.\n")
                 .arg(document.format().regions[size_t(std::get<int>(region))].name, path, SavedText(saved));
    return Success;
}

}  // namespace cli
