#include "demo/demo_polished_stream.h"

#include "rom/lz.h"
#include "rom/lz_encode.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zol {

namespace {

// The bytes the long-form DATA at the start takes: one more than a one-byte command holds.
constexpr int LongDataLength = LzShortMax + 1;

// A command placed at one position of the data: its bytes in the stream and the data it writes.
struct Placed {
    std::vector<quint8> command;
    int length = 0;
};

// The command takes the top three bits, so field must fit in the low five, 0 to 31.
quint8 Head(LzCommand command, int field)
{
    return quint8(int(command) << 5 | field);
}

// The last place before `at` holding `byte`, or -1.
int LastBefore(std::span<const quint8> data, int at, quint8 byte)
{
    // Searching backwards finds the nearest source, which gives CopyCommand the best chance of its
    // shorter form.
    for (int source = at - 1; source >= 0; --source)
        if (data[size_t(source)] == byte)
            return source;
    return -1;
}

std::vector<quint8> CopyCommand(LzCommand command, int at, int source)
{
    // Distances 1 to 128 are stored less one, as 0 to 127, in a single byte; a farther source
    // takes two bytes, high byte first, counted from the start of the data.
    if (at - source <= 0x80)
        return {Head(command, 0), quint8(LzRelativeSource | (at - source - 1))};
    return {Head(command, 0), quint8(source >> 8), quint8(source & 0xFF)};
}

// The nibble always ends up in the high half: with LzNibblesLow $05 becomes $50, with
// LzNibblesHigh $30 stays $30, and with LzNibblesLooked the byte's index in the table is stored.
std::optional<quint8> NibbleCommand(quint8 head, quint8 byte)
{
    if (head == LzNibblesHigh && (byte & 0x0F) == 0)
        return quint8(byte & 0xF0);
    if (head == LzNibblesLow && byte <= 0x0F)
        return quint8(byte << 4);
    const auto *found = std::ranges::find(LzNibbleTable, byte);
    if (head == LzNibblesLooked && found != LzNibbleTable.end())
        return quint8((found - LzNibbleTable.begin()) << 4);
    return std::nullopt;
}

// The commands still to show, each at its shortest, or nothing where the data gives it no place.
std::optional<Placed> PlaceAt(int kind, std::span<const quint8> data, int at)
{
    const int n = int(data.size());
    const quint8 byte = data[size_t(at)];
    switch (kind) {
    case 0:
        return byte == 0 ? std::optional(Placed{{Head(LzCommand::Zeros, 0)}, 1}) : std::nullopt;
    case 1:
        if (at + 1 < n && data[size_t(at + 1)] == byte)
            return Placed{{Head(LzCommand::Repeat, 0), byte}, LzLeastLength(LzFlavour::Polished, LzCommand::Repeat)};
        return std::nullopt;
    case 2:
        if (at + 2 < n && data[size_t(at + 2)] == byte)
            return Placed{{Head(LzCommand::Alternate, 0), byte, data[size_t(at + 1)]},
                          LzLeastLength(LzFlavour::Polished, LzCommand::Alternate)};
        return std::nullopt;
    case 3:
    case 4: {
        const LzCommand command = kind == 3 ? LzCommand::Copy : LzCommand::CopyBackwards;
        // A copy of one byte reads the same in either direction, so both commands share this
        // search.
        const int source = LastBefore(data, at, byte);
        return source >= 0 ? std::optional(Placed{CopyCommand(command, at, source), 1}) : std::nullopt;
    }
    case 5: {
        // Reversing bits twice restores them, so the source must hold this byte reversed: $01
        // needs an earlier $80.
        const int source = LastBefore(data, at, ReversedBits(byte));
        return source >= 0 ? std::optional(Placed{CopyCommand(LzCommand::CopyBitsReversed, at, source), 1})
                           : std::nullopt;
    }
    default: {
        const quint8 head = std::array{LzNibblesHigh, LzNibblesLooked, LzNibblesLow}[size_t(kind - 6)];
        const auto packed = NibbleCommand(head, byte);
        return packed ? std::optional(Placed{{head, 0x00, *packed}, 1}) : std::nullopt;
    }
    }
}
// PlaceAt's kinds 0 to 8; its default case indexes three heads by kind - 6, so a larger count
// would read past them.
constexpr int PlacedKinds = 9;

void PutData(std::vector<quint8> &stream, std::span<const quint8> bytes)
{
    // An empty span writes nothing, which the caller relies on when two commands follow each other
    // directly.
    for (size_t at = 0; at < bytes.size(); at += LzShortMax) {
        const auto part = bytes.subspan(at, std::min(bytes.size() - at, size_t(LzShortMax)));
        stream.push_back(Head(LzCommand::Literal, int(part.size()) - 1));
        stream.insert(stream.end(), part.begin(), part.end());
    }
}

}  // namespace

std::vector<quint8> PolishedGraphicsStream(std::span<const quint8> data)
{
    std::vector<quint8> stream;
    const int n = int(data.size());
    int at = std::min(n, LongDataLength);
    if (at == LongDataLength) {
        stream.resize(2 + LongDataLength);
        stream[0] = quint8(int(LzCommand::Long) << 5 | int(LzCommand::Literal) << 2);
        stream[1] = quint8(LongDataLength - 1);
        std::copy_n(data.begin(), LongDataLength, stream.begin() + 2);
    } else {
        PutData(stream, data.first(size_t(at)));
    }
    std::array<bool, PlacedKinds> shown{};
    int dataFrom = at;
    while (at < n && std::ranges::find(shown, false) != shown.end()) {
        std::optional<Placed> placed;
        for (int kind = 0; kind < PlacedKinds && !placed; ++kind)
            if (!shown[size_t(kind)] && (placed = PlaceAt(kind, data, at)))
                shown[size_t(kind)] = true;
        if (!placed) {
            ++at;
            continue;
        }
        PutData(stream, data.subspan(size_t(dataFrom), size_t(at - dataFrom)));
        stream.insert(stream.end(), placed->command.begin(), placed->command.end());
        at += placed->length;
        dataFrom = at;
    }
    PutData(stream, data.subspan(size_t(dataFrom), size_t(at - dataFrom)));
    const std::vector<quint8> rest = CompressLzFrom(data, at, LzFlavour::Polished);
    stream.insert(stream.end(), rest.begin(), rest.end());
    return stream;
}

}  // namespace zol
