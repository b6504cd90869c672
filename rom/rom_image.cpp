#include "rom/rom_image.h"

#include "rom/cartridge_header.h"

#include <algorithm>
#include <cstring>

namespace zol {

namespace {

MapFormat FormatOf(const ImageLayout &layout)
{
    MapFormat format;
    format.version = layout.version;
    format.language = layout.language;
    for (const RegionTable &region : layout.tables.regions)
        format.regions.push_back({region.name, region.firstArea, region.lastArea});
    format.cellFormat = layout.tables.cellFormat;
    format.areaCount = layout.tables.areaCount;
    format.nameLength = layout.tables.nameLength;
    format.nameText = {layout.language, layout.tables.nameCharset};
    return format;
}

}  // namespace

RomImage::RomImage(QString path, QByteArray bytes, ImageLayout layout)
    : path_(std::move(path)), bytes_(std::move(bytes)), layout_(std::move(layout)),
      format_(FormatOf(layout_)), namePool_(FindNamePool(data(), layout_.tables)),
      checksumOnDisk_(HeldGlobalChecksum(data()))
{
    keepAsRead({GlobalChecksumOffset, 2});
    for (const RegionTable &region : tables().regions)
        keepAsRead({region.map.offset, MapBytes});
    keepAsRead({tables().locationTable.offset, qint64(tables().areaCount) * LocationEntryBytes});
    if (namePool_)
        keepAsRead(*namePool_);
}

void RomImage::keepAsRead(const ByteRange &place)
{
    readPlaces_.emplace_back(place.start, bytes_.mid(place.start, place.size));
}

QByteArray RomImage::bytesAsRead() const
{
    QByteArray bytes = bytes_;
    // The places allowed first were read first: they are put back last.
    for (auto place = readPlaces_.rbegin(); place != readPlaces_.rend(); ++place)
        bytes.replace(place->first, place->second.size(), place->second);
    return bytes;
}

std::span<const quint8> RomImage::data() const
{
    return {reinterpret_cast<const quint8 *>(bytes_.constData()), size_t(bytes_.size())};
}

qsizetype RomImage::read(qint64 offset, std::span<quint8> out) const
{
    if (offset < 0 || offset >= bytes_.size())
        return 0;
    const qsizetype count = std::min<qsizetype>(out.size(), bytes_.size() - offset);
    std::memcpy(out.data(), bytes_.constData() + offset, count);
    return count;
}

// A write stays inside one region map, one location entry, the pool of names or one place
// of the town map's graphics.
bool RomImage::isWritable(qint64 offset, qint64 size) const
{
    // Subtracting, rather than adding offset and size, cannot overflow once offset is known not to
    // be negative. An offset past the end makes the right side negative, so even an empty write
    // there is refused.
    if (offset < 0 || size > bytes_.size() - offset)
        return false;
    const auto inside = [&](qint64 start, qint64 length) { return offset >= start && offset + size <= start + length; };
    for (const RegionTable &region : tables().regions)
        if (inside(region.map.offset, MapBytes))
            return true;
    if (namePool_ && inside(namePool_->start, namePool_->size))
        return true;
    for (const ByteRange &place : graphicsPlaces_)
        if (inside(place.start, place.size))
            return true;
    const qint64 entry0 = tables().locationTable.offset;
    // Without this test, an offset exactly one entry before the table would give item -1, which
    // passes both checks below.
    if (offset < entry0)
        return false;
    // The division picks the entry holding the first byte; inside() then refuses a write that runs
    // on into the next entry.
    const qint64 item = (offset - entry0) / LocationEntryBytes;
    return item < tables().areaCount && inside(entry0 + item * LocationEntryBytes, LocationEntryBytes);
}

bool RomImage::write(qint64 offset, std::span<const quint8> data)
{
    if (!isWritable(offset, qint64(data.size())))
        return false;
    const std::span<const quint8> before = this->data().subspan(size_t(offset), data.size());
    // Must run before the copy, since before views the bytes about to be overwritten. The
    // difference wraps modulo 65536: replacing $30 with $10 adds 65504, which acts as -32.
    sumChange_ += quint16(GlobalChecksumOf(data, offset) - GlobalChecksumOf(before, offset));
    std::memcpy(bytes_.data() + offset, data.data(), data.size());
    return true;
}

void RomImage::allowGraphicsWrites(std::vector<ByteRange> places)
{
    graphicsPlaces_ = std::move(places);
    for (const ByteRange &place : graphicsPlaces_)
        keepAsRead(place);
}

void RomImage::keepGlobalChecksum()
{
    const quint16 sum = sumOnDisk_ ? quint16(*sumOnDisk_ + sumChange_) : GlobalChecksumOf(data());
    sumSaved_ = sum;
    const auto held = HeldGlobalChecksum(data());
    if (!checksumOnDisk_ || *checksumOnDisk_ != quint16(sum - sumChange_) || held == sum)
        return;
    bytes_[GlobalChecksumOffset] = char(sum >> 8);
    bytes_[GlobalChecksumOffset + 1] = char(sum & 0xFF);
}

void RomImage::noteSaved()
{
    checksumOnDisk_ = HeldGlobalChecksum(data());
    sumOnDisk_ = sumSaved_;
    sumChange_ = 0;
}

const RegionTable &RegionOf(const RomImage &rom, int region)
{
    // A negative region becomes a huge index, which at() rejects like any other out of range.
    return rom.tables().regions.at(size_t(region));
}

qint32 MapOffset(const RomImage &rom, int region)
{
    return qint32(RegionOf(rom, region).map.offset);
}

qint32 LocationEntryOffset(const RomImage &rom, int item)
{
    return qint32(rom.tables().locationTable.offset + qint64(item) * LocationEntryBytes);
}

int AreaCount(const RomImage &rom)
{
    return rom.tables().areaCount;
}

}  // namespace zol
