#include "rom/town_map_graphics.h"

#include "rom/code_pattern.h"
#include "rom/polished_graphics.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace zol {

namespace {

// The fewest tiles a loader may ask for, and also the count assumed when only the second loader is
// found.
constexpr int MinTileCount = 48;

// What every match of a pattern agrees on, or why not; nothing when it matched nowhere.
template <typename Value>
using Reading = std::optional<std::variant<Value, GraphicsProblem>>;

template <typename Value>
Reading<Value> ReadAll(const std::vector<qint64> &matches, const GraphicsProblem &notOnePlace,
                       const std::function<std::optional<Value>(qint64)> &read)
{
    if (matches.empty())
        return std::nullopt;
    using Found = std::variant<Value, GraphicsProblem>;
    // A match whose value cannot be read gives the same reason as matches that disagree, so one
    // unreadable match is not skipped in favour of the others.
    return ReadAgreeing<Value, GraphicsProblem>(matches, notOnePlace, [&](qint64 match) -> Found {
        if (auto value = read(match))
            return *value;
        return notOnePlace;
    });
}

// Where each piece of code matched.
struct GraphicsMatches {
    std::vector<qint64> tileLoader, secondTileLoader, paletteMap, cristalColours, orArgentColours, polishedTileLoader;
};

GraphicsMatches MatchesIn(const CodeMatches &code)
{
    const auto all = GraphicsCode();
    // The indices follow the order of the list in GraphicsCode, and the braces follow the order of
    // the struct's fields. A pattern added in the middle of the list must be added at the same
    // position in all of them.
    return {code.of(*all[0]), code.of(*all[1]), code.of(*all[2]), code.of(*all[3]), code.of(*all[4]), code.of(*all[5])};
}

struct Tiles {
    qint64 offset = 0;
    int count = 0;
};

// Loaders that point to the same stream agree, whatever number of its tiles each asks for:
// a hack may load the map's tiles with more graphics after them in one stream.
std::variant<Tiles, GraphicsProblem> FindTiles(std::span<const quint8> image, const GraphicsMatches &code)
{
    const GraphicsProblem notOnePlace{GraphicsProblemKind::TileCodeNotOnePlace};
    const std::vector<qint64> &loaders = code.tileLoader;
    // A match at $1000 has its pointer from $1001 and its bank at $1008. The count at $1007 is
    // left out of this reading, so that loaders with different counts still agree.
    const auto first = ReadAll<qint64>(loaders, notOnePlace, [&](qint64 match) {
        return PointerInBank(image, match + TileLoaderPointer, match + TileLoaderBank);
    });
    int count = 0;
    // The largest request wins: loaders asking for 48 and 96 tiles of one stream give 96. The
    // index stays inside the image because the matched pattern itself covers that byte.
    for (const qint64 match : loaders)
        count = std::max<int>(count, image[match + TileLoaderCount]);
    const auto second = ReadAll<qint64>(code.secondTileLoader, notOnePlace, [&](qint64 match) {
        return PointerInBank(image, match + SecondTileLoaderPointer, match + SecondTileLoaderBank);
    });
    if (!first && !second)
        return GraphicsProblem{GraphicsProblemKind::TileCodeMissing};
    // A kind of loader that matched nowhere is no failure as long as the other matched. One that
    // matched but could not be read as a single place is, even when the other reads well; the
    // first loader's reason takes precedence.
    for (const GraphicsProblem *reason : {first ? std::get_if<GraphicsProblem>(&*first) : nullptr,
                                  second ? std::get_if<GraphicsProblem>(&*second) : nullptr})
        if (reason)
            return *reason;
    if (!first)
        return Tiles{std::get<qint64>(*second), MinTileCount};
    // Past the loop, a reading that is present holds an offset, so std::get cannot throw here.
    const Tiles tiles{std::get<qint64>(*first), count};
    if (second && tiles.offset != std::get<qint64>(*second))
        return GraphicsProblem{GraphicsProblemKind::TileCodesApart};
    // Checked after the offsets are compared, so loaders that point apart are reported as such
    // even when the count is also too low. A count of 47 fails, 48 passes.
    if (tiles.count < MinTileCount)
        return GraphicsProblem{GraphicsProblemKind::TooFewTilesLoaded, {tiles.count, MinTileCount}};
    return tiles;
}

struct PaletteMap {
    qint64 offset = 0;
    int threshold = 0;
    // Compares the threshold too, so matches that share a map but differ in threshold do not
    // agree.
    bool operator==(const PaletteMap &) const = default;
};

std::variant<PaletteMap, GraphicsProblem> FindPaletteMap(std::span<const quint8> image, const GraphicsMatches &code)
{
    const auto found = ReadAll<PaletteMap>(
        code.paletteMap, GraphicsProblem{GraphicsProblemKind::PaletteCodeNotOnePlace},
        [&](qint64 match) -> std::optional<PaletteMap> {
            const auto offset = PointerAt(image, match + PaletteMapPointer);
            if (!offset)
                return std::nullopt;
            return PaletteMap{*offset, image[match + PaletteMapThreshold]};
        });
    if (!found)
        return GraphicsProblem{GraphicsProblemKind::PaletteCodeMissing};
    return *found;
}

struct Colours {
    qint64 first = 0;
    std::optional<qint64> girl;
    bool operator==(const Colours &) const = default;
};

std::variant<Colours, GraphicsProblem> FindColours(std::span<const quint8> image, const GraphicsMatches &code)
{
    const GraphicsProblem notOnePlace{GraphicsProblemKind::ColourCodeNotOnePlace};
    const auto cristal = ReadAll<Colours>(code.cristalColours, notOnePlace, [&](qint64 match) -> std::optional<Colours> {
        const auto first = PointerAt(image, match + CristalColoursPointer);
        const auto girl = PointerAt(image, match + CristalGirlColoursPointer);
        // The code names the girl's set before the first one, at bytes 8 and 13, and both pointers
        // must be readable: a match with only one is a failure, not a set without girl colours.
        if (!first || !girl)
            return std::nullopt;
        return Colours{*first, *girl};
    });
    const auto orArgent = ReadAll<Colours>(code.orArgentColours, notOnePlace, [&](qint64 match) -> std::optional<Colours> {
        const auto first = PointerAt(image, match + OrArgentColoursPointer);
        if (!first)
            return std::nullopt;
        return Colours{*first, std::nullopt};
    });
    // Tests whether each code matched, not whether it could be read, so finding both is reported
    // ahead of any reading problem.
    if (cristal && orArgent)
        return GraphicsProblem{GraphicsProblemKind::ColourCodeOfBoth};
    if (!cristal && !orArgent)
        return GraphicsProblem{GraphicsProblemKind::ColourCodeMissing};
    return cristal ? *cristal : *orArgent;
}

}  // namespace

