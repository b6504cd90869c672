#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/status_text.h"
#include "wording/game_texts.h"
#include "wording/table_reasons.h"

#include <QFileInfo>

namespace cli {

namespace {

QString OffsetLine(const QString &table, const zol::FoundOffset &found)
{
    return Cli::tr("%1 : %2 (%3)\n").arg(table, zol::HexText(found.offset, 5), zol::FoundByText(found.how));
}

// A tree's files the town map is read from, instead of an image's offsets.
int SourcesInfo(const QString &path)
{
    zol::Document document;
    if (!OpenForReading(document, path))
        return Refused;
    const zol::TownMapSources &sources = document.sources();
    Out() << Cli::tr("Sources : %1\n").arg(zol::GameText(document.version()));
    for (int region = 0; region < document.format().regionCount(); ++region) {
        const zol::RegionFormat &format = document.format().regions[size_t(region)];
        Out() << Cli::tr("Worldmap %1 : %2, zones %3 à %4\n")
                     .arg(format.name, sources.maps[size_t(region)].file)
                     .arg(format.firstArea)
                     .arg(format.lastArea);
    }
    Out() << Cli::tr("Table des positions : %1\n").arg(sources.landmarksFile);
    Out() << Cli::tr("Zones : %1\n").arg(document.format().areaCount);
    return Success;
}

}  // namespace

int Info(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("info"),
                     Cli::tr("Affiche la version et la langue de l'image, pour chaque région l'offset de sa Worldmap "
                                    "et ses zones, l'offset de sa table des positions (et comment ils ont été trouvés), "
                                    "et le nombre de ses zones."));
    line.addImageArgument();
    if (const auto end = line.parse(arguments))
        return *end;
    if (QFileInfo(line.argument(0)).isDir())
        return SourcesInfo(line.argument(0));
    const auto rom = OpenImage(line.argument(0));
    if (!rom)
        return Refused;
    const zol::TownMapTables &tables = rom->tables();
    Out() << Cli::tr("Version : %1\n").arg(zol::GameText(rom->version()));
    Out() << Cli::tr("Langue : %1\n").arg(zol::LanguageText(rom->language()));
    for (const zol::RegionTable &region : tables.regions)
        Out() << Cli::tr("Worldmap %1 : %2 (%3), zones %4 à %5\n")
                     .arg(region.name, zol::HexText(region.map.offset, 5), zol::FoundByText(region.map.how))
                     .arg(region.firstArea)
                     .arg(region.lastArea);
    Out() << OffsetLine(Cli::tr("Table des positions"), tables.locationTable);
    Out() << Cli::tr("Zones : %1\n").arg(zol::AreaCount(*rom));
    return Success;
}

}  // namespace cli
