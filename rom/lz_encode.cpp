#include "rom/lz_encode.h"

#include "rom/lz.h"
#include "rom/lz_copies.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace zol {

namespace {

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

constexpr std::array CopyCommands{LzCommand::Copy, LzCommand::CopyBitsReversed, LzCommand::CopyBackwards};

// The cheapest stream from each position on, as a parse from the end fills it in, with the
// first of the positions that cost the least in any range: a command's cost is the same for
// every length in a range of them, or grows by one a byte, so the best length in the range is
// the first least position of the cost, or of the cost and the position together.
class LeastCost {
public:
    explicit LeastCost(int size) : leaves_(std::bit_ceil(unsigned(size))), byCost_(2 * leaves_, Unset), byCostAndEnd_(2 * leaves_, Unset) {}

    void set(int at, int cost)
    {
        const size_t leaf = leaves_ + size_t(at);
        byCost_[leaf] = quint64(cost) << 32 | quint32(at);
        byCostAndEnd_[leaf] = quint64(cost + at) << 32 | quint32(at);
        for (size_t node = leaf / 2; node > 0; node /= 2) {
            byCost_[node] = std::min(byCost_[2 * node], byCost_[2 * node + 1]);
            byCostAndEnd_[node] = std::min(byCostAndEnd_[2 * node], byCostAndEnd_[2 * node + 1]);
        }
    }
    // The least cost (plus the position, with `perByte`) of the positions low to high, and the
    // first position that has it.
    std::pair<int, int> least(int low, int high, bool perByte) const
    {
        const std::vector<quint64> &tree = perByte ? byCostAndEnd_ : byCost_;
        quint64 found = Unset;
        for (size_t left = leaves_ + size_t(low), right = leaves_ + size_t(high) + 1; left < right; left /= 2, right /= 2) {
            if (left & 1)
                found = std::min(found, tree[left++]);
            if (right & 1)
                found = std::min(found, tree[--right]);
        }
        return {int(found >> 32), int(found & 0xFFFFFFFF)};
    }

private:
    static constexpr quint64 Unset = std::numeric_limits<quint64>::max();
    size_t leaves_;
    std::vector<quint64> byCost_, byCostAndEnd_;
};

// The parse runs from the end of the data to its start: the cheapest stream for the rest of
// the data from each position, and the step that starts it. Of the costs that tie, the first
// command weighed wins, in the order: literals, zeros, repeats, alternations, the copies of
// each kind (each length from its relative source first), the variant's 4-bit values; each
// command's shortest length first.
class Parser {
public:
    Parser(std::span<const quint8> data, LzFlavour flavour)
        : data_(data), flavour_(flavour), longMax_(LzLongField(flavour) + 1), n_(int(data.size())),
          copies_(LongestCopies(data, longMax_)), cost_(size_t(n_) + 1, 0), least_(n_ + 1), step_(size_t(n_))
    {
    }

    // The commands that write the data from `from` on, after the data before it.
    std::vector<quint8> run(int from)
    {
        int zeros = 0, repeats = 0, alternating = 0;
        std::array<int, NibbleHeads.size()> nibbles{};
        least_.set(n_, 0);
        for (int at = n_ - 1; at >= from; --at) {
            zeros = data_[at] == 0 ? zeros + 1 : 0;
            repeats = at + 1 < n_ && data_[at + 1] == data_[at] ? repeats + 1 : 1;
            alternating = at + 2 < n_ && data_[at + 2] == data_[at] ? alternating + 1 : 0;
            for (size_t kind = 0; kind < NibbleHeads.size(); ++kind)
                nibbles[kind] = NibbleOf(NibbleHeads[kind], data_[at]) >= 0 ? nibbles[kind] + 1 : 0;
            best_ = std::numeric_limits<int>::max();
            choose(at, zeros, repeats, std::min(n_ - at, alternating + 2));
            if (flavour_ == LzFlavour::Polished)
                chooseNibbles(at, nibbles);
            cost_[size_t(at)] = best_;
            least_.set(at, best_);
        }
        return written(from);
    }

private:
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

    // The step at its lengths `shortest` to `longest`, each costing its command byte or two,
    // its operand bytes and, with `perByte`, one byte more a byte it gives.
    void offerLengths(int at, Step step, int shortest, int longest, int operandBytes, bool perByte = false)
    {
        const int lastShort = LzLeastLength(flavour_, step.command) + LzShortField;
        offerRange(at, step, shortest, std::min(longest, lastShort), 1 + operandBytes, perByte);
        offerRange(at, step, std::max(shortest, lastShort + 1), longest, 2 + operandBytes, perByte);
    }

    void offerRange(int at, Step step, int shortest, int longest, int commandBytes, bool perByte)
    {
        if (shortest > longest)
            return;
        const auto [least, end] = least_.least(at + shortest, at + longest, perByte);
        const int cost = commandBytes + least - (perByte ? at : 0);
        if (cost < best_) {
            best_ = cost;
            step.length = end - at;
            step_[size_t(at)] = step;
        }
    }

    void offerRun(int at, LzCommand command, int longest, int operandBytes)
    {
        const int least = LzLeastLength(flavour_, command);
        offerLengths(at, {command}, least, std::min(longest, LzLongField(flavour_) + least), operandBytes);
    }

    // The variant's 4-bit values: a head, a count, and the values two to a byte.
    void chooseNibbles(int at, const std::array<int, NibbleHeads.size()> &runs)
    {
        for (size_t kind = 0; kind < NibbleHeads.size(); ++kind)
            for (int length = 1; length <= std::min(runs[kind], LzNibblesMax); ++length)
                offerBytes(at, {.length = length, .nibbles = NibbleHeads[kind]}, 2 + (length + 1) / 2);
    }

    void choose(int at, int zeros, int repeats, int alternating)
    {
        offerLengths(at, {LzCommand::Literal}, 1, std::min(n_ - at, longMax_), 0, true);
        offerRun(at, LzCommand::Zeros, zeros, 0);
        offerRun(at, LzCommand::Repeat, repeats, 1);
        offerRun(at, LzCommand::Alternate, alternating, 2);
        for (size_t kind = 0; kind < CopyCommands.size(); ++kind) {
            const CopyReach &reach = copies_[kind][size_t(at)];
            offerLengths(at, {CopyCommands[kind], 0, reach.relativeSource, true}, 1, reach.relativeLength, 1);
            offerLengths(at, {CopyCommands[kind], 0, reach.anySource, false}, reach.relativeLength + 1, reach.anyLength, 2);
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
    const int n_;
    const std::array<std::vector<CopyReach>, CopyKinds> copies_;
    // The cheapest stream for the data from each position, end byte left out.
    std::vector<int> cost_;
    LeastCost least_;
    std::vector<Step> step_;
    int best_ = 0;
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
