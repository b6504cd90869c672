#include "rom/lz_copies.h"

#include "rom/lz.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <set>

namespace zol {

namespace {

// The three sequences a copy reads from, one after the other in one text: the data itself, its
// bytes with their bits reversed, and the data from its end to its start, each after its own
// separator and the whole closed by a value below every other. A copy of any kind from a
// source is then a prefix the data's suffix at the copy shares with one suffix of the text.
class CopyText {
public:
    explicit CopyText(std::span<const quint8> data) : n_(int(data.size()))
    {
        std::vector<int> text;
        text.reserve(size_t(3 * n_ + 3));
        for (const quint8 byte : data)
            text.push_back(byte + 3);
        text.push_back(1);
        for (const quint8 byte : data)
            text.push_back(ReversedBits(byte) + 3);
        text.push_back(2);
        for (auto byte = data.rbegin(); byte != data.rend(); ++byte)
            text.push_back(*byte + 3);
        text.push_back(0);
        sortSuffixes(text);
        shareWithNext(text);
    }

    // Where the text holds what a copy of the kind reads from `source` on.
    int start(CopyKind kind, int source) const
    {
        switch (kind) {
        case CopyKind::Forwards:
            return source;
        case CopyKind::BitsReversed:
            return n_ + 1 + source;
        case CopyKind::Backwards:
            return 3 * n_ + 1 - source;
        }
        return source;
    }
    // The place of the suffix at `start` among all the text's suffixes, in their order.
    int rank(int start) const { return rank_[size_t(start)]; }
    // How many first values the suffixes at two different ranks share.
    int shared(int rankA, int rankB) const
    {
        const int low = std::min(rankA, rankB), high = std::max(rankA, rankB);
        const int level = std::bit_width(unsigned(high - low)) - 1;
        return std::min(levels_[size_t(level)][size_t(low)], levels_[size_t(level)][size_t(high - (1 << level))]);
    }
    // The ranks, around `rank` and with it, whose suffixes share at least `length` first values
    // with its suffix.
    std::pair<int, int> sharing(int rank, int length) const
    {
        int low = rank, high = rank;
        for (int level = int(levels_.size()) - 1; level >= 0; --level) {
            const int span = 1 << level;
            const auto &minima = levels_[size_t(level)];
            if (low - span >= 0 && minima[size_t(low - span)] >= length)
                low -= span;
            if (high + span < int(rank_.size()) && minima[size_t(high)] >= length)
                high += span;
        }
        return {low, high};
    }

private:
    // Sorts the suffixes by doubling the length they are ordered by, with counting sorts; the
    // text's last value is its least, so ordering its rotations orders its suffixes.
    void sortSuffixes(const std::vector<int> &text)
    {
        const int size = int(text.size());
        std::vector<int> order(text.size()), group(text.size()), count(std::max(text.size(), size_t(259)), 0);
        for (const int value : text)
            ++count[size_t(value)];
        for (size_t value = 1; value < count.size(); ++value)
            count[value] += count[value - 1];
        for (int at = size - 1; at >= 0; --at)
            order[size_t(--count[size_t(text[size_t(at)])])] = at;
        int groups = 1;
        group[size_t(order[0])] = 0;
        for (int i = 1; i < size; ++i) {
            groups += text[size_t(order[size_t(i)])] != text[size_t(order[size_t(i - 1)])];
            group[size_t(order[size_t(i)])] = groups - 1;
        }
        std::vector<int> bySecond(text.size()), next(text.size());
        for (int half = 1; groups < size; half *= 2) {
            for (int i = 0; i < size; ++i)
                bySecond[size_t(i)] = (order[size_t(i)] - half + size) % size;
            std::fill(count.begin(), count.begin() + groups, 0);
            for (const int at : bySecond)
                ++count[size_t(group[size_t(at)])];
            for (int g = 1; g < groups; ++g)
                count[size_t(g)] += count[size_t(g - 1)];
            for (int i = size - 1; i >= 0; --i) {
                const int at = bySecond[size_t(i)];
                order[size_t(--count[size_t(group[size_t(at)])])] = at;
            }
            const auto key = [&](int at) {
                return std::pair(group[size_t(at)], group[size_t((at + half) % size)]);
            };
            groups = 1;
            next[size_t(order[0])] = 0;
            for (int i = 1; i < size; ++i) {
                groups += key(order[size_t(i)]) != key(order[size_t(i - 1)]);
                next[size_t(order[size_t(i)])] = groups - 1;
            }
            group.swap(next);
        }
        rank_ = std::move(group);
        order_ = std::move(order);
    }

    // What each suffix shares with the next in order (Kasai's walk), and the least of every
    // run of 2^k of those, for the shared length of any two ranks at once.
    void shareWithNext(const std::vector<int> &text)
    {
        const int size = int(text.size());
        std::vector<int> withNext(text.size(), 0);
        for (int at = 0, length = 0; at < size; ++at) {
            const int rank = rank_[size_t(at)];
            if (rank == size - 1) {
                length = 0;
                continue;
            }
            const int other = order_[size_t(rank + 1)];
            while (at + length < size && other + length < size && text[size_t(at + length)] == text[size_t(other + length)])
                ++length;
            withNext[size_t(rank)] = length;
            length = std::max(length - 1, 0);
        }
        levels_.push_back(std::move(withNext));
        for (int span = 1; 2 * span < size; span *= 2) {
            const std::vector<int> &below = levels_.back();
            std::vector<int> level(text.size(), 0);
            for (int i = 0; i + 2 * span <= size; ++i)
                level[size_t(i)] = std::min(below[size_t(i)], below[size_t(i + span)]);
            levels_.push_back(std::move(level));
        }
    }

