#include "rom/cartridge_header.h"

#include <algorithm>
#include <array>

namespace zol {

namespace {

constexpr qint64 LogoOffset = 0x104;
constexpr std::array<quint8, 48> Logo = {
    0xCE, 0xED, 0x66, 0x66, 0xCC, 0x0D, 0x00, 0x0B, 0x03, 0x73, 0x00, 0x83, 0x00, 0x0C, 0x00, 0x0D,
    0x00, 0x08, 0x11, 0x1F, 0x88, 0x89, 0x00, 0x0E, 0xDC, 0xCC, 0x6E, 0xE6, 0xDD, 0xDD, 0xD9, 0x99,
    0xBB, 0xBB, 0x67, 0x63, 0x6E, 0x0E, 0xEC, 0xCC, 0xDD, 0xDC, 0x99, 0x9F, 0xBB, 0xB9, 0x33, 0x3E,
};
// The checksum covers the title up to the mask ROM version.
constexpr qint64 ChecksumStart = 0x134;
// Size byte n declares 32 KiB << n; larger values name no size the editor knows.
constexpr qint64 SmallestRomSize = 32 * 1024;
constexpr quint8 LargestSizeByte = 8;

// Counts down modulo 256 over the 25 bytes 0x134 to 0x14C: if all are zero the result is 0xE7. The
// image must reach past those bytes, which callers check first.
quint8 ChecksumOf(std::span<const quint8> image)
{
    quint8 sum = 0;
    for (qint64 at = ChecksumStart; at < HeaderChecksumOffset; ++at)
        sum = quint8(sum - image[at] - 1);
    return sum;
}

}  // namespace

std::optional<HeaderProblem> GameBoyImageProblem(std::span<const quint8> image)
{
    using Kind = HeaderProblem::Kind;
    const qint64 size = qint64(image.size());
    if (size < HeaderEnd)
        return HeaderProblem{Kind::ShorterThanHeader, size, HeaderEnd};
    const quint8 sizeByte = image[RomSizeByteOffset];
    // A file longer than declared passes, and a size byte above 8 skips this test.
    if (sizeByte <= LargestSizeByte && size < SmallestRomSize << sizeByte)
        return HeaderProblem{Kind::ShorterThanDeclared, size, SmallestRomSize << sizeByte};
    if (!std::equal(Logo.begin(), Logo.end(), image.begin() + LogoOffset))
        return HeaderProblem{Kind::NoLogo};
    if (const quint8 sum = ChecksumOf(image); sum != image[HeaderChecksumOffset])
        return HeaderProblem{Kind::WrongChecksum, image[HeaderChecksumOffset], sum};
    return std::nullopt;
}

// Every byte is summed, so the compiler sums many at once, and the checksum's own two bytes,
// where they lie in the span, are taken back out: a save sums the whole image.
quint16 GlobalChecksumOf(std::span<const quint8> image, qint64 start)
{
    quint32 sum = 0;
    for (const quint8 byte : image)
        sum += byte;
    for (const qint64 offset : {GlobalChecksumOffset, GlobalChecksumOffset + 1})
        if (offset >= start && offset - start < qint64(image.size()))
            sum -= image[size_t(offset - start)];
    return quint16(sum);
}

std::optional<quint16> HeldGlobalChecksum(std::span<const quint8> image)
{
    if (qint64(image.size()) < HeaderEnd)
        return std::nullopt;
    return quint16(image[GlobalChecksumOffset] << 8 | image[GlobalChecksumOffset + 1]);
}

void WriteGameBoyHeader(QByteArray &image)
{
    if (image.size() < HeaderEnd)
        return;
    std::copy(Logo.begin(), Logo.end(), image.begin() + LogoOffset);
    quint8 sizeByte = 0;
    // Finds the largest declared size that the image fills: 100 KiB gives 1, for 64 KiB, because
    // 128 KiB would not fit.
    while (sizeByte < LargestSizeByte && SmallestRomSize << (sizeByte + 1) <= image.size())
        ++sizeByte;
    image[RomSizeByteOffset] = char(sizeByte);
    const auto bytes = std::span(reinterpret_cast<const quint8 *>(image.constData()), size_t(image.size()));
    // Comes last, since the size byte at 0x148 is among the bytes summed.
    image[HeaderChecksumOffset] = char(ChecksumOf(bytes));
}

}  // namespace zol
