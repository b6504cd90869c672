#include "rom/lz_encode.h"

#include "rom/lz.h"

#include <algorithm>

namespace zol {

namespace {

// One command's worth of output: its command, its length, and what follows its head.
struct Step {
    LzCommand command = LzCommand::Literal;
    int length = 0;
    std::vector<quint8> operands;

    int size() const { return (length > LzShortMax ? 2 : 1) + int(operands.size()); }
    int saving() const { return length - size(); }
};

class Compressor {
public:
    explicit Compressor(std::span<const quint8> data) : data_(data) {}

    std::vector<quint8> run()
    {
        size_t literalStart = 0;
        for (size_t at = 0; at < data_.size();) {
            const Step step = bestAt(at);
            if (step.saving() <= 0) {
                ++at;
                if (at - literalStart == size_t(LzLongMax)) {
                    flushLiteral(literalStart, at);
                    literalStart = at;
                }
                continue;
            }
            flushLiteral(literalStart, at);
            put(step);
            at += step.length;
            literalStart = at;
        }
        flushLiteral(literalStart, data_.size());
        out_.push_back(LzEnd);
        return out_;
    }

private:
    int runLength(size_t at, const auto &same) const
    {
        int length = 0;
        while (at + length < data_.size() && length < LzLongMax && same(at + length))
            ++length;
        return length;
    }

    Step bestAt(size_t at) const
    {
        const quint8 first = data_[at];
        std::vector<Step> steps;
        if (first == 0)
            steps.push_back({LzCommand::Zeros, runLength(at, [&](size_t i) { return data_[i] == 0; }), {}});
        else
            steps.push_back({LzCommand::Repeat, runLength(at, [&](size_t i) { return data_[i] == first; }), {first}});
        if (at + 1 < data_.size() && data_[at + 1] != first) {
            const quint8 second = data_[at + 1];
            const int length = runLength(at, [&](size_t i) { return data_[i] == ((i - at) % 2 ? second : first); });
            steps.push_back({LzCommand::Alternate, length, {first, second}});
        }
        for (const LzCommand command : {LzCommand::Copy, LzCommand::CopyBitsReversed, LzCommand::CopyBackwards})
            steps.push_back(bestCopy(at, command));
        return *std::max_element(steps.begin(), steps.end(),
                                 [](const Step &a, const Step &b) { return a.saving() < b.saving(); });
    }

    // The longest copy of the given kind, the nearest source winning ties.
    Step bestCopy(size_t at, LzCommand command) const
    {
        Step best{command, 0, {}};
        for (size_t source = at; source-- > 0;) {
            const int length = runLength(at, [&](size_t i) {
                const size_t k = i - at;
                if (command == LzCommand::Copy)
                    return data_[source + k] == data_[i];
                if (command == LzCommand::CopyBitsReversed)
                    return ReversedBits(data_[source + k]) == data_[i];
                return k <= source && data_[source - k] == data_[i];
            });
            if (length > best.length) {
                best.length = length;
                best.operands = sourceBytes(at, source);
            }
        }
        return best;
    }

    static std::vector<quint8> sourceBytes(size_t at, size_t source)
    {
        const size_t back = at - source - 1;
        if (back <= 0x7F)
            return {quint8(LzRelativeSource | back)};
        return {quint8(source >> 8), quint8(source & 0xFF)};
    }

    void flushLiteral(size_t from, size_t to)
    {
        if (from == to)
            return;
        Step literal{LzCommand::Literal, int(to - from), {}};
        literal.operands.assign(data_.begin() + from, data_.begin() + to);
        put(literal);
    }

    void put(const Step &step)
    {
        const int n = step.length - 1;
        if (step.length > LzShortMax) {
            out_.push_back(quint8(int(LzCommand::Long) << 5 | int(step.command) << 2 | n >> 8));
            out_.push_back(quint8(n & 0xFF));
        } else {
            out_.push_back(quint8(int(step.command) << 5 | n));
        }
        out_.insert(out_.end(), step.operands.begin(), step.operands.end());
    }

    std::span<const quint8> data_;
    std::vector<quint8> out_;
};

}  // namespace

std::vector<quint8> CompressLz(std::span<const quint8> data)
{
    return Compressor(data).run();
}

}  // namespace zol
