#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/area_names.h"
#include "editor/status_text.h"

namespace cli {

int Info(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("info"),
                     QStringLiteral("Affiche la version de l'image, les offsets de ses deux Worldmaps et de sa table "
                                    "des positions, et le nombre de ses zones."));
    line.addArgument(QStringLiteral("IMAGE"), QStringLiteral("l'image de cartouche (.gb ou .gbc)"));
    if (const auto end = line.parse(arguments))
        return *end;
    const auto rom = OpenImage(line.argument(0));
    if (!rom)
        return Refused;
    const zol::Version version = rom->version();
    Out() << QStringLiteral("Version : %1\n").arg(zol::GameText(version));
    for (const zol::Region region : {zol::Johto, zol::Kanto})
        Out() << QStringLiteral("Worldmap %1 : %2\n")
                     .arg(zol::RegionName(region), zol::HexText(zol::MapOffset(version, region), 5));
    Out() << QStringLiteral("Table des positions : %1\n").arg(zol::HexText(zol::LocationTableBase(version), 5));
    Out() << QStringLiteral("Zones : %1\n").arg(zol::AreaNames(version).size());
    return Success;
}

}  // namespace cli
