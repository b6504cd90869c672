#pragma once
// The games' own LZ compression, as their graphics are stored: the format and its decoder.
// rom/lz_encode.h makes such streams.
//
// The games' format (LzFlavour::Vanilla). A stream is a list of commands ended by the byte $FF.
// A command byte `CCCnnnnn` names command C (LzCommand 0-6) and a length field n of 0-31;
// the command writes n + 1 bytes. C = 7 is the long form, two bytes `111CCCnn nnnnnnnn`: the
// command in bits 4-2 of the first, a 10-bit length field from its bits 1-0 and the whole
// second byte, so 1 to 1024 bytes. A long form naming command 7 again ($FC-$FE) is refused.
// What follows the command: DATA its bytes; REPEAT one byte; ALTERNATE two bytes written in
// turn; ZERO nothing; the three COPYs a source, one byte `1ooooooo` counting o + 1 back from the
// end of the output, or two bytes `0hhhhhhh llllllll` giving the output position h * 256 + l.
//
// The Crystal hack's variant (LzFlavour::Polished) keeps that layout, with these differences.
// - REPEAT writes n + 2 bytes and ALTERNATE n + 3: a run of one byte is never worth a command.
// - The long form's length field has 9 bits: bit 1 of its first byte is ignored, so
//   `111CCC-n nnnnnnnn`, and DATA, ZERO and the COPYs write at most 512 bytes.
// - The three bytes the long form would give to command 7 are commands of their own, read
//   before the long form: $FC, $FD and $FE, each followed by a count byte (count - 1, so 1 to
//   256) and ceil(count / 2) bytes of 4-bit values, the high nibble first. $FC writes each value
//   shifted into the high nibble, $FD the byte LzNibbleTable gives for it, $FE the value itself.

#include <QtGlobal>
#include <array>
#include <span>
#include <variant>
#include <vector>

namespace zol {

// What a stream may grow to: more than any town map's tiles. A longer one is not decoded.
inline constexpr int LzMaxOutput = 0x1000;

enum class LzFlavour { Vanilla, Polished };

// A command byte's bits 7-5, or in the long form its bits 4-2.
enum class LzCommand : quint8 {
    Literal = 0,
    Repeat = 1,
    Alternate = 2,
    Zeros = 3,
    Copy = 4,
    CopyBitsReversed = 5,
    CopyBackwards = 6,
    Long = 7,
};
inline constexpr quint8 LzEnd = 0xFF;
// A one-byte command holds lengths 1 to 32; the long form 1 to 1024 (vanilla lengths).
inline constexpr int LzShortMax = 32;
inline constexpr int LzLongMax = 1024;
// The largest length field of a one-byte command, and of the long form in each flavour.
inline constexpr int LzShortField = LzShortMax - 1;
constexpr int LzLongField(LzFlavour flavour)
{
    return flavour == LzFlavour::Vanilla ? 0x3FF : 0x1FF;
}
// The bytes a command writes for a length field of 0: each field step writes one byte more.
constexpr int LzLeastLength(LzFlavour flavour, LzCommand command)
{
    if (flavour == LzFlavour::Polished && command == LzCommand::Repeat)
        return 2;
    if (flavour == LzFlavour::Polished && command == LzCommand::Alternate)
        return 3;
    return 1;
}
// A copy's source byte with bit 7 set counts back from the end of the output.
inline constexpr quint8 LzRelativeSource = 0x80;

// The variant's commands of packed 4-bit values, and how many values one holds.
inline constexpr quint8 LzNibblesHigh = 0xFC;
inline constexpr quint8 LzNibblesLooked = 0xFD;
inline constexpr quint8 LzNibblesLow = 0xFE;
inline constexpr int LzNibblesMax = 256;
// The bytes LzNibblesLooked writes for the values 0 to 15.
inline constexpr std::array<quint8, 16> LzNibbleTable{0x00, 0xFF, 0x01, 0x02, 0x03, 0xFE, 0x80, 0x07,
                                                      0xC0, 0x7F, 0x04, 0x0F, 0x1F, 0x3F, 0x08, 0xFC};

enum class LzError {
    InputEnded,         // the input ended before the end byte
    LongInLong,         // a long command naming the long form again (vanilla only)
    SourceBeforeStart,  // a copy reaching before the start of the output
    SourceNotWritten,   // a copy from output not yet written
    OutputTooLong,      // the output would pass LzMaxOutput bytes
};

struct LzDecoded {
    std::vector<quint8> bytes;
    // The input bytes the stream takes, its end byte included: the room it has in the image.
    qsizetype consumed = 0;

    bool operator==(const LzDecoded &) const = default;
};

// Decodes the stream at the start of input, up to its end byte, in the given flavour. Nothing
// outside input is read, and the output never passes LzMaxOutput bytes. Both flavours read
// any stream of the other as some bytes, so the flavour comes from where the stream was found.
std::variant<LzDecoded, LzError> DecompressLz(std::span<const quint8> input,
                                              LzFlavour flavour = LzFlavour::Vanilla);

// A byte with its bits in the opposite order, as LzCommand::CopyBitsReversed copies.
quint8 ReversedBits(quint8 byte);

}  // namespace zol
