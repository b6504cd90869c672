#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/status_text.h"

namespace cli {

namespace {

QString OffsetLine(const QString &table, const zol::FoundOffset &found)
{
    return QStringLiteral("%1 : %2 (%3)\n").arg(table, zol::HexText(found.offset, 5), zol::FoundByText(found.how));
}

}  // namespace

int Info(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("info"),
                     QStringLiteral("Affiche la version et la langue de l'image, les offsets de ses deux Worldmaps et de "
                                    "sa table des positions (et comment ils ont été trouvés), et le nombre de ses zones."));
    line.addArgument(QStringLiteral("IMAGE"), QStringLiteral("l'image de cartouche (.gb ou .gbc)"));
    if (const auto end = line.parse(arguments))
        return *end;
    const auto rom = OpenImage(line.argument(0));
    if (!rom)
        return Refused;
    const zol::TownMapTables &tables = rom->tables();
    Out() << QStringLiteral("Version : %1\n").arg(zol::GameText(rom->version()));
    Out() << QStringLiteral("Langue : %1\n").arg(zol::LanguageText(rom->language()));
    Out() << OffsetLine(QStringLiteral("Worldmap Johto"), tables.johtoMap);
    Out() << OffsetLine(QStringLiteral("Worldmap Kanto"), tables.kantoMap);
    Out() << OffsetLine(QStringLiteral("Table des positions"), tables.locationTable);
    Out() << QStringLiteral("Zones : %1\n").arg(zol::AreaCount(*rom));
    return Success;
}

}  // namespace cli
