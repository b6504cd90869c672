#pragma once
// The Game Boy header every cartridge image starts with: the logo the console checks, the
// size the cartridge declares, the checksum of the header's own bytes and that of the whole
// image.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>

namespace zol {

// The header ends here: a shorter file holds none.
inline constexpr qint64 HeaderEnd = 0x150;
inline constexpr qint64 RomSizeByteOffset = 0x148;
inline constexpr qint64 HeaderChecksumOffset = 0x14D;
// Two bytes, big-endian: the sum of every byte of the image but these two. The console does not
// check it; emulators and patching tools warn when it is wrong.
inline constexpr qint64 GlobalChecksumOffset = 0x14E;

// Why bytes are no Game Boy image.
struct HeaderProblem {
    enum class Kind {
        ShorterThanHeader,    // `size` bytes, when the header alone takes `expected`
        ShorterThanDeclared,  // `size` bytes, when the header declares `expected`
        NoLogo,
        WrongChecksum,        // the header's checksum holds `size`, when its bytes add up to `expected`
    };
    HeaderProblem(Kind kind, qint64 size = 0, qint64 expected = 0) : kind(kind), size(size), expected(expected) {}

    Kind kind;
    qint64 size = 0;
    qint64 expected = 0;

    bool operator==(const HeaderProblem &) const = default;
};

// Why the bytes are no Game Boy image, if they are none: shorter than the header, or than
// the size the header declares, or without the logo and the checksum every cartridge has.
std::optional<HeaderProblem> GameBoyImageProblem(std::span<const quint8> image);

// The global checksum the image's bytes add up to; of bytes lying at `start` in an image,
// what they add to its sum.
quint16 GlobalChecksumOf(std::span<const quint8> image, qint64 start = 0);
// The global checksum the image holds; none in an image shorter than the header.
std::optional<quint16> HeldGlobalChecksum(std::span<const quint8> image);

// Gives an image made by the program (the demo's, the tests') what GameBoyImageProblem looks
// for: the logo, the size byte of the largest size the image holds, and the checksum. Written
// once every other byte of the header is. An image shorter than the header is left as it is.
void WriteGameBoyHeader(QByteArray &image);

}  // namespace zol
