#include "rom/bps.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace zol {

namespace {

constexpr char Magic[] = "BPS1";
constexpr qsizetype MagicBytes = 4;
// The three CRC-32s that end every patch.
constexpr qsizetype FooterBytes = 12;

enum Action : quint64 { SourceRead = 0, TargetRead = 1, SourceCopy = 2, TargetCopy = 3 };

// Shorter unchanged or repeated runs cost more as actions than written out.
constexpr qsizetype MinSourceRun = 4;
constexpr qsizetype MinRepeat = 8;
// Moved data is looked for by blocks of this size, at source offsets that are multiples of it.
constexpr qsizetype BlockBytes = 16;

// The CRC of each byte followed by 0 to 7 zero bytes, so eight bytes are taken at a time: a
// whole image is summed in a few milliseconds.
using CrcTables = std::array<std::array<quint32, 256>, 8>;

const CrcTables &CrcTable()
{
    static const CrcTables tables = [] {
        CrcTables entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[0][n] = c;
        }
        for (quint32 n = 0; n < 256; ++n)
            for (size_t k = 1; k < 8; ++k)
                entries[k][n] = (entries[k - 1][n] >> 8) ^ entries[0][entries[k - 1][n] & 0xFF];
        return entries;
    }();
    return tables;
}

void PutNumber(QByteArray &out, quint64 value)
{
    while (true) {
        const quint8 low = value & 0x7F;
        value >>= 7;
        if (value == 0) {
            out.append(char(low | 0x80));
            return;
        }
        out.append(char(low));
        --value;
    }
}

void PutAction(QByteArray &out, Action action, qsizetype length)
{
    PutNumber(out, (quint64(length - 1) << 2) | action);
}

// A relative offset: its size shifted left, its sign in bit 0.
void PutOffset(QByteArray &out, qint64 offset)
{
    PutNumber(out, (quint64(offset < 0 ? -offset : offset) << 1) | (offset < 0 ? 1 : 0));
}

void PutWord(QByteArray &out, quint32 word)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char(word >> shift));
}

quint64 BlockHash(const quint8 *bytes)
{
    quint64 low, high;
    std::memcpy(&low, bytes, 8);
    std::memcpy(&high, bytes + 8, 8);
    return (low * 0x9E3779B97F4A7C15ull) ^ (high * 0xC2B2AE3D27D4EB4Full);
}

// Where the source's blocks lie, by their hash; a later block of the same hash takes the place.
class BlockIndex {
public:
    explicit BlockIndex(std::span<const quint8> source) : source_(source)
    {
        const qsizetype blocks = qsizetype(source.size()) / BlockBytes;
        while ((qsizetype(1) << bits_) < 2 * blocks)
            ++bits_;
        places_.assign(size_t(1) << bits_, -1);
        for (qsizetype block = 0; block < blocks; ++block)
            places_[slot(source.data() + block * BlockBytes)] = block * BlockBytes;
    }

    // A source offset whose block holds the same bytes as `bytes`.
    std::optional<qsizetype> find(const quint8 *bytes) const
    {
        const qsizetype place = places_[slot(bytes)];
        if (place < 0 || std::memcmp(source_.data() + place, bytes, BlockBytes) != 0)
            return std::nullopt;
        return place;
    }

private:
    size_t slot(const quint8 *bytes) const { return size_t(BlockHash(bytes) >> (64 - bits_)); }

    std::span<const quint8> source_;
    int bits_ = 1;
    std::vector<qsizetype> places_;
};

// Writes the actions, keeping the relative offsets of the copies.
class PatchWriter {
public:
    PatchWriter(std::span<const quint8> source, std::span<const quint8> target) : source_(source), target_(target) {}

    QByteArray encode()
    {
        out_.append(Magic, MagicBytes);
        PutNumber(out_, source_.size());
        PutNumber(out_, target_.size());
        PutNumber(out_, 0);
        const qsizetype size = qsizetype(target_.size());
        while (at_ < size)
            if (!readSource() && !repeat() && !copySource())
                ++at_;
        flushWritten();
        PutWord(out_, Crc32(source_));
        PutWord(out_, Crc32(target_));
        PutWord(out_, Crc32({reinterpret_cast<const quint8 *>(out_.constData()), size_t(out_.size())}));
        return out_;
    }

private:
    // The bytes that stand the same in the source.
    bool readSource()
    {
        const qsizetype end = std::min(source_.size(), target_.size());
        qsizetype run = 0;
        while (at_ + run < end && source_[at_ + run] == target_[at_ + run])
            ++run;
        if (run == 0 || (run < MinSourceRun && at_ + run != qsizetype(target_.size())))
            return false;
        flushWritten();
        PutAction(out_, SourceRead, run);
        at_ += run;
        written_ = at_;
        return true;
    }

