#include "rom/rom_image.h"

#include <algorithm>
#include <cstring>

namespace zol {

RomImage::RomImage(QString path, QByteArray bytes, ImageLayout layout)
    : path_(std::move(path)), bytes_(std::move(bytes)), layout_(layout)
{
}

qsizetype RomImage::read(qint64 offset, std::span<quint8> out) const
{
    if (offset < 0 || offset >= bytes_.size())
        return 0;
    const qsizetype count = std::min<qsizetype>(out.size(), bytes_.size() - offset);
    std::memcpy(out.data(), bytes_.constData() + offset, count);
    return count;
}

bool RomImage::write(qint64 offset, std::span<const quint8> data)
{
    if (offset < 0 || offset > bytes_.size() || qsizetype(data.size()) > bytes_.size() - offset)
        return false;
    std::memcpy(bytes_.data() + offset, data.data(), data.size());
    return true;
}

qint32 MapOffset(const RomImage &rom, Region region)
{
    return qint32(region == Kanto ? rom.tables().kantoMap.offset : rom.tables().johtoMap.offset);
}

qint32 LocationEntryOffset(const RomImage &rom, int item)
{
    return qint32(rom.tables().locationTable.offset + qint64(item) * LocationEntryBytes);
}

int AreaCount(const RomImage &rom)
{
    return rom.tables().areaCount;
}

QString GameText(const RomImage &rom)
{
    if (rom.language() == Language::French)
        return GameText(rom.version());
    return QStringLiteral("%1 (%2)").arg(GameText(rom.version()), LanguageText(rom.language()));
}

}  // namespace zol
