#include "rom/lz_encode.h"

#include "rom/lz.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zol {

namespace {

// The copies a relative source reaches: up to 128 bytes back.
constexpr int RelativeReach = 0x80;

// One command as the parse chose it: what it is, how many bytes it gives, and where from.
struct Step {
    LzCommand command = LzCommand::Literal;
    int length = 0;
    int source = 0;  // a copy's first source byte
    bool relative = false;
    quint8 nibbles = 0;  // the head of the variant's 4-bit values, or 0 for any other command
};

// The variant's commands of 4-bit values: their heads, and which bytes each can write.
constexpr std::array NibbleHeads{LzNibblesHigh, LzNibblesLooked, LzNibblesLow};

int LookedNibble(quint8 byte)
{
    const auto *found = std::ranges::find(LzNibbleTable, byte);
    return found == LzNibbleTable.end() ? -1 : int(found - LzNibbleTable.begin());
}

// The 4-bit value a nibble command stores for a byte, or -1 if it cannot write that byte.
int NibbleOf(quint8 head, quint8 byte)
{
    if (head == LzNibblesHigh)
        return byte & 0x0F ? -1 : byte >> 4;
    if (head == LzNibblesLooked)
        return LookedNibble(byte);
    return byte > 0x0F ? -1 : byte;
}

// The longest copy of one kind at a position, from any source and from a relative one.
struct CopyReach {
    int anyLength = 0;
    int anySource = 0;
    int relativeLength = 0;
    int relativeSource = 0;

    void offer(int length, int source, bool relative)
    {
        if (length > anyLength) {
            anyLength = length;
            anySource = source;
        }
        if (relative && length > relativeLength) {
            relativeLength = length;
            relativeSource = source;
        }
    }
};

constexpr std::array CopyCommands{LzCommand::Copy, LzCommand::CopyBitsReversed, LzCommand::CopyBackwards};

// The parse runs from the end of the data to its start: the cheapest stream for the rest of
// the data from each position, and the step that starts it. The lengths every copy could
// have are kept for one position and the next only, since a copy from s at i is one byte more
// than the same copy from s + 1 (or s - 1 backwards) at i + 1.
class Parser {
public:
    Parser(std::span<const quint8> data, LzFlavour flavour)
        : data_(data), flavour_(flavour), longMax_(LzLongField(flavour) + 1), n_(int(data.size())),
          cost_(size_t(n_) + 1, 0), step_(size_t(n_))
    {
        for (const quint8 byte : data)
            reversedData_.push_back(ReversedBits(byte));
        for (auto &row : rows_)
            row.assign(size_t(n_) + 1, 0);
        for (auto &row : nextRows_)
            row.assign(size_t(n_) + 1, 0);
    }

    // The commands that write the data from `from` on, after the data before it.
    std::vector<quint8> run(int from)
    {
        int zeros = 0, repeats = 0, alternating = 0;
        std::array<int, NibbleHeads.size()> nibbles{};
        for (int at = n_ - 1; at >= from; --at) {
            zeros = data_[at] == 0 ? zeros + 1 : 0;
            repeats = at + 1 < n_ && data_[at + 1] == data_[at] ? repeats + 1 : 1;
            alternating = at + 2 < n_ && data_[at + 2] == data_[at] ? alternating + 1 : 0;
            for (size_t kind = 0; kind < NibbleHeads.size(); ++kind)
                nibbles[kind] = NibbleOf(NibbleHeads[kind], data_[at]) >= 0 ? nibbles[kind] + 1 : 0;
            best_ = std::numeric_limits<int>::max();
            choose(at, zeros, repeats, std::min(n_ - at, alternating + 2), updateCopies(at));
            if (flavour_ == LzFlavour::Polished)
                chooseNibbles(at, nibbles);
            cost_[size_t(at)] = best_;
        }
        return written(from);
    }

private:
    // The copy lengths at position `at` from every earlier source, from those at at + 1, and
    // the longest of each kind.
    std::array<CopyReach, CopyCommands.size()> updateCopies(int at)
    {
        std::swap(rows_, nextRows_);
        auto &copy = rows_[0], &reversed = rows_[1], &backwards = rows_[2];
        const auto &nextCopy = nextRows_[0], &nextReversed = nextRows_[1], &nextBackwards = nextRows_[2];
        const quint8 byte = data_[at];
        std::array<CopyReach, CopyCommands.size()> reach;
        for (int source = 0; source < at; ++source) {
            const quint8 from = data_[source];
            const bool relative = at - source <= RelativeReach;
            copy[source] = from == byte ? std::min(nextCopy[source + 1] + 1, longMax_) : 0;
            reversed[source] = reversedData_[size_t(source)] == byte ? std::min(nextReversed[source + 1] + 1, longMax_) : 0;
            backwards[source] =
                from == byte ? std::min((source > 0 ? nextBackwards[source - 1] : 0) + 1, longMax_) : 0;
            reach[0].offer(copy[source], source, relative);
            reach[1].offer(reversed[source], source, relative);
            reach[2].offer(backwards[source], source, relative);
        }
        return reach;
    }

