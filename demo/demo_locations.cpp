#include "demo/demo_locations.h"

#include "demo/demo_maps.h"
#include "editor/area_names.h"
#include "rom/town_tiles.h"

#include <QByteArray>

namespace zol {

namespace {

// What each area of Or and Argent's list is, in list order: T a town, R a route, P any other place.
constexpr const char *JohtoKinds = "PTRTRRTPRPPRTPPRTPRPRRTPPRRTPRPRTRPTRPRPTPRPRP";
constexpr const char *KantoKinds = "TRTRTRPRTRRRPRTPRRRPRPTPTTRRRRRRRRTRRPTRRPRTRRPRP";
// Cristal's list has one place more, its Battle Tower, just after the lighthouse.
constexpr int CristalTowerItem = 29;

bool ShowsKind(quint8 tile, char kind)
{
    using namespace tiles;
    switch (kind) {
    case 'T': return tile == Town;
    case 'R': return tile == Road || tile == SeaRouteAcross || tile == SeaRouteDown || tile == SeaRouteDot;
    default: return tile == SightOnRoad || tile == SightOnMountain || tile == SightOnSea || tile == SightOnLand;
    }
}

QList<QPoint> CellsShowing(const QByteArray &map, char kind)
{
    QList<QPoint> cells;
    for (int cell = 0; cell < map.size(); ++cell) {
        if (ShowsKind(quint8(map[cell]), kind))
            cells.append(QPoint(cell % MapColumns, cell / MapColumns));
    }
    return cells;
}

// Spreads the areas of each kind evenly over the map's cells that show that kind;
// when a kind has more areas than cells, neighbours in the list share a cell.
QList<QPoint> PlaceAreas(const QByteArray &map, const QByteArray &kinds)
{
    QList<QPoint> placed(kinds.size());
    for (const char kind : {'T', 'R', 'P'}) {
        const QList<QPoint> cells = CellsShowing(map, kind);
        const qsizetype areas = kinds.count(kind);
        qsizetype area = 0;
        for (qsizetype item = 0; item < kinds.size(); ++item) {
            if (kinds[item] == kind)
                placed[item] = cells.value(area++ * cells.size() / areas);
        }
    }
    return placed;
}

}  // namespace

QList<QPoint> DemoLocationCells(Version version)
{
    QByteArray johtoKinds(JohtoKinds);
    if (version == Version::Cristal)
        johtoKinds.insert(CristalTowerItem, 'P');
    Q_ASSERT(johtoKinds.size() == KnownFirstKantoArea(version));
    return PlaceAreas(DemoMap(Johto), johtoKinds) + PlaceAreas(DemoMap(Kanto), KantoKinds);
}

}  // namespace zol
