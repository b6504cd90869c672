#include "rom/rom_image.h"

#include <algorithm>
#include <cstring>

namespace zol {

RomImage::RomImage(QString path, QByteArray bytes, Version version)
    : path_(std::move(path)), bytes_(std::move(bytes)), version_(version)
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

void RomImage::write(qint64 offset, std::span<const quint8> data)
{
    if (offset < 0 || offset >= bytes_.size())
        return;
    const qsizetype count = std::min<qsizetype>(data.size(), bytes_.size() - offset);
    std::memcpy(bytes_.data() + offset, data.data(), count);
}

}  // namespace zol
