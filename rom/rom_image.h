#pragma once

#include "rom/area_text.h"
#include "rom/game_language.h"
#include "rom/layout.h"
#include "rom/map_format.h"
#include "rom/name_pool.h"
#include "rom/town_map_tables.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace zol {

// What an open image is: its version and language, and where its tables lie.
struct ImageLayout {
    Version version = Version::Or;
    Language language = Language::French;
    TownMapTables tables;
    // Where the code that the tables and the town map's graphics are read through stands.
    CodeMatches code;
};

// A cartridge image held in memory, read and written at absolute byte offsets.
class RomImage {
public:
    RomImage(QString path, QByteArray bytes, ImageLayout layout);

    const QString &path() const { return path_; }
    const QByteArray &bytes() const { return bytes_; }
    std::span<const quint8> data() const;
    Version version() const { return layout_.version; }
    Language language() const { return layout_.language; }
    const TownMapTables &tables() const { return layout_.tables; }
    const CodeMatches &code() const { return layout_.code; }
    // What the editor edits in the image, as its tables describe it.
    const MapFormat &format() const { return format_; }
    // The character table of the image's area names.
    NameText nameText() const { return {layout_.language, layout_.tables.nameCharset}; }
    // Where the area names lie, as found when the image was read; nothing when they cannot
    // be read, and then no name can be written.
    const std::optional<ByteRange> &namePool() const { return namePool_; }

    // Copies the bytes at offset into out; returns how many the image had (fewer past its end).
    qsizetype read(qint64 offset, std::span<quint8> out) const;
    // Writes data at offset; false, writing nothing, when any byte would fall outside the
    // image or outside the tables the editor writes: one region map, one location entry (its
    // coordinates and name pointer), the pool of area names, and the town map graphics once
    // they were found.
    [[nodiscard]] bool write(qint64 offset, std::span<const quint8> data);
    // The places of the town map's graphics found in the image (its compressed tiles as long
    // as the stream read there, the palette map, the colour sets): each may be written within.
    void allowGraphicsWrites(std::vector<ByteRange> places);

    // Before a save: makes the global checksum the sum of the bytes as they are now, if it was
    // right in the file as last read or saved. A checksum that was wrong there is kept, and one
    // that was right changes only with the sum. No write() reaches these two bytes.
    void keepGlobalChecksum();
    // After a save: the file holds the bytes as they are now.
    void noteSaved();
    // The bytes the file held when the image was read, before any edit or save.
    QByteArray bytesAsRead() const;

private:
    bool isWritable(qint64 offset, qint64 size) const;
    void keepAsRead(const ByteRange &place);

    QString path_;
    QByteArray bytes_;
    ImageLayout layout_;
    MapFormat format_;
    std::optional<ByteRange> namePool_;
    std::vector<ByteRange> graphicsPlaces_;
    // What each place the image may be written in held when it was read, in the order the
    // places were allowed: only those places ever change, so they give back the whole file.
    std::vector<std::pair<qint64, QByteArray>> readPlaces_;
    // The global checksum the file held when last read or saved, and how much the sum of the
    // bytes changed since: a save tells whether it was right there without the open summing
    // the whole image.
    std::optional<quint16> checksumOnDisk_;
    quint16 sumChange_ = 0;
    // The sum of the bytes the file holds, once a save has summed them: later saves add the
    // change to it rather than sum the image again.
    std::optional<quint16> sumOnDisk_, sumSaved_;
};

// The image's own layout: every read and write of its tables goes through these.
const RegionTable &RegionOf(const RomImage &rom, int region);
qint32 MapOffset(const RomImage &rom, int region);
// Area-list item k owns entry k of the location table.
qint32 LocationEntryOffset(const RomImage &rom, int item);
int AreaCount(const RomImage &rom);

}  // namespace zol
