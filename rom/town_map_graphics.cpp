#include "rom/town_map_graphics.h"

#include "rom/code_pattern.h"
#include "rom/polished_graphics.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <vector>

// The context of the words telling why the town map's graphics were not found.
class GraphicsText {
    Q_DECLARE_TR_FUNCTIONS(GraphicsText)
};

namespace zol {

namespace {

constexpr int MinTileCount = 48;

// What every match of a pattern agrees on, or why not; nothing when it matched nowhere.
template <typename Value>
using Reading = std::optional<std::variant<Value, QString>>;

template <typename Value>
Reading<Value> ReadAll(const std::vector<qint64> &matches, const QString &notOnePlace,
                       const std::function<std::optional<Value>(qint64)> &read)
{
    if (matches.empty())
        return std::nullopt;
    return ReadAgreeing<Value, QString>(matches, notOnePlace, [&](qint64 match) -> std::variant<Value, QString> {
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
    return {code.of(*all[0]), code.of(*all[1]), code.of(*all[2]), code.of(*all[3]), code.of(*all[4]), code.of(*all[5])};
}

struct Tiles {
    qint64 offset = 0;
    int count = 0;
};

// Loaders that point to the same stream agree, whatever number of its tiles each asks for:
// a hack may load the map's tiles with more graphics after them in one stream.
std::variant<Tiles, QString> FindTiles(std::span<const quint8> image, const GraphicsMatches &code)
{
    const QString notOnePlace = GraphicsText::tr("le code qui charge les tiles de la carte ne désigne pas un seul endroit");
    const std::vector<qint64> &loaders = code.tileLoader;
    const auto first = ReadAll<qint64>(loaders, notOnePlace, [&](qint64 match) {
        return PointerInBank(image, match + TileLoaderPointer, match + TileLoaderBank);
    });
    int count = 0;
    for (const qint64 match : loaders)
        count = std::max<int>(count, image[match + TileLoaderCount]);
    const auto second = ReadAll<qint64>(code.secondTileLoader, notOnePlace, [&](qint64 match) {
        return PointerInBank(image, match + SecondTileLoaderPointer, match + SecondTileLoaderBank);
    });
    if (!first && !second)
        return GraphicsText::tr("le code qui charge les tiles de la carte est introuvable");
    for (const QString *reason : {first ? std::get_if<QString>(&*first) : nullptr,
                                  second ? std::get_if<QString>(&*second) : nullptr})
        if (reason)
            return *reason;
    if (!first)
        return Tiles{std::get<qint64>(*second), MinTileCount};
    const Tiles tiles{std::get<qint64>(*first), count};
    if (second && tiles.offset != std::get<qint64>(*second))
        return GraphicsText::tr("les deux codes qui chargent les tiles de la carte ne désignent pas le même endroit");
    if (tiles.count < MinTileCount)
        return GraphicsText::tr("le code ne charge que %1 tiles de la carte sur %2").arg(tiles.count).arg(MinTileCount);
    return tiles;
}

struct PaletteMap {
    qint64 offset = 0;
    int threshold = 0;
    bool operator==(const PaletteMap &) const = default;
};

std::variant<PaletteMap, QString> FindPaletteMap(std::span<const quint8> image, const GraphicsMatches &code)
{
    const auto found = ReadAll<PaletteMap>(
        code.paletteMap, GraphicsText::tr("le code qui lit les palettes des tiles ne désigne pas un seul endroit"),
        [&](qint64 match) -> std::optional<PaletteMap> {
            const auto offset = PointerAt(image, match + PaletteMapPointer);
            if (!offset)
                return std::nullopt;
            return PaletteMap{*offset, image[match + PaletteMapThreshold]};
        });
    if (!found)
        return GraphicsText::tr("le code qui lit les palettes des tiles est introuvable");
    return *found;
}

struct Colours {
    qint64 first = 0;
    std::optional<qint64> girl;
    bool operator==(const Colours &) const = default;
};

std::variant<Colours, QString> FindColours(std::span<const quint8> image, const GraphicsMatches &code)
{
    const QString notOnePlace = GraphicsText::tr("le code qui charge les couleurs de la carte ne désigne pas un seul endroit");
    const auto cristal = ReadAll<Colours>(code.cristalColours, notOnePlace, [&](qint64 match) -> std::optional<Colours> {
        const auto first = PointerAt(image, match + CristalColoursPointer);
        const auto girl = PointerAt(image, match + CristalGirlColoursPointer);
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
    if (cristal && orArgent)
        return GraphicsText::tr("le code qui charge les couleurs de la carte est celui de Cristal et celui d'Or et Argent");
    if (!cristal && !orArgent)
        return GraphicsText::tr("le code qui charge les couleurs de la carte est introuvable");
    return cristal ? *cristal : *orArgent;
}

}  // namespace

std::span<const CodePattern *const> GraphicsCode()
{
    static const CodePattern patterns[] = {CodePattern(TileLoaderCode),      CodePattern(SecondTileLoaderCode),
                                           CodePattern(PaletteMapCode),      CodePattern(CristalColoursCode),
                                           CodePattern(OrArgentColoursCode), CodePattern(PolishedTileLoaderCode)};
    static const CodePattern *const all[] = {&patterns[0], &patterns[1], &patterns[2],
                                             &patterns[3], &patterns[4], &patterns[5]};
    return all;
}

std::variant<TownMapGraphicsPlaces, QString> FindTownMapGraphics(std::span<const quint8> image)
{
    return FindTownMapGraphics(image, CodeMatches(GraphicsCode(), image));
}

std::variant<TownMapGraphicsPlaces, QString> FindTownMapGraphics(std::span<const quint8> image,
                                                                 const CodeMatches &matches)
{
    const GraphicsMatches code = MatchesIn(matches);
    if (code.tileLoader.empty() && code.secondTileLoader.empty() && !code.polishedTileLoader.empty())
        return FindPolishedGraphics(image, code.polishedTileLoader);
    const auto tiles = FindTiles(image, code);
    if (const auto *reason = std::get_if<QString>(&tiles))
        return *reason;
    const auto paletteMap = FindPaletteMap(image, code);
    if (const auto *reason = std::get_if<QString>(&paletteMap))
        return *reason;
    const auto colours = FindColours(image, code);
    if (const auto *reason = std::get_if<QString>(&colours))
        return *reason;
    const auto &t = std::get<Tiles>(tiles);
    const auto &p = std::get<PaletteMap>(paletteMap);
    const auto &c = std::get<Colours>(colours);
    return TownMapGraphicsPlaces{t.offset, t.count, p.offset, p.threshold, c.first, c.girl};
}

}  // namespace zol
