// Compresses each input (its first LzMaxOutput bytes) and decodes the stream, alone and
// followed by the input, in the games' format and in the Crystal hack's variant: any
// difference from the input, a stream whose size differs from what the decoder says it took,
// or one longer than the input stored as plain literals, stops the program. The input is also
// decoded as a stream of each flavour itself, which must take no more than the input holds.

#include "fuzz/fuzz_input.h"
#include "rom/lz.h"
#include "rom/lz_encode.h"

#include <algorithm>

using namespace zol;

namespace {

constexpr FuzzRequire Require("LZ round trip");

void CheckDecodes(std::span<const quint8> input, std::span<const quint8> data, size_t streamSize, LzFlavour flavour)
{
    const auto decoded = DecompressLz(input, flavour);
    const auto *result = std::get_if<LzDecoded>(&decoded);
    Require(result != nullptr, "the compressed stream is refused");
    Require(std::ranges::equal(result->bytes, data), "the stream decodes to other bytes");
    Require(result->consumed == qsizetype(streamSize), "the decoder takes another size than the stream's");
}

void CheckReadsInside(std::span<const quint8> input, LzFlavour flavour)
{
    const auto raw = DecompressLz(input, flavour);
    if (const auto *result = std::get_if<LzDecoded>(&raw)) {
        Require(result->consumed > 0 && result->consumed <= qsizetype(input.size()), "the decoder took more than its input");
        Require(result->bytes.size() <= size_t(LzMaxOutput), "the decoder gave more than LzMaxOutput bytes");
    }
}

void CheckRoundTrip(std::span<const quint8> input, LzFlavour flavour)
{
    const auto original = input.first(std::min(input.size(), size_t(LzMaxOutput)));
    std::vector<quint8> stream = CompressLz(original, flavour);
    const size_t streamSize = stream.size();
    const size_t longest = size_t(LzLongField(flavour)) + 1;
    const size_t literalCommands = (original.size() + longest - 1) / longest;
    Require(streamSize <= original.size() + 2 * literalCommands + 1, "the stream is longer than plain literals");
    CheckDecodes(stream, original, streamSize, flavour);
    stream.insert(stream.end(), input.begin(), input.end());
    CheckDecodes(stream, original, streamSize, flavour);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::span<const quint8> input(data, size);
    for (const LzFlavour flavour : {LzFlavour::Vanilla, LzFlavour::Polished}) {
        CheckReadsInside(input, flavour);
        CheckRoundTrip(input, flavour);
    }
    return 0;
}