std::span<const CodePattern *const> GraphicsCode()
{
    // Static, because the returned span and the pointers in it are kept by callers such as
    // ProgramCode.
    static const CodePattern patterns[] = {CodePattern(TileLoaderCode),      CodePattern(SecondTileLoaderCode),
                                           CodePattern(PaletteMapCode),      CodePattern(CristalColoursCode),
                                           CodePattern(OrArgentColoursCode), CodePattern(PolishedTileLoaderCode)};
    static const CodePattern *const all[] = {&patterns[0], &patterns[1], &patterns[2],
                                             &patterns[3], &patterns[4], &patterns[5]};
    return all;
}

std::variant<TownMapGraphicsPlaces, GraphicsProblem> FindTownMapGraphics(std::span<const quint8> image)
{
    return FindTownMapGraphics(image, CodeMatches(GraphicsCode(), image));
}

std::variant<TownMapGraphicsPlaces, GraphicsProblem> FindTownMapGraphics(std::span<const quint8> image,
                                                                 const CodeMatches &matches)
{
    const GraphicsMatches code = MatchesIn(matches);
    if (code.tileLoader.empty() && code.secondTileLoader.empty() && !code.polishedTileLoader.empty())
        return FindPolishedGraphics(image, code.polishedTileLoader);
    const auto tiles = FindTiles(image, code);
    if (const auto *reason = std::get_if<GraphicsProblem>(&tiles))
        return *reason;
    const auto paletteMap = FindPaletteMap(image, code);
    if (const auto *reason = std::get_if<GraphicsProblem>(&paletteMap))
        return *reason;
    const auto colours = FindColours(image, code);
    if (const auto *reason = std::get_if<GraphicsProblem>(&colours))
        return *reason;
    const auto &t = std::get<Tiles>(tiles);
    const auto &p = std::get<PaletteMap>(paletteMap);
    const auto &c = std::get<Colours>(colours);
    TownMapGraphicsPlaces places;
    places.tiles = t.offset;
    places.tileCount = t.count;
    places.paletteMap = p.offset;
    places.paletteThreshold = p.threshold;
    places.colours = c.first;
    places.girlColours = c.girl;
    return places;
}

}  // namespace zol
