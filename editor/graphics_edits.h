#pragma once
// The changes a user makes to the image's own graphics, worked out on the graphics read:
// a tile's pixels, the palette a tile takes, and colours as the game stores them.

#include "editor/image_tiles.h"
#include "rom/rom_image.h"

#include <QPoint>
#include <QRgb>
#include <QString>
#include <optional>

namespace zol {

// The shade numbers of a map tile, or puts them back as 2 bits a pixel.
TileShades TileShadesOf(const MapGraphics &graphics, int tile);
void PutTileShades(MapGraphics &graphics, int tile, const TileShades &shades);

// Gives the tile, below the palette map's threshold, the palette: its nibble of the map.
void SetTilePalette(MapGraphics &graphics, int tile, int palette);
// Whether the tile's palette can be chosen: only tiles the palette map covers have one.
bool HasOwnPalette(const MapGraphics &graphics, int tile);

// The game pixel under a point of a tile drawn with `pixelSize` screen pixels a game pixel;
// nothing outside the tile.
std::optional<int> TilePixelAt(QPoint point, int pixelSize);

// A colour as the game stores it: each channel rounded to the nearest of its 32 steps.
quint16 EncodeColour(QRgb colour);
// The colour the game stores for a colour seen in a picture: each channel's top five bits.
// The editor widens a stored channel by repeating its top bits below it (DecodeColour), and
// emulators that scale or shift it instead stay within the same eight values, so a picture
// of the map from any of them gives back the colours the image holds.
quint16 StoredColour(QRgb colour);
// "#RRGGBB" of the colour the game shows for the word.
QString ColourText(quint16 word);
// The word of "#RRGGBB" (the "#" may be left out); nothing for any other text.
std::optional<quint16> ParseColourText(const QString &text);

// Where the graphics lie in the image: the tiles' stream in the room it was read from, the
// palette map and each palette of each colour set.
std::vector<ByteRange> GraphicsPlaces(const MapGraphics &graphics);
// Why the tiles cannot be edited at all, if they cannot: in the hack's own compression, whose
// banks are full, even the tiles as read must fit the bytes their stream takes.
std::optional<GraphicsProblem> TileEditRefusal(const MapGraphics &graphics);

// The bytes a palette takes in the image, in the game's order.
std::vector<quint8> EncodePalette(const std::array<quint16, ColoursPerPalette> &palette);

}  // namespace zol
