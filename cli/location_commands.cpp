#include "cli/area_argument.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/area_locations.h"
#include "editor/status_text.h"
#include "rom/rom_file.h"
#include "wording/file_errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace cli {

namespace {

// A CSV field, quoted when it holds a separator, a quote or a line break.
QString CsvField(const QString &text)
{
    // A text with none of these characters is returned unchanged, so ordinary names appear without
    // quotes.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    // Quotes inside the field are doubled before the outer pair is added: A"B becomes "A""B". The
    // copy is needed because replace() changes the string it is called on.
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The name of the region an area lies in, empty for an area of none.
QString RegionText(const zol::MapFormat &format, int item)
{
    const auto region = format.areaRegion(item);
    return region ? format.regions[size_t(*region)].name : QString();
}

QString CsvText(const zol::Document &document, const QList<zol::AreaLocation> &areas)
{
    QString text = QStringLiteral("index,nom,XPos,YPos,offset,région,nom stocké\n");
    for (const zol::AreaLocation &area : areas)
        text += QStringLiteral("%1,%2,%3,%4,%5,%6,%7\n")
                    .arg(area.item)
                    .arg(CsvField(area.name))
                    .arg(area.location.XPos)
                    .arg(area.location.YPos)
                    .arg(zol::HexText(area.offset, 5), CsvField(RegionText(document.format(), area.item)),
                         CsvField(document.storedNameText(area.item)));
    return text;
}

QString JsonText(const zol::Document &document, const QList<zol::AreaLocation> &areas)
{
    QJsonArray array;
    for (const zol::AreaLocation &area : areas)
        array.append(QJsonObject{{QStringLiteral("index"), area.item},
                                 {QStringLiteral("nom"), area.name},
                                 {QStringLiteral("XPos"), area.location.XPos},
                                 {QStringLiteral("YPos"), area.location.YPos},
                                 {QStringLiteral("offset"), area.offset},
                                 {QStringLiteral("région"), RegionText(document.format(), area.item)},
                                 {QStringLiteral("nom stocké"), document.storedNameText(area.item)}});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

// A location unit, 0 to 255, or why the text given for `name` is none.
std::variant<quint8, QString> ParseUnit(const QString &name, const QString &text)
{
    // Checked before toInt(), which would also accept spaces around the digits. A sign is allowed
    // here, so "+12" gives 12 and "-3" is reported as out of range instead of as not a number.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(text).hasMatch())
        return Cli::tr("%1 « %2 » n'est pas un nombre.").arg(name, text);
    bool fits = false;
    const int value = text.toInt(&fits);
    // A run of digits too long for an int passes the pattern but leaves fits false, so 99999999999
    // gets the same out of range message as 256.
    if (!fits || value < 0 || value > 255)
        return Cli::tr("%1 vaut %2, hors de ces bornes.").arg(name, text);
    // The value is known to be 0 to 255 here, so the narrowing loses nothing.
    return quint8(value);
}

}  // namespace

int Locations(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("locations"),
                     Cli::tr("Liste les zones de la version de l'image dans l'ordre de la liste « Zone » de "
                                    "l'éditeur : numéro, nom, XPos, YPos (en unités de 2 pixels de la carte), "
                                    "offset de l'entrée et région. En CSV, l'offset s'écrit comme dans l'éditeur ($9C031) ; "
                                    "en JSON, c'est un nombre. Une dernière colonne, « nom stocké », donne le nom tel que "
                                    "l'image le stocke, ¯ pour l'espace sécable et · pour la coupure de mot."));
    line.addImageArgument();
    const QCommandLineOption format(QStringLiteral("format"),
                                    Cli::tr("csv (par défaut), UTF-8 avec une ligne d'en-tête, ou json, un "
                                                   "tableau d'objets."),
                                    QStringLiteral("csv|json"), QStringLiteral("csv"));
    line.addOption(format);
    if (const auto end = line.parse(arguments))
        return *end;
    const QString formatName = line.value(format);
    if (formatName != QLatin1String("csv") && formatName != QLatin1String("json"))
        return line.usageError(Cli::tr("format inconnu « %1 » : csv ou json.").arg(formatName));
    zol::Document document;
    if (!OpenForReading(document, line.argument(0)))
        return Refused;
    const QList<zol::AreaLocation> areas = document.areaLocations();
    Out() << (formatName == QLatin1String("json") ? JsonText(document, areas) : CsvText(document, areas));
    return Success;
}

int SetLocation(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("set-location"),
                     Cli::tr("Écrit la position d'une zone, ses 2 octets XPos et YPos, dans l'image, puis sauve "
                                    "l'image : rien d'autre n'y change. L'image n'est remplacée qu'une fois "
                                    "entièrement écrite."));
    line.addImageArgument();
    line.addArgument(Cli::tr("ZONE"),
                     Cli::tr("le numéro de la zone dans la liste ou son nom, sans égard à la casse ni aux "
                                    "accents (voir la commande locations)"));
    line.addArgument(QStringLiteral("X"), Cli::tr("XPos, de 0 à 255 (une unité vaut 2 pixels de la carte)"));
    line.addArgument(QStringLiteral("Y"), Cli::tr("YPos, de 0 à 255"));
    line.addOutputOption();
    if (const auto end = line.parse(arguments))
        return *end;
    const auto x = ParseUnit(QStringLiteral("X"), line.argument(2));
    const auto y = ParseUnit(QStringLiteral("Y"), line.argument(3));
    for (const auto *unit : {&x, &y})
        if (const auto *problem = std::get_if<QString>(unit))
            return line.usageError(Cli::tr("position non valide « %1 %2 » : X et Y sont des entiers de 0 à 255. ")
                                       .arg(line.argument(2), line.argument(3)) +
                                   *problem);
    zol::Document document;
    const auto chosen = OpenAreaForEditing(document, line);
    if (const auto *end = std::get_if<EndStatus>(&chosen))
        return end->status;
    const auto &[names, item] = std::get<ChosenArea>(chosen);
    const quint8 xPos = std::get<quint8>(x), yPos = std::get<quint8>(y);
    if (const auto error = document.moveArea(item, {xPos, yPos}))
        return Refuse(FileErrorText(*error));
    if (const zol::SaveOutcome saved = SaveEdits(document, line.output()); saved.failed())
        return Refuse(SaveFailureText(saved));
    // A tree's entry is its landmark line.
    const QString place = document.isSources() ? document.sources().landmarksFile : zol::HexText(document.locPos(), 5);
    Out() << Cli::tr("Position de « %1 » (zone %2) : XPos %3, YPos %4, correctement sauvée vers %5.\n")
                 .arg(names[item])
                 .arg(item)
                 .arg(xPos)
                 .arg(yPos)
                 .arg(place);
    return Success;
}

}  // namespace cli
