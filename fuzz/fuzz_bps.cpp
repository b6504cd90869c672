// Applies each input as a BPS patch to a fixed source, as it is and with its source's and its
// own CRC-32 made right, so the actions are read whatever the checksums held: a target is given
// only at its declared size, or the patch is refused. Each input is also split in two, a
// source and a target, and the patch encoded between them must give the target back.

#include "fuzz/fuzz_bps_source.h"
#include "fuzz/fuzz_input.h"
#include "rom/bps.h"

#include <algorithm>
#include <cstring>

using namespace zol;

namespace {

constexpr qint64 MaxTarget = 1 << 20;

constexpr FuzzRequire Require("BPS");

std::span<const quint8> Span(const QByteArray &bytes)
{
    return {reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())};
}

void PutWord(QByteArray &bytes, qsizetype offset, quint32 word)
{
    for (int k = 0; k < 4; ++k)
        bytes[offset + k] = char(word >> (8 * k));
}

void CheckApplies(std::span<const quint8> source, const QByteArray &patch)
{
    const auto applied = ApplyBps(source, Span(patch), MaxTarget);
    if (const auto *target = std::get_if<QByteArray>(&applied))
        Require(target->size() <= MaxTarget, "a target larger than allowed");
}

void CheckRoundTrip(std::span<const quint8> input)
{
    const auto source = input.first(input.size() / 2), target = input.subspan(input.size() / 2);
    const auto applied = ApplyBps(source, Span(EncodeBps(source, target)), MaxTarget);
    const auto *result = std::get_if<QByteArray>(&applied);
    Require(result != nullptr, "an encoded patch is refused");
    Require(std::ranges::equal(Span(*result), target), "an encoded patch gives other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QByteArray source = FuzzBpsSource();
    QByteArray patch(reinterpret_cast<const char *>(data), qsizetype(size));
    CheckApplies(Span(source), patch);
    if (patch.size() >= 16) {
        PutWord(patch, patch.size() - 12, Crc32(Span(source)));
        PutWord(patch, patch.size() - 4, Crc32(Span(patch).first(size_t(patch.size() - 4))));
        CheckApplies(Span(source), patch);
    }
    CheckRoundTrip({data, size});
    return 0;
}
