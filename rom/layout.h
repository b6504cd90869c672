#pragma once
// Where things live in a cartridge image, as far as the editor touches it.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace zol {

enum class Version { Or, Argent, Cristal };

inline constexpr qint64 VersionByteOffset = 0x13C;
// The largest Game Boy Color cartridge; nothing larger is a cartridge image.
inline constexpr qint64 MaxRomSize = 8 * 1024 * 1024;

inline constexpr int MapColumns = 20;
inline constexpr int MapRows = 18;
inline constexpr int MapBytes = MapColumns * MapRows;
// The game copies a map until this byte, so it follows each map and no map cell holds it.
inline constexpr quint8 MapEndByte = 0xFF;

// A region's place in the image's list of regions, which the region list shows in order.
// The games list two; a hack may list more.
inline constexpr int Johto = 0;
inline constexpr int Kanto = 1;

// Where the French images hold the tables, for a French image whose code is not found.
inline constexpr qint32 OrJohtoMap = 0x91F79;
inline constexpr qint32 OrKantoMap = 0x920E2;
inline constexpr qint32 CristalJohtoMap = 0x92016;
inline constexpr qint32 CristalKantoMap = 0x9217F;
// Entry 0 of the location table; entry k lies 4 × k bytes after it.
inline constexpr qint32 OrLocationTable = 0x9C02D;
inline constexpr qint32 CristalLocationTable = 0x1CA97F;

// A location counts in sprite coordinates: the screen pixel plus these. The disassemblies
// write the screen pixel, so an entry's bytes are their numbers plus these.
inline constexpr int SpriteXOffset = 8;
inline constexpr int SpriteYOffset = 16;
// A location entry: XPos, YPos, then a pointer to the area's name in the table's bank.
inline constexpr int LocationEntryBytes = 4;
inline constexpr int NamePointerInEntry = 2;
// The most bytes the games' name routine copies, the name's $50 included.
inline constexpr int GameNameLength = 18;
// Areas in the location table: list items 0 to 94, and 95 in Cristal.
inline constexpr int OrArgentAreaCount = 95;
inline constexpr int CristalAreaCount = 96;

// The version a header byte names, if any.
std::optional<Version> VersionFromByte(quint8 byte);
char VersionByte(Version version);

// The French images' tables; an open image's own are in its RomImage.
qint32 KnownMapOffset(Version version, int region);
// Area-list item k owns entry k, 4 × k bytes after entry 0.
qint32 KnownLocationEntryOffset(Version version, int item);
int KnownAreaCount(Version version);
// The first Kanto area of the list: the Johto areas come first.
int KnownFirstKantoArea(Version version);
// An image of the version holds at least this many bytes: both region maps and the whole
// location table, so every byte the editor reads or writes is in it. A shorter file is no
// image of these games.
qint64 RequiredRomSize(Version version);

}  // namespace zol
