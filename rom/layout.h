#pragma once
// Where things live in a cartridge image, as far as the editor touches it.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace zol {

enum class Version { Or, Argent, Cristal };

enum Region { Johto = 0, Kanto = 1 };

inline constexpr qint64 VersionByteOffset = 0x13C;
// The largest Game Boy Color cartridge; nothing larger is a cartridge image.
inline constexpr qint64 MaxRomSize = 8 * 1024 * 1024;

inline constexpr int MapColumns = 20;
inline constexpr int MapRows = 18;
inline constexpr int MapBytes = MapColumns * MapRows;
// The game copies a map until this byte, so it follows each map and no map cell holds it.
inline constexpr quint8 MapEndByte = 0xFF;

// Where the French images hold the tables, for a French image whose code is not found.
inline constexpr qint32 OrJohtoMap = 0x91F79;
inline constexpr qint32 OrKantoMap = 0x920E2;
inline constexpr qint32 OrLocationTable = 0x9C031;
inline constexpr qint32 CristalJohtoMap = 0x92016;
inline constexpr qint32 CristalKantoMap = 0x9217F;
inline constexpr qint32 CristalLocationTable = 0x1CA983;

inline constexpr int LocationEntryBytes = 4;
// Areas in the location table: list items 0 to 94, and 95 in Cristal.
inline constexpr int OrArgentAreaCount = 95;
inline constexpr int CristalAreaCount = 96;

// The version a header byte names, if any.
std::optional<Version> VersionFromByte(quint8 byte);
char VersionByte(Version version);
// "Version Or", "Version Argent" or "Version Cristal".
QString GameText(Version version);
// "Johto" or "Kanto", as the region list names them.
QString RegionName(Region region);

// The French images' offsets; an open image's own are in its RomImage.
qint32 MapOffset(Version version, Region region);
qint32 LocationTableBase(Version version);
// Area-list item k owns the entry at base + (k - 1) * 4: item 0 sits just before the table.
qint32 LocationEntryOffset(Version version, int item);
int AreaCount(Version version);
// An image of the version holds at least this many bytes: both region maps and the whole
// location table, from item 0's entry to the end of the last item's, so every byte the editor
// reads or writes is in it. A shorter file is no image of these games.
qint64 RequiredRomSize(Version version);

}  // namespace zol