    // The length field a command of this length has.
    int field(LzCommand command, int length) const
    {
        return length - LzLeastLength(flavour_, command);
    }

    void offerBytes(int at, Step step, int commandBytes)
    {
        const int cost = commandBytes + cost_[size_t(at + step.length)];
        if (cost < best_) {
            best_ = cost;
            step_[size_t(at)] = step;
        }
    }

    void offer(int at, Step step, int operandBytes)
    {
        offerBytes(at, step, (field(step.command, step.length) > LzShortField ? 2 : 1) + operandBytes);
    }

    void offerLengths(int at, LzCommand command, int longest, int operandBytes)
    {
        const int least = LzLeastLength(flavour_, command);
        for (int length = least; length <= std::min(longest, LzLongField(flavour_) + least); ++length)
            offer(at, {command, length}, operandBytes);
    }

    // The variant's 4-bit values: a head, a count, and the values two to a byte.
    void chooseNibbles(int at, const std::array<int, NibbleHeads.size()> &runs)
    {
        for (size_t kind = 0; kind < NibbleHeads.size(); ++kind)
            for (int length = 1; length <= std::min(runs[kind], LzNibblesMax); ++length)
                offerBytes(at, {.length = length, .nibbles = NibbleHeads[kind]}, 2 + (length + 1) / 2);
    }

    void choose(int at, int zeros, int repeats, int alternating,
                const std::array<CopyReach, CopyCommands.size()> &copies)
    {
        for (int length = 1; length <= std::min(n_ - at, longMax_); ++length)
            offer(at, {LzCommand::Literal, length}, length);
        offerLengths(at, LzCommand::Zeros, zeros, 0);
        offerLengths(at, LzCommand::Repeat, repeats, 1);
        offerLengths(at, LzCommand::Alternate, alternating, 2);
        for (size_t kind = 0; kind < CopyCommands.size(); ++kind) {
            const CopyReach &reach = copies[kind];
            for (int length = 1; length <= reach.anyLength; ++length) {
                const bool relative = length <= reach.relativeLength;
                offer(at, {CopyCommands[kind], length, relative ? reach.relativeSource : reach.anySource, relative},
                      relative ? 1 : 2);
            }
        }
    }

    std::vector<quint8> written(int from) const
    {
        std::vector<quint8> out;
        out.reserve(size_t(cost_[size_t(from)]) + 1);
        for (int at = from; at < n_;) {
            const Step &step = step_[size_t(at)];
            put(out, at, step);
            at += step.length;
        }
        out.push_back(LzEnd);
        return out;
    }

    void put(std::vector<quint8> &out, int at, const Step &step) const
    {
        if (step.nibbles) {
            putNibbles(out, at, step);
            return;
        }
        const int n = field(step.command, step.length);
        if (n > LzShortField) {
            out.push_back(quint8(int(LzCommand::Long) << 5 | int(step.command) << 2 | n >> 8));
            out.push_back(quint8(n & 0xFF));
        } else {
            out.push_back(quint8(int(step.command) << 5 | n));
        }
        switch (step.command) {
        case LzCommand::Literal:
            out.insert(out.end(), data_.begin() + at, data_.begin() + at + step.length);
            break;
        case LzCommand::Repeat:
            out.push_back(data_[at]);
            break;
        case LzCommand::Alternate:
            out.push_back(data_[at]);
            out.push_back(at + 1 < n_ ? data_[at + 1] : 0);
            break;
        case LzCommand::Zeros:
            break;
        default:
            if (step.relative) {
                out.push_back(quint8(LzRelativeSource | (at - step.source - 1)));
            } else {
                out.push_back(quint8(step.source >> 8));
                out.push_back(quint8(step.source & 0xFF));
            }
        }
    }

    void putNibbles(std::vector<quint8> &out, int at, const Step &step) const
    {
        out.push_back(step.nibbles);
        out.push_back(quint8(step.length - 1));
        for (int i = 0; i < step.length; i += 2) {
            const int high = NibbleOf(step.nibbles, data_[at + i]);
            const int low = i + 1 < step.length ? NibbleOf(step.nibbles, data_[at + i + 1]) : 0;
            out.push_back(quint8(high << 4 | low));
        }
    }

    std::span<const quint8> data_;
    const LzFlavour flavour_;
    const int longMax_;  // the most a long DATA, ZERO or COPY writes
    std::vector<quint8> reversedData_;  // each byte of the data with its bits reversed
    const int n_;
    // The cheapest stream for the data from each position, end byte left out.
    std::vector<int> cost_;
    std::vector<Step> step_;
    int best_ = 0;
    // The longest copy of each kind at the current position, and at the one after, by source.
    std::array<std::vector<int>, CopyCommands.size()> rows_, nextRows_;
};

}  // namespace

std::vector<quint8> CompressLz(std::span<const quint8> data, LzFlavour flavour)
{
    return Parser(data, flavour).run(0);
}

std::vector<quint8> CompressLzFrom(std::span<const quint8> data, qsizetype from, LzFlavour flavour)
{
    return Parser(data, flavour).run(int(from));
}

}  // namespace zol
