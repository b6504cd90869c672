#pragma once
// Finding the town map's tables in an image the way the game does: through the code that
// reads them. Every pointer found is checked before it is trusted; an image whose tables
// cannot be found is refused rather than written at a guess.

#include "rom/code_pattern.h"
#include "rom/found_offset.h"
#include "rom/map_cell.h"
#include "rom/name_charset.h"

#include <QList>
#include <QString>
#include <span>
#include <variant>
#include <vector>

namespace zol {

// A region of the town map: its map and the list items of the areas that lie in it.
struct RegionTable {
    // As the region list shows it: "Johto", "Kanto".
    QString name;
    FoundOffset map;
    int firstArea = 0;
    // The region's last area, included; before firstArea when it has none.
    int lastArea = -1;
};

struct TownMapTables {
    // In the order the region list shows them.
    std::vector<RegionTable> regions;
    CellFormat cellFormat = CellFormat::Tile;
    // Entry 0 of the location table; entry k lies 4 × k bytes after it.
    FoundOffset locationTable;
    int areaCount = 0;
    // The longest area name the game copies, its end byte included.
    int nameLength = 0;
    NameCharset nameCharset = NameCharset::Game;
};

// The tables a finder can fail to find.
enum class TownMapTable { Maps, Locations, Names, Regions };

// Why a table cannot be trusted. Each names, in TablesNotFound::numbers and ::region, what
// wording/table_reasons.h shows of it.
enum class TablesProblem {
    CodeMissing,         // the table's code is nowhere in the image
    CodeDisagrees,       // the code is there several times, with different offsets
    APointerOutOfBank,   // one of the code's pointers leaves its bank
    PointerOutOfBank,    // the code's one pointer leaves its bank
    KantoOutsideAreas,   // numbers: Kanto's first and last area, the area count
    FirstNameUnreadable,
    NameCopyRewritten,
    NamesElsewhere,      // the names' code points at no location table
    FewNamesReadable,    // numbers: the names read, the areas
    MapNotMap,           // region; numbers: the map's offset
    OrangeFillMissing,
    JohtoFillMissing,
    RegionChoiceMissing,
    RegionsApart,        // numbers: Kanto's first area, the Orange Islands', the area count
    FillRewritten,
    FlipsRewritten,
    FillAndFlipsApart,
};

struct TablesNotFound {
    TablesNotFound(TownMapTable table, TablesProblem problem, QList<qint64> numbers = {}, QString region = {})
        : table(table), problem(problem), numbers(std::move(numbers)), region(std::move(region))
    {
    }

    TownMapTable table;
    TablesProblem problem;
    QList<qint64> numbers;
    // The region the problem is about, as the region list names it.
    QString region;

    // The table's code is nowhere in the image, as opposed to found but failing a check.
    bool codeMissing() const { return problem == TablesProblem::CodeMissing; }
    bool operator==(const TablesNotFound &) const = default;
};

// The code the tables are read through, and the tables it reads, where `code` holds its matches.
std::span<const CodePattern *const> TablesCode();
std::variant<TownMapTables, TablesNotFound> FindTownMapTables(std::span<const quint8> image, const CodeMatches &code);
std::variant<TownMapTables, TablesNotFound> FindTownMapTables(std::span<const quint8> image);

// A region map at offset as the game copies it: 360 bytes, none of them $FF, then $FF.
bool HoldsMapAt(std::span<const quint8> image, qint64 offset);
// The games' two regions, Johto's areas before Kanto's: item 0 up to the first Kanto area,
// then the rest of the table.
std::vector<RegionTable> TwoRegions(qint64 johtoMap, qint64 kantoMap, FoundBy how, int firstKantoArea, int areaCount);

}  // namespace zol