    int n_;
    std::vector<int> order_, rank_;
    std::vector<std::vector<int>> levels_;
};

// The least source set at each rank of a range, for the first source of a longest copy.
class SourceTree {
public:
    explicit SourceTree(int size) : leaves_(std::bit_ceil(unsigned(std::max(size, 1)))), least_(2 * leaves_, INT_MAX) {}
    void set(int rank, int source)
    {
        for (size_t node = leaves_ + size_t(rank); node > 0; node /= 2)
            least_[node] = std::min(least_[node], source);
    }
    int least(int low, int high) const
    {
        int found = INT_MAX;
        for (size_t left = leaves_ + size_t(low), right = leaves_ + size_t(high) + 1; left < right; left /= 2, right /= 2) {
            if (left & 1)
                found = std::min(found, least_[left++]);
            if (right & 1)
                found = std::min(found, least_[--right]);
        }
        return found;
    }

private:
    size_t leaves_;
    std::vector<int> least_;
};

// The longest copy of a kind from any source before each position: the nearest suffixes in
// order, among the sources before it, share the most with the position's; the first source
// that shares as much is the least one in the ranks that share it.
void FindAnyReach(const CopyText &text, CopyKind kind, int longest, std::vector<CopyReach> &reaches)
{
    const int n = int(reaches.size());
    std::set<int> before;
    SourceTree sources(3 * n + 3);
    for (int at = 1; at < n; ++at) {
        const int added = text.rank(text.start(kind, at - 1));
        before.insert(added);
        sources.set(added, at - 1);
        const int rank = text.rank(at);
        const auto after = before.upper_bound(rank);
        int length = after == before.end() ? 0 : text.shared(rank, *after);
        if (after != before.begin())
            length = std::max(length, text.shared(*std::prev(after), rank));
        length = std::min(length, longest);
        if (length == 0)
            continue;
        const auto [low, high] = text.sharing(rank, length);
        reaches[size_t(at)].anyLength = length;
        reaches[size_t(at)].anySource = sources.least(low, high);
    }
}

// The first of the longest copies among the lengths by source, for sources ascending.
void Offer(CopyReach &reach, int length, int source)
{
    if (length > reach.relativeLength) {
        reach.relativeLength = length;
        reach.relativeSource = source;
    }
}

// The longest forward copy from the relative reach, of the data or of its bytes with their bits
// reversed (`from`). A copy from s at i is one byte longer than the copy from s + 1 at i + 1,
// so the lengths are carried from each position to the one before it, by the distance.
void FindRelativeReach(std::span<const quint8> data, std::span<const quint8> from, int longest,
                       std::vector<CopyReach> &reaches)
{
    const int n = int(data.size());
    std::array<int, LzRelativeReach + 1> lengths{};
    for (int at = n - 1; at >= 0; --at) {
        const quint8 byte = data[size_t(at)];
        for (int source = std::max(0, at - LzRelativeReach); source < at; ++source) {
            int &length = lengths[size_t(at - source)];
            length = from[size_t(source)] == byte ? std::min(length + 1, longest) : 0;
            Offer(reaches[size_t(at)], length, source);
        }
    }
}

// The same for backward copies, whose copy from s at i is one byte longer than the copy from
// s - 1 at i + 1: the lengths are carried by the sum of position and source. The sources that
// enter the reach continue a copy from beyond it, whose length is read from the text.
void FindRelativeBackwardReach(std::span<const quint8> data, const CopyText &text, int longest,
                               std::vector<CopyReach> &reaches)
{
    const int n = int(data.size());
    std::vector<int> lengths(2 * data.size(), 0);
    for (int at = n - 1; at >= 0; --at) {
        const quint8 byte = data[size_t(at)];
        const int first = std::max(0, at - LzRelativeReach), carried = std::max(0, at - LzRelativeReach + 2);
        CopyReach &reach = reaches[size_t(at)];
        for (int source = first; source < std::min(carried, at); ++source) {
            const int length = std::min(text.shared(text.rank(at), text.rank(text.start(CopyKind::Backwards, source))), longest);
            lengths[size_t(at + source)] = length;
            Offer(reach, length, source);
        }
        for (int source = carried; source < at; ++source) {
            int &length = lengths[size_t(at + source)];
            length = data[size_t(source)] == byte ? std::min(length + 1, longest) : 0;
            Offer(reach, length, source);
        }
    }
}

}  // namespace

std::array<std::vector<CopyReach>, CopyKinds> LongestCopies(std::span<const quint8> data, int longest)
{
    const CopyText text(data);
    std::array<std::vector<CopyReach>, CopyKinds> reaches;
    for (int kind = 0; kind < CopyKinds; ++kind) {
        reaches[size_t(kind)].resize(data.size());
        FindAnyReach(text, CopyKind(kind), longest, reaches[size_t(kind)]);
    }
    std::vector<quint8> reversed;
    reversed.reserve(data.size());
    for (const quint8 byte : data)
        reversed.push_back(ReversedBits(byte));
    FindRelativeReach(data, data, longest, reaches[size_t(CopyKind::Forwards)]);
    FindRelativeReach(data, reversed, longest, reaches[size_t(CopyKind::BitsReversed)]);
    FindRelativeBackwardReach(data, text, longest, reaches[size_t(CopyKind::Backwards)]);
    return reaches;
}

}  // namespace zol