    // The byte before, again and again.
    bool repeat()
    {
        if (at_ == 0)
            return false;
        const quint8 byte = target_[at_ - 1];
        qsizetype run = 0;
        while (at_ + run < qsizetype(target_.size()) && target_[at_ + run] == byte)
            ++run;
        if (run < MinRepeat)
            return false;
        flushWritten();
        PutAction(out_, TargetCopy, run);
        PutOffset(out_, at_ - 1 - targetOffset_);
        at_ += run;
        targetOffset_ = at_ - 1;
        written_ = at_;
        return true;
    }

    // Bytes that lie elsewhere in the source. The source is indexed only once the target has
    // run a block's length away from it, so a few changed bytes never cost an index.
    bool copySource()
    {
        if (at_ - written_ < BlockBytes || at_ + BlockBytes > qsizetype(target_.size()) ||
            qsizetype(source_.size()) < BlockBytes)
            return false;
        if (!index_)
            index_.emplace(source_);
        auto from = index_->find(target_.data() + at_);
        if (!from)
            return false;
        qsizetype start = *from, at = at_;
        while (at > written_ && start > 0 && source_[start - 1] == target_[at - 1])
            --start, --at;
        qsizetype run = 0;
        while (start + run < qsizetype(source_.size()) && at + run < qsizetype(target_.size()) &&
               source_[start + run] == target_[at + run])
            ++run;
        at_ = at;
        flushWritten();
        PutAction(out_, SourceCopy, run);
        PutOffset(out_, start - sourceOffset_);
        sourceOffset_ = start + run;
        at_ += run;
        written_ = at_;
        return true;
    }

    // The target's bytes passed over since the last action, written out.
    void flushWritten()
    {
        if (at_ == written_)
            return;
        PutAction(out_, TargetRead, at_ - written_);
        out_.append(reinterpret_cast<const char *>(target_.data() + written_), at_ - written_);
        written_ = at_;
    }

    std::span<const quint8> source_;
    std::span<const quint8> target_;
    QByteArray out_;
    // The target is encoded up to at_, and its actions written up to written_.
    qsizetype at_ = 0;
    qsizetype written_ = 0;
    qint64 sourceOffset_ = 0;
    qint64 targetOffset_ = 0;
    std::optional<BlockIndex> index_;
};

// Reads a patch's numbers and actions, never past the checksums that end it.
class PatchReader {
public:
    explicit PatchReader(std::span<const quint8> patch) : patch_(patch), end_(qsizetype(patch.size()) - FooterBytes) {}

    std::optional<quint64> number()
    {
        quint64 value = 0, shift = 1;
        while (at_ < end_) {
            const quint8 byte = patch_[at_++];
            value += (byte & 0x7F) * shift;
            if (byte & 0x80)
                return value;
            // A number longer than 64 bits is no number this reader could use.
            if (shift > (quint64(1) << 56))
                return std::nullopt;
            shift <<= 7;
            value += shift;
        }
        return std::nullopt;
    }

    // A relative offset, moving `offset`; nothing when it would leave [0, limit).
    bool moveOffset(qint64 &offset, qint64 limit)
    {
        const auto value = number();
        if (!value || (*value >> 1) > quint64(limit))
            return false;
        offset += (*value & 1 ? -1 : 1) * qint64(*value >> 1);
        return offset >= 0 && offset < limit;
    }

    // `count` bytes of the patch itself.
    std::optional<std::span<const quint8>> bytes(quint64 count)
    {
        if (count > quint64(end_ - at_))
            return std::nullopt;
        const auto taken = patch_.subspan(size_t(at_), size_t(count));
        at_ += qsizetype(count);
        return taken;
    }

    bool atEnd() const { return at_ == end_; }
    void skip(qsizetype count) { at_ += count; }

private:
    std::span<const quint8> patch_;
    qsizetype at_ = 0;
    qsizetype end_;
};

