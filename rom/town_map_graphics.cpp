#include "rom/town_map_graphics.h"

#include "rom/code_pattern.h"

#include <functional>
#include <vector>

namespace zol {

namespace {

constexpr int MinTileCount = 48;

// What one code pattern's matches say, when they all say the same.
template <typename Value>
struct Reading {
    bool found = false;     // the pattern matched at least once
    std::optional<Value> value;  // what every match agrees on, if they do and it is valid
};

template <typename Value>
Reading<Value> ReadAll(std::span<const quint8> image, const char *code,
                       const std::function<std::optional<Value>(qint64)> &read)
{
    const std::vector<qint64> matches = CodePattern(code).findIn(image);
    Reading<Value> reading{!matches.empty(), std::nullopt};
    for (const qint64 match : matches) {
        const auto value = read(match);
        if (!value || (reading.value && !(*reading.value == *value)))
            return {true, std::nullopt};
        reading.value = value;
    }
    return reading;
}

std::optional<quint8> ByteAt(std::span<const quint8> image, qint64 at)
{
    if (at < 0 || at >= qint64(image.size()))
        return std::nullopt;
    return image[at];
}

// The offset of the pointer at `at` into the bank given by the byte at `bankAt`.
std::optional<qint64> PointerInBank(std::span<const quint8> image, qint64 at, qint64 bankAt)
{
    const auto pointer = WordAt(image, at);
    const auto bank = ByteAt(image, bankAt);
    if (!pointer || !bank)
        return std::nullopt;
    return BankedOffset(*pointer, *bank);
}

struct Tiles {
    qint64 offset = 0;
    int count = 0;
    bool operator==(const Tiles &) const = default;
};

std::variant<Tiles, QString> FindTiles(std::span<const quint8> image)
{
    const auto first = ReadAll<Tiles>(image, TileLoaderCode, [&](qint64 match) -> std::optional<Tiles> {
        const auto offset = PointerInBank(image, match + TileLoaderPointer, match + TileLoaderBank);
        if (!offset)
            return std::nullopt;
        return Tiles{*offset, image[match + TileLoaderCount]};
    });
    const auto second = ReadAll<qint64>(image, SecondTileLoaderCode, [&](qint64 match) {
        return PointerInBank(image, match + SecondTileLoaderPointer, match + SecondTileLoaderBank);
    });
    if (!first.found && !second.found)
        return QStringLiteral("le code qui charge les tiles de la carte est introuvable");
    if ((first.found && !first.value) || (second.found && !second.value))
        return QStringLiteral("le code qui charge les tiles de la carte ne désigne pas un seul endroit");
    if (first.value && second.value && first.value->offset != *second.value)
        return QStringLiteral("les deux codes qui chargent les tiles de la carte ne désignent pas le même endroit");
    if (!first.value)
        return Tiles{*second.value, MinTileCount};
    if (first.value->count < MinTileCount)
        return QStringLiteral("le code ne charge que %1 tiles de la carte sur %2").arg(first.value->count).arg(MinTileCount);
    return *first.value;
}

struct PaletteMap {
    qint64 offset = 0;
    int threshold = 0;
    bool operator==(const PaletteMap &) const = default;
};

std::variant<PaletteMap, QString> FindPaletteMap(std::span<const quint8> image)
{
    const auto found = ReadAll<PaletteMap>(image, PaletteMapCode, [&](qint64 match) -> std::optional<PaletteMap> {
        const auto offset = PointerAt(image, match + PaletteMapPointer);
        if (!offset)
            return std::nullopt;
        return PaletteMap{*offset, image[match + PaletteMapThreshold]};
    });
    if (!found.found)
        return QStringLiteral("le code qui lit les palettes des tiles est introuvable");
    if (!found.value)
        return QStringLiteral("le code qui lit les palettes des tiles ne désigne pas un seul endroit");
    return *found.value;
}

struct Colours {
    qint64 first = 0;
    std::optional<qint64> girl;
    bool operator==(const Colours &) const = default;
};

std::variant<Colours, QString> FindColours(std::span<const quint8> image)
{
    const auto cristal = ReadAll<Colours>(image, CristalColoursCode, [&](qint64 match) -> std::optional<Colours> {
        const auto first = PointerAt(image, match + CristalColoursPointer);
        const auto girl = PointerAt(image, match + CristalGirlColoursPointer);
        if (!first || !girl)
            return std::nullopt;
        return Colours{*first, *girl};
    });
    const auto orArgent = ReadAll<Colours>(image, OrArgentColoursCode, [&](qint64 match) -> std::optional<Colours> {
        const auto first = PointerAt(image, match + OrArgentColoursPointer);
        if (!first)
            return std::nullopt;
        return Colours{*first, std::nullopt};
    });
    if (cristal.found && orArgent.found)
        return QStringLiteral("le code qui charge les couleurs de la carte est celui de Cristal et celui d'Or et Argent");
    const auto &found = cristal.found ? cristal : orArgent;
    if (!found.found)
        return QStringLiteral("le code qui charge les couleurs de la carte est introuvable");
    if (!found.value)
        return QStringLiteral("le code qui charge les couleurs de la carte ne désigne pas un seul endroit");
    return *found.value;
}

}  // namespace

std::variant<TownMapGraphicsPlaces, QString> FindTownMapGraphics(std::span<const quint8> image)
{
    const auto tiles = FindTiles(image);
    if (const auto *reason = std::get_if<QString>(&tiles))
        return *reason;
    const auto paletteMap = FindPaletteMap(image);
    if (const auto *reason = std::get_if<QString>(&paletteMap))
        return *reason;
    const auto colours = FindColours(image);
    if (const auto *reason = std::get_if<QString>(&colours))
        return *reason;
    const auto &t = std::get<Tiles>(tiles);
    const auto &p = std::get<PaletteMap>(paletteMap);
    const auto &c = std::get<Colours>(colours);
    return TownMapGraphicsPlaces{t.offset, t.count, p.offset, p.threshold, c.first, c.girl};
}

}  // namespace zol
