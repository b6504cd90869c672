#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/area_locations.h"
#include "editor/area_names.h"
#include "editor/status_text.h"
#include "rom/rom_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

namespace {

// A CSV field, quoted when it holds a separator, a quote or a line break.
QString CsvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The name of the region an area lies in, empty for an area of none.
QString RegionText(const zol::RomImage &rom, int item)
{
    const auto region = zol::AreaRegion(rom, item);
    return region ? zol::RegionOf(rom, *region).name : QString();
}

QString CsvText(const zol::RomImage &rom, const QList<zol::AreaLocation> &areas)
{
    QString text = QStringLiteral("index,nom,XPos,YPos,offset,région\n");
    for (const zol::AreaLocation &area : areas)
        text += QStringLiteral("%1,%2,%3,%4,%5,%6\n")
                    .arg(area.item)
                    .arg(CsvField(area.name))
                    .arg(area.location.XPos)
                    .arg(area.location.YPos)
                    .arg(zol::HexText(area.offset, 5), CsvField(RegionText(rom, area.item)));
    return text;
}

QString JsonText(const zol::RomImage &rom, const QList<zol::AreaLocation> &areas)
{
    QJsonArray array;
    for (const zol::AreaLocation &area : areas)
        array.append(QJsonObject{{QStringLiteral("index"), area.item},
                                 {QStringLiteral("nom"), area.name},
                                 {QStringLiteral("XPos"), area.location.XPos},
                                 {QStringLiteral("YPos"), area.location.YPos},
                                 {QStringLiteral("offset"), area.offset},
                                 {QStringLiteral("région"), RegionText(rom, area.item)}});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

// A location unit, 0 to 255.
std::optional<quint8> ParseUnit(const QString &text)
{
    bool isNumber = false;
    const uint value = text.toUInt(&isNumber);
    if (!isNumber || value > 255)
        return std::nullopt;
    return quint8(value);
}

// The list item named by its index or by its exact name.
std::optional<int> FindArea(const QStringList &names, const QString &text)
{
    bool isNumber = false;
    const int item = text.toInt(&isNumber);
    if (isNumber)
        return item >= 0 && item < names.size() ? std::optional(item) : std::nullopt;
    const qsizetype named = names.indexOf(text);
    return named >= 0 ? std::optional(int(named)) : std::nullopt;
}

}  // namespace

int Locations(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("locations"),
                     QStringLiteral("Liste les zones de la version de l'image dans l'ordre de la liste « Zone » de "
                                    "l'éditeur : numéro, nom, XPos, YPos (en unités de 2 pixels de la carte), "
                                    "offset de l'entrée et région. En CSV, l'offset s'écrit comme dans l'éditeur ($9C031) ; "
                                    "en JSON, c'est un nombre."));
    line.addArgument(QStringLiteral("IMAGE"), QStringLiteral("l'image de cartouche (.gb ou .gbc)"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("csv (par défaut), UTF-8 avec une ligne d'en-tête, ou json, un "
                                                   "tableau d'objets."),
                                    QStringLiteral("csv|json"), QStringLiteral("csv"));
    line.addOption(format);
    if (const auto end = line.parse(arguments))
        return *end;
    const QString formatName = line.value(format);
    if (formatName != QLatin1String("csv") && formatName != QLatin1String("json"))
        return line.usageError(QStringLiteral("format inconnu « %1 » : csv ou json.").arg(formatName));
    const auto rom = OpenImage(line.argument(0));
    if (!rom)
        return Refused;
    const QList<zol::AreaLocation> areas = zol::ReadAreaLocations(*rom);
    Out() << (formatName == QLatin1String("json") ? JsonText(*rom, areas) : CsvText(*rom, areas));
    return Success;
}

int SetLocation(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("set-location"),
                     QStringLiteral("Écrit la position d'une zone, ses 2 octets XPos et YPos, dans l'image, puis sauve "
                                    "l'image : rien d'autre n'y change. L'image n'est remplacée qu'une fois "
                                    "entièrement écrite."));
    line.addArgument(QStringLiteral("IMAGE"), QStringLiteral("l'image de cartouche (.gb ou .gbc)"));
    line.addArgument(QStringLiteral("ZONE"),
                     QStringLiteral("le numéro de la zone dans la liste ou son nom exact (voir la commande locations)"));
    line.addArgument(QStringLiteral("X"), QStringLiteral("XPos, de 0 à 255 (une unité vaut 2 pixels de la carte)"));
    line.addArgument(QStringLiteral("Y"), QStringLiteral("YPos, de 0 à 255"));
    if (const auto end = line.parse(arguments))
        return *end;
    const auto x = ParseUnit(line.argument(2));
    const auto y = ParseUnit(line.argument(3));
    if (!x || !y)
        return line.usageError(QStringLiteral("position non valide « %1 %2 » : X et Y sont des entiers de 0 à 255.")
                                   .arg(line.argument(2), line.argument(3)));
    zol::Document document;
    if (!OpenForEditing(document, line.argument(0)))
        return Refused;
    const QStringList names = zol::AreaNames(document.rom());
    const auto item = FindArea(names, line.argument(1));
    if (!item)
        return line.usageError(QStringLiteral("zone inconnue « %1 » dans la %2 : un numéro de 0 à %3 ou un nom exact "
                                              "de la liste (voir la commande locations).")
                                   .arg(line.argument(1), zol::GameText(document.rom()))
                                   .arg(names.size() - 1));
    if (const auto error = document.moveArea(*item, {*x, *y}))
        return Refuse(error->message());
    if (const auto error = document.save().error)
        return Refuse(error->message());
    const qint32 offset = document.locPos();
    Out() << QStringLiteral("Position de « %1 » (zone %2) : XPos %3, YPos %4, correctement sauvée vers %5.\n")
                 .arg(names[*item])
                 .arg(*item)
                 .arg(*x)
                 .arg(*y)
                 .arg(zol::HexText(offset, 5));
    return Success;
}

}  // namespace cli