quint32 WordAt(std::span<const quint8> bytes, size_t offset)
{
    return quint32(bytes[offset]) | quint32(bytes[offset + 1]) << 8 | quint32(bytes[offset + 2]) << 16 |
           quint32(bytes[offset + 3]) << 24;
}

// Carries out the actions once the header is read; false for one that reaches outside the files.
bool RunActions(PatchReader &reader, std::span<const quint8> source, QByteArray &target)
{
    const qint64 size = target.size();
    auto *out = reinterpret_cast<quint8 *>(target.data());
    qint64 at = 0, sourceOffset = 0, targetOffset = 0;
    while (!reader.atEnd()) {
        const auto action = reader.number();
        if (!action || (*action >> 2) >= quint64(size - at))
            return false;
        const qint64 length = qint64(*action >> 2) + 1;
        switch (*action & 3) {
        case SourceRead:
            if (at + length > qint64(source.size()))
                return false;
            std::memcpy(out + at, source.data() + at, size_t(length));
            break;
        case TargetRead: {
            const auto bytes = reader.bytes(quint64(length));
            if (!bytes)
                return false;
            std::memcpy(out + at, bytes->data(), size_t(length));
            break;
        }
        case SourceCopy:
            if (!reader.moveOffset(sourceOffset, qint64(source.size())) || sourceOffset + length > qint64(source.size()))
                return false;
            std::memcpy(out + at, source.data() + sourceOffset, size_t(length));
            sourceOffset += length;
            break;
        case TargetCopy:
            // Byte by byte: the copy may read what it has just written.
            if (!reader.moveOffset(targetOffset, at))
                return false;
            for (qint64 k = 0; k < length; ++k)
                out[at + k] = out[targetOffset++];
            break;
        }
        at += length;
    }
    return at == size;
}

}  // namespace

quint32 Crc32(std::span<const quint8> bytes)
{
    const CrcTables &t = CrcTable();
    quint32 crc = 0xFFFFFFFFu;
    size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        const quint8 *b = bytes.data() + at;
        const quint32 low = crc ^ (quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^ t[3][b[4]] ^
              t[2][b[5]] ^ t[1][b[6]] ^ t[0][b[7]];
    }
    for (; at < bytes.size(); ++at)
        crc = t[0][(crc ^ bytes[at]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray EncodeBps(std::span<const quint8> source, std::span<const quint8> target)
{
    return PatchWriter(source, target).encode();
}

std::variant<QByteArray, BpsRefusal> ApplyBps(std::span<const quint8> source, std::span<const quint8> patch,
                                              qint64 maxTarget)
{
    using Problem = BpsRefusal::Problem;
    if (qsizetype(patch.size()) < MagicBytes + 3 + FooterBytes || std::memcmp(patch.data(), Magic, MagicBytes) != 0)
        return BpsRefusal{Problem::NotBps};
    const size_t footer = patch.size() - FooterBytes;
    if (Crc32(patch.first(patch.size() - 4)) != WordAt(patch, footer + 8))
        return BpsRefusal{Problem::Damaged};
    PatchReader reader(patch);
    reader.skip(MagicBytes);
    const auto sourceSize = reader.number();
    const auto targetSize = reader.number();
    const auto metadataSize = reader.number();
    if (!sourceSize || !targetSize || !metadataSize || !reader.bytes(*metadataSize))
        return BpsRefusal{Problem::Damaged};
    const quint32 expectedCrc = WordAt(patch, footer), givenCrc = Crc32(source);
    if (*sourceSize != source.size() || expectedCrc != givenCrc)
        return BpsRefusal{Problem::OtherSource, *sourceSize, expectedCrc, source.size(), givenCrc};
    if (*targetSize > quint64(maxTarget))
        return BpsRefusal{Problem::TooLarge};
    QByteArray target(qsizetype(*targetSize), Qt::Uninitialized);
    if (!RunActions(reader, source, target))
        return BpsRefusal{Problem::Damaged};
    if (Crc32({reinterpret_cast<const quint8 *>(target.constData()), size_t(target.size())}) != WordAt(patch, footer + 4))
        return BpsRefusal{Problem::WrongTarget};
    return target;
}

}  // namespace zol
