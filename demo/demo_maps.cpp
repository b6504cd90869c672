#include "demo/demo_maps.h"

#include "rom/town_tiles.h"

#include <array>
#include <cstring>
#include <string>

namespace zol {

namespace {

// The inside of a map, within its frame, one character a cell:
//   ~  open sea                 -  |  +  sea route across, down, and its bend or end
//   #  land: its coast follows the sea around it
//   M  mountain: its edge follows the land around it
//   T  town        =  road      o  sight on a road     x  sight on land
//   ^  sight on a mountain      @  sight on the sea    b  land with its coast left and below
//   (  )  the name box's corners, 1 2 3 4 the region's name between them
constexpr int InsideColumns = MapColumns - 2;
constexpr int InsideRows = MapRows - 2;
using Drawing = std::array<const char *, InsideRows>;

constexpr Drawing JohtoDrawing = {
    "~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~#####~~~~~",
    "~~~~~~~###x####~~~",
    "~~~~~~###MMM####~~",
    "~~~~~##T#M^M#=T##~",
    "~~~~###=#MMM#=###~",
    "~~~~T===o===o===#~",
    "~~~#=#####=#MMM=#~",
    "~~~b=##T===#M^M=#~",
    "~+--T###=###MMMT#~",
    "~|~~#x##o#~~#x#=#~",
    "~|~~####=#~~~##T#~",
    "~T#~~###T#~~~~~~~~",
    "~##~~~~~|~~~~~##~~",
    "~~~~~~~~+-@--+T#~~",
    "(1234)~~~~~~~~~~~~",
};

constexpr Drawing KantoDrawing = {
    "~~~~~~~~~~~~~~~~~~",
    "~~~~~##########~~~",
    "~~~~#=T===o===T#~~",
    "~~~##=MMM#=#x###~~",
    "~~###=M^M#=######~",
    "~~#T==MMM#T====##~",
    "~~#=######=#x#=##~",
    "~~#===T=o======T#~",
    "~~#=#x##=##MMM#=#~",
    "~~#=####=##MMM#=#~",
    "~~#T====T=o=====#~",
    "~~~~#=#x##~@~~#T#~",
    "~~~~bT###~~~~~~|~~",
    "~~##~|~~~~~~~~~|~~",
    "~~#T-+-----@---+~~",
    "~~~~~~~~~~~~(1234)",
};

constexpr bool RowsFill(const Drawing &drawing)
{
    for (const char *row : drawing) {
        if (std::char_traits<char>::length(row) != InsideColumns)
            return false;
    }
    return true;
}
static_assert(RowsFill(JohtoDrawing) && RowsFill(KantoDrawing));

struct Legend {
    char mark;
    quint8 tile;
};

constexpr std::array FixedTiles = {
    Legend{'~', tiles::Sea},         Legend{'-', tiles::SeaRouteAcross}, Legend{'|', tiles::SeaRouteDown},
    Legend{'+', tiles::SeaRouteDot}, Legend{'T', tiles::Town},           Legend{'=', tiles::Road},
    Legend{'o', tiles::SightOnRoad}, Legend{'x', tiles::SightOnLand},    Legend{'^', tiles::SightOnMountain},
    Legend{'@', tiles::SightOnSea},  Legend{'b', tiles::CoastLeftAndBelow}, Legend{'(', tiles::NameBoxLeft},
    Legend{')', tiles::NameBoxRight},
};

constexpr const char *LandMarks = "#bMTox^=";
constexpr const char *MountainMarks = "M^";

bool IsOneOf(char mark, const char *marks)
{
    return std::strchr(marks, mark) != nullptr;
}

// Beyond the drawing lies the frame, which the land never crosses: it counts as sea.
char MarkAt(const Drawing &drawing, int column, int row)
{
    if (column < 0 || column >= InsideColumns || row < 0 || row >= InsideRows)
        return '~';
    return drawing[row][column];
}

// The block tile whose edges face the neighbours that are not part of the block.
quint8 BlockTile(quint8 block, const Drawing &drawing, int column, int row, const char *blockMarks)
{
    const auto outside = [&](int dc, int dr) { return !IsOneOf(MarkAt(drawing, column + dc, row + dr), blockMarks); };
    const int blockRow = outside(0, -1) ? 0 : outside(0, 1) ? 2 : 1;
    const int blockColumn = outside(-1, 0) ? 0 : outside(1, 0) ? 2 : 1;
    return block + blockRow * tiles::BlockRowStep + blockColumn;
}

quint8 InsideTile(const Drawing &drawing, quint8 name, int column, int row)
{
    const char mark = drawing[row][column];
    if (mark == '#')
        return BlockTile(tiles::LandBlock, drawing, column, row, LandMarks);
    if (mark == 'M')
        return BlockTile(tiles::MountainBlock, drawing, column, row, MountainMarks);
    if (mark >= '1' && mark < '1' + tiles::NameTiles)
        return name + (mark - '1');
    for (const Legend &legend : FixedTiles) {
        if (legend.mark == mark)
            return legend.tile;
    }
    // No tile: a mark missing from the legend shows as a broken cell, not as plausible land.
    return 0xFF;
}

quint8 FrameTile(int column, int row)
{
    using namespace tiles;
    const bool left = column == 0;
    const bool right = column == MapColumns - 1;
    if (row == 0)
        return left ? FrameTopLeft : right ? FrameTopRight : FrameAcross;
    if (row == MapRows - 1)
        return left ? FrameBottomLeft : right ? FrameBottomRight : FrameAcross;
    return FrameDown;
}

bool OnFrame(int column, int row)
{
    return column == 0 || row == 0 || column == MapColumns - 1 || row == MapRows - 1;
}

}  // namespace

QByteArray DemoMap(int region)
{
    const Drawing &drawing = region == Johto ? JohtoDrawing : KantoDrawing;
    const quint8 name = region == Johto ? tiles::JohtoName : tiles::KantoName;
    QByteArray map(MapBytes, '\0');
    for (int row = 0; row < MapRows; ++row) {
        for (int column = 0; column < MapColumns; ++column) {
            map[row * MapColumns + column] = char(OnFrame(column, row) ? FrameTile(column, row)
                                                                    : InsideTile(drawing, name, column - 1, row - 1));
        }
    }
    return map;
}

}  // namespace zol
