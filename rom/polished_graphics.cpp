/*
 * Follows pointers inside matched code to the town map's tiles, palette map and colours, and
 * gathers them into one TownMapGraphicsPlaces. The three are looked up in turn through ReadEvery,
 * and the first to fail decides the problem returned. The caller supplies the matches for the
 * tiles, while the code for the other two is searched for here. The palette map takes one step
 * more, since its pointer sits in a routine that the matched code calls.
 */
#include "rom/polished_graphics.h"

#include "rom/code_pattern.h"
#include "rom/polished_maps.h"

namespace zol {

namespace {

// The hack's own palettes: 0 for the screen furniture, 1-7 for the map, which its code loads.
constexpr int PaletteCount = 8;
constexpr int FirstLoadedPalette = 1;

// Where each piece lies in the code: the palette map routine's threshold and the call to its
// lookup, the lookup's pointer to the map, and the colours' pointer.
constexpr int PaletteMapThreshold = 12;
// Offsets count from a match's first byte to the operand, past the opcode: the call's CD is byte
// 15, so its address starts at 16.
constexpr int PaletteMapCall = 16;
constexpr int PaletteLookupPointer = 1;
constexpr int ColoursPointer = 1;

// What every match agrees on, or why not.
template <typename Value, typename Read>
std::variant<Value, GraphicsProblem> ReadEvery(const std::vector<qint64> &matches, const GraphicsProblem &missing,
                                               const GraphicsProblem &notOnePlace, Read read)
{
    // No match at all is told apart from matches that cannot be read as one place.
    if (matches.empty())
        return missing;
    using Found = std::variant<Value, GraphicsProblem>;
    return ReadAgreeing<Value, GraphicsProblem>(matches, notOnePlace, [&](qint64 match) -> Found {
        if (const std::optional<Value> value = read(match))
            return *value;
        return notOnePlace;
    });
}

struct PaletteMap {
    qint64 offset = 0;
    int threshold = 0;
    // Two matches are equal only when both the map and the threshold are.
    bool operator==(const PaletteMap &) const = default;
};

// The routine gives each tile below its threshold the palette its lookup reads from the map.
std::variant<PaletteMap, GraphicsProblem> FindPaletteMap(std::span<const quint8> image,
                                                         const std::vector<qint64> &routines)
{
    static const CodePattern lookup(PolishedPaletteLookupCode);
    const GraphicsProblem notOnePlace{GraphicsProblemKind::PaletteCodeNotOnePlace};
    // The reader below can only answer with no value, which ReadEvery reports as
    // PaletteCodeNotOnePlace. This flag remembers the more exact cause, which then replaces that
    // result. With no routines it stays true, so PaletteCodeMissing gets through.
    bool callsLookup = true;
    auto found = ReadEvery<PaletteMap>(
        routines, GraphicsProblem{GraphicsProblemKind::PaletteCodeMissing}, notOnePlace,
        [&](qint64 match) -> std::optional<PaletteMap> {
            const auto called = PointerAt(image, match + PaletteMapCall);
            // The called code must match the lookup's pattern before its pointer is followed; in
            // some other routine the same bytes would mean something else.
            if (!called || !lookup.matchesAt(image, *called)) {
                callsLookup = false;
                return std::nullopt;
            }
            const auto map = PointerAt(image, *called + PaletteLookupPointer);
            if (!map)
                return std::nullopt;
            // The pattern fixes this byte at $40, so the threshold read is 64.
            return PaletteMap{*map, image[size_t(match + PaletteMapThreshold)]};
        });
    if (!callsLookup)
        return GraphicsProblem{GraphicsProblemKind::PaletteLookupNotCalled};
    return found;
}

}  // namespace

std::variant<TownMapGraphicsPlaces, GraphicsProblem> FindPolishedGraphics(std::span<const quint8> image,
                                                                  const std::vector<qint64> &tileLoaders)
{
    // Being static, the patterns are built on the first call and kept for later ones.
    static const CodePattern paletteMapCode(PolishedPaletteMapCode);
    static const CodePattern coloursCode(PolishedColoursCode);
    const auto tiles = ReadEvery<qint64>(
        tileLoaders, GraphicsProblem{GraphicsProblemKind::TileCodeMissing},
        GraphicsProblem{GraphicsProblemKind::TileCodeNotOnePlace},
        [&](qint64 match) {
            // The loader names the tiles' bank as well as their address, so both are read from the
            // match; the other pointers here go through PointerAt, with no bank byte.
            return PointerInBank(image, match + PolishedTileLoaderPointer, match + PolishedTileLoaderBank);
        });
    if (const auto *reason = std::get_if<GraphicsProblem>(&tiles))
        return *reason;
    const auto paletteMap = FindPaletteMap(image, paletteMapCode.findIn(image));
    if (const auto *reason = std::get_if<GraphicsProblem>(&paletteMap))
        return *reason;
    const auto colours = ReadEvery<qint64>(
        coloursCode.findIn(image), GraphicsProblem{GraphicsProblemKind::ColourCodeMissing},
        GraphicsProblem{GraphicsProblemKind::ColourCodeNotOnePlace},
        [&](qint64 match) { return PointerAt(image, match + ColoursPointer); });
    if (const auto *reason = std::get_if<GraphicsProblem>(&colours))
        return *reason;

    TownMapGraphicsPlaces places;
    places.tiles = std::get<qint64>(tiles);
    // Taking front() needs a match to exist: an empty list has already returned TileCodeMissing
    // above.
    places.tileCount = image[size_t(tileLoaders.front() + PolishedTileLoaderCount)];
    places.paletteMap = std::get<PaletteMap>(paletteMap).offset;
    places.paletteThreshold = std::get<PaletteMap>(paletteMap).threshold;
    places.colours = std::get<qint64>(colours);
    places.tileFlavour = LzFlavour::Polished;
    places.mapTileCount = PolishedTileCount;
    places.paletteCount = PaletteCount;
    // The colours found begin with palette 1, so palette 3 is the third set there and palette 0
    // has none.
    places.firstColourPalette = FirstLoadedPalette;
    return places;
}

}  // namespace zol
