#include "rom/polished_graphics.h"

#include "rom/code_pattern.h"
#include "rom/polished_maps.h"

#include <QCoreApplication>

// The context of the words telling why the hack's graphics were not found.
class PolishedGraphicsText {
    Q_DECLARE_TR_FUNCTIONS(PolishedGraphicsText)
};

namespace zol {

namespace {

// The hack's own palettes: 0 for the screen furniture, 1-7 for the map, which its code loads.
constexpr int PaletteCount = 8;
constexpr int FirstLoadedPalette = 1;

// Where each piece lies in the code: the palette map routine's threshold and the call to its
// lookup, the lookup's pointer to the map, and the colours' pointer.
constexpr int PaletteMapThreshold = 12;
constexpr int PaletteMapCall = 16;
constexpr int PaletteLookupPointer = 1;
constexpr int ColoursPointer = 1;

// The words the other images' graphics are refused with, where they mean the same here.
QString GraphicsText(const char *text)
{
    return QCoreApplication::translate("GraphicsText", text);
}

// What every match agrees on, or why not.
template <typename Value, typename Read>
std::variant<Value, QString> ReadEvery(const std::vector<qint64> &matches, const QString &missing,
                                       const QString &notOnePlace, Read read)
{
    if (matches.empty())
        return missing;
    return ReadAgreeing<Value, QString>(matches, notOnePlace, [&](qint64 match) -> std::variant<Value, QString> {
        if (const std::optional<Value> value = read(match))
            return *value;
        return notOnePlace;
    });
}

struct PaletteMap {
    qint64 offset = 0;
    int threshold = 0;
    bool operator==(const PaletteMap &) const = default;
};

// The routine gives each tile below its threshold the palette its lookup reads from the map.
std::variant<PaletteMap, QString> FindPaletteMap(std::span<const quint8> image, const std::vector<qint64> &routines)
{
    static const CodePattern lookup(PolishedPaletteLookupCode);
    const QString notOnePlace = GraphicsText("le code qui lit les palettes des tiles ne désigne pas un seul endroit");
    bool callsLookup = true;
    auto found = ReadEvery<PaletteMap>(
        routines, GraphicsText("le code qui lit les palettes des tiles est introuvable"), notOnePlace,
        [&](qint64 match) -> std::optional<PaletteMap> {
            const auto called = PointerAt(image, match + PaletteMapCall);
            if (!called || !lookup.matchesAt(image, *called)) {
                callsLookup = false;
                return std::nullopt;
            }
            const auto map = PointerAt(image, *called + PaletteLookupPointer);
            if (!map)
                return std::nullopt;
            return PaletteMap{*map, image[size_t(match + PaletteMapThreshold)]};
        });
    if (!callsLookup)
        return PolishedGraphicsText::tr("le code qui lit les palettes des tiles n'appelle pas la routine qui les cherche");
    return found;
}

}  // namespace

std::variant<TownMapGraphicsPlaces, QString> FindPolishedGraphics(std::span<const quint8> image,
                                                                  const std::vector<qint64> &tileLoaders)
{
    static const CodePattern paletteMapCode(PolishedPaletteMapCode);
    static const CodePattern coloursCode(PolishedColoursCode);
    const auto tiles = ReadEvery<qint64>(
        tileLoaders, QString(), GraphicsText("le code qui charge les tiles de la carte ne désigne pas un seul endroit"),
        [&](qint64 match) {
            return PointerInBank(image, match + PolishedTileLoaderPointer, match + PolishedTileLoaderBank);
        });
    if (const auto *reason = std::get_if<QString>(&tiles))
        return *reason;
    const auto paletteMap = FindPaletteMap(image, paletteMapCode.findIn(image));
    if (const auto *reason = std::get_if<QString>(&paletteMap))
        return *reason;
    const auto colours = ReadEvery<qint64>(
        coloursCode.findIn(image), GraphicsText("le code qui charge les couleurs de la carte est introuvable"),
        GraphicsText("le code qui charge les couleurs de la carte ne désigne pas un seul endroit"),
        [&](qint64 match) { return PointerAt(image, match + ColoursPointer); });
    if (const auto *reason = std::get_if<QString>(&colours))
        return *reason;

    TownMapGraphicsPlaces places;
    places.tiles = std::get<qint64>(tiles);
    places.tileCount = image[size_t(tileLoaders.front() + PolishedTileLoaderCount)];
    places.paletteMap = std::get<PaletteMap>(paletteMap).offset;
    places.paletteThreshold = std::get<PaletteMap>(paletteMap).threshold;
    places.colours = std::get<qint64>(colours);
    places.tileFlavour = LzFlavour::Polished;
    places.mapTileCount = PolishedTileCount;
    places.paletteCount = PaletteCount;
    places.firstColourPalette = FirstLoadedPalette;
    return places;
}

}  // namespace zol
