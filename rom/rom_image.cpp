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

bool RomImage::write(qint64 offset, std::span<const quint8> data)
{
    if (offset < 0 || offset > bytes_.size() || qsizetype(data.size()) > bytes_.size() - offset)
        return false;
    std::memcpy(bytes_.data() + offset, data.data(), data.size());
    return true;
}

}  // namespace zol
