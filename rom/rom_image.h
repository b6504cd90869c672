#pragma once

#include "rom/game_language.h"
#include "rom/layout.h"
#include "rom/town_map_tables.h"

#include <QByteArray>
#include <QString>
#include <span>

namespace zol {

// What an open image is: its version and language, and where its tables lie.
struct ImageLayout {
    Version version = Version::Or;
    Language language = Language::French;
    TownMapTables tables;
};

// A cartridge image held in memory, read and written at absolute byte offsets.
class RomImage {
public:
    RomImage(QString path, QByteArray bytes, ImageLayout layout);

    const QString &path() const { return path_; }
    const QByteArray &bytes() const { return bytes_; }
    Version version() const { return layout_.version; }
    Language language() const { return layout_.language; }
    const TownMapTables &tables() const { return layout_.tables; }

    // Copies the bytes at offset into out; returns how many the image had (fewer past its end).
    qsizetype read(qint64 offset, std::span<quint8> out) const;
    // Writes data at offset; false, writing nothing, when any byte would fall outside the image.
    [[nodiscard]] bool write(qint64 offset, std::span<const quint8> data);

private:
    QString path_;
    QByteArray bytes_;
    ImageLayout layout_;
};

// The image's own layout: every read and write of its tables goes through these.
qint32 MapOffset(const RomImage &rom, Region region);
// Area-list item k owns entry k of the location table.
qint32 LocationEntryOffset(const RomImage &rom, int item);
int AreaCount(const RomImage &rom);
// "Version Cristal" for a French image; other languages add theirs: "Version Cristal (anglaise)".
QString GameText(const RomImage &rom);

}  // namespace zol
