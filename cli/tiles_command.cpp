#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/tile_sets.h"
#include "editor/picture_file.h"
#include "wording/file_errors.h"

namespace cli {

int Tiles(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("tiles"),
                     Cli::tr("Écrit les 48 tiles de la carte telles que l'image les dessine, dans ses couleurs, "
                                    "rangés comme dans « tileset.bmp » (16 par ligne, 16 × 16 pixels chacun) : de "
                                    "quoi commencer un « tileset.bmp » à partir de sa propre image."));
    line.addImageArgument();
    line.addArgument(Cli::tr("FICHIER.bmp|FICHIER.png"), Cli::tr("l'image BMP ou PNG à écrire"));
    if (const auto end = line.parse(arguments))
        return *end;
    const QString path = line.argument(1);
    const auto format = zol::PictureFormatFor(path);
    if (!format || (*format != "bmp" && *format != "png"))
        return line.usageError(Cli::tr("« %1 » n'est ni un fichier .bmp ni un fichier .png.").arg(path));
    zol::Document document;
    if (!OpenForReading(document, line.argument(0)))
        return Refused;
    if (const auto error = zol::CheckReplaceable(path, document.path()))
        return Refuse(FileErrorText(*error));
    const auto tiles = LoadTileSet(document, true);
    if (!tiles)
        return Refused;
    if (const auto error = zol::WritePicture(path, zol::TileSheetOf(*tiles), *format))
        return Refuse(FileErrorText(*error));
    Out() << Cli::tr("Tiles de l'image écrits dans « %1 ».\n").arg(path);
    return Success;
}

}  // namespace cli
