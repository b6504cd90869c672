#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/tile_sets.h"

#include <QBuffer>
#include <QFileInfo>

namespace cli {

namespace {

// The picture format a file name asks for: "BMP" or "PNG", or nothing.
QByteArray FormatNamed(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("png"))
        return suffix.toUpper().toLatin1();
    return {};
}

QByteArray PictureBytes(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

int Tiles(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("tiles"),
                     QStringLiteral("Écrit les 48 tiles de la carte telles que l'image les dessine, dans ses couleurs, "
                                    "rangés comme dans « tileset.bmp » (16 par ligne, 16 × 16 pixels chacun) : de "
                                    "quoi commencer un « tileset.bmp » à partir de sa propre image."));
    line.addArgument(QStringLiteral("IMAGE"), QStringLiteral("l'image de cartouche (.gb ou .gbc)"));
    line.addArgument(QStringLiteral("FICHIER.bmp|FICHIER.png"), QStringLiteral("l'image BMP ou PNG à écrire"));
    if (const auto end = line.parse(arguments))
        return *end;
    const QString path = line.argument(1);
    const QByteArray format = FormatNamed(path);
    if (format.isEmpty())
        return line.usageError(QStringLiteral("« %1 » n'est ni un fichier .bmp ni un fichier .png.").arg(path));
    const auto rom = OpenImage(line.argument(0));
    if (!rom)
        return Refused;
    if (const auto error = zol::CheckReplaceable(path, rom->path()))
        return Refuse(error->message());
    const auto tiles = LoadTileSet(*rom, true);
    if (!tiles)
        return Refused;
    if (const auto error = zol::WriteFileAtomically(path, PictureBytes(zol::TileSheetOf(*tiles), format.constData())))
        return Refuse(error->message());
    Out() << QStringLiteral("Tiles de l'image écrits dans « %1 ».\n").arg(path);
    return Success;
}

}  // namespace cli
