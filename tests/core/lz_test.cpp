// The games' LZ format: each command, both kinds of source, the long form, and every way a
// stream can be malformed, with the room a stream takes; and our compressor's streams read back.
#include "demo/demo_graphics.h"
#include "demo/demo_polished_stream.h"
#include "demo/demo_rom.h"
#include "rom/lz.h"
#include "rom/lz_encode.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace zol {

// Declared in the type's own namespace because GoogleTest finds PrintTo through argument-dependent
// lookup. It makes a failed comparison show the byte counts and the data.
void PrintTo(const LzDecoded &decoded, std::ostream *out)
{
    *out << decoded.bytes.size() << " bytes from " << decoded.consumed << ": "
         << testing::PrintToString(decoded.bytes);
}

}  // namespace zol

namespace {

using namespace zol;
using Bytes = std::vector<quint8>;

struct LzCase {
    const char *name;
    Bytes stream;
    // Either the decoded bytes or the error that must come instead of them.
    std::variant<Bytes, LzError> expected;
    // How many bytes of `stream` lie after its end byte and must not be counted as consumed.
    qsizetype bytesAfterEnd = 0;
};

// What a case's stream decodes to: its bytes, from all of the stream but what follows its end.
std::variant<LzDecoded, LzError> Expected(const LzCase &c)
{
    if (const auto *error = std::get_if<LzError>(&c.expected))
        return *error;
    // The decoder has to report where the stream ends, not just its bytes. With five stream bytes
    // and two after the end, it must have consumed three.
    return LzDecoded{std::get<Bytes>(c.expected), qsizetype(c.stream.size()) - c.bytesAfterEnd};
}

// Shows a failing case by its name instead of a dump of its raw memory.
void PrintTo(const LzCase &c, std::ostream *out)
{
    *out << c.name;
}

Bytes Times(int count, quint8 byte)
{
    // Parentheses matter: with braces this would be a vector of two bytes, the count and the
    // value.
    return Bytes(size_t(count), byte);
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Even positions hold `first`, so an odd length also ends with it.
Bytes Alternating(int length, quint8 first, quint8 second)
{
    Bytes data;
    for (int i = 0; i < length; ++i)
        data.push_back(i % 2 ? second : first);
    return data;
}

// Four long zero runs fill the output to its limit.
const Bytes FullOutput = {0xEF, 0xFF, 0xEF, 0xFF, 0xEF, 0xFF, 0xEF, 0xFF};

class LzDecoding : public testing::TestWithParam<LzCase> {};

TEST_P(LzDecoding, GivesTheBytesOrTheFault)
{
    // Bytes, consumed length and error are compared in one go, so a right output with a wrong
    // length still fails.
    EXPECT_EQ(DecompressLz(GetParam().stream), Expected(GetParam()));
}

// A head holds the command in its top three bits and length - 1 in the low five: $22 is command 1,
// three bytes. Command 7 is the long form, with the real command in bits 2-4 and a ten-bit length:
// $E5 $00 repeats 257 times. A copy source with its top bit set counts back from the end of the
// output, $80 being the last byte and $81 the one before; otherwise two bytes, high first, give a
// position from the start. Copies may read bytes they have just written.
INSTANTIATE_TEST_SUITE_P(
    Streams, LzDecoding,
    testing::Values(
        LzCase{"Empty", {0xFF}, Bytes{}},
        LzCase{"Literal", {0x02, 'a', 'b', 'c', 0xFF}, Bytes{'a', 'b', 'c'}},
        LzCase{"Repeat", {0x22, 0x7A, 0xFF}, Bytes{0x7A, 0x7A, 0x7A}},
        LzCase{"Alternate", {0x44, 1, 2, 0xFF}, Bytes{1, 2, 1, 2, 1}},
        LzCase{"Zeros", {0x61, 0xFF}, Bytes{0, 0}},
        LzCase{"CopyRelativeOverlapping", {0x01, 1, 2, 0x82, 0x81, 0xFF}, Bytes{1, 2, 1, 2, 1}},
        LzCase{"CopyAbsolute", {0x02, 5, 6, 7, 0x81, 0x00, 0x01, 0xFF}, Bytes{5, 6, 7, 6, 7}},
        LzCase{"CopyBitsReversed", {0x01, 0x01, 0x70, 0xA1, 0x81, 0xFF}, Bytes{0x01, 0x70, 0x80, 0x0E}},
        LzCase{"CopyBackwardsRelative", {0x02, 1, 2, 3, 0xC2, 0x80, 0xFF}, Bytes{1, 2, 3, 3, 2, 1}},
        LzCase{"CopyBackwardsAbsolute", {0x02, 1, 2, 3, 0xC1, 0x00, 0x01, 0xFF}, Bytes{1, 2, 3, 2, 1}},
        LzCase{"LongZeros", {0xEC, 39, 0xFF}, Times(40, 0)},
        LzCase{"LongRepeatUsesTheHighBits", {0xE5, 0x00, 0x55, 0xFF}, Times(257, 0x55)},
        LzCase{"LongCopy", {0x20, 9, 0xF0, 33, 0x80, 0xFF}, Times(35, 9)},
        LzCase{"BytesAfterTheEndAreNotRead", {0x00, 4, 0xFF, 0x02, 0xFF}, Bytes{4}, 2},
        LzCase{"OutputAtItsLimit", Concat({FullOutput, {0xFF}}), Times(LzMaxOutput, 0)},
        LzCase{"NoInput", {}, LzError::InputEnded},
        LzCase{"NoEndByte", {0x61}, LzError::InputEnded},
        LzCase{"LiteralCut", {0x02, 1}, LzError::InputEnded},
        LzCase{"RepeatWithoutItsByte", {0x22}, LzError::InputEnded},
        LzCase{"AlternateWithOneByte", {0x43, 1}, LzError::InputEnded},
        LzCase{"LongWithoutItsLength", {0xEC}, LzError::InputEnded},
        LzCase{"CopyWithoutSource", {0x00, 1, 0x80}, LzError::InputEnded},
        LzCase{"AbsoluteSourceCut", {0x01, 1, 2, 0x81, 0x00}, LzError::InputEnded},
        LzCase{"LongInLong", {0xFC, 0x00, 0xFF}, LzError::LongInLong},
        LzCase{"RelativeBeforeStart", {0x00, 1, 0x80, 0x85, 0xFF}, LzError::SourceBeforeStart},
        LzCase{"CopyFromNothing", {0x80, 0x80, 0xFF}, LzError::SourceBeforeStart},
        LzCase{"BackwardsPastStart", {0x01, 1, 2, 0xC3, 0x81, 0xFF}, LzError::SourceBeforeStart},
        LzCase{"AbsoluteNotWritten", {0x00, 1, 0x80, 0x00, 0x01, 0xFF}, LzError::SourceNotWritten},
        LzCase{"ReversedNotWritten", {0xA0, 0x00, 0x00, 0xFF}, LzError::SourceNotWritten},
        LzCase{"OutputPastLimit", Concat({FullOutput, {0x60, 0xFF}}), LzError::OutputTooLong},
        LzCase{"OneLongCommandPastLimit", Concat({{0x00, 0x00}, FullOutput, {0xFF}}), LzError::OutputTooLong}),
    [](const testing::TestParamInfo<LzCase> &info) { return std::string(info.param.name); });

// The Crystal hack's variant: the longer runs, the 9-bit long form and the packed 4-bit values.
class PolishedLzDecoding : public testing::TestWithParam<LzCase> {};

TEST_P(PolishedLzDecoding, GivesTheBytesOrTheFault)
{
    // The same comparison as above, with the flavour passed explicitly; the default is the games'
    // own format.
    EXPECT_EQ(DecompressLz(GetParam().stream, LzFlavour::Polished), Expected(GetParam()));
}

// Repeats write two bytes more than their length field and alternations three. The long form keeps
// nine bits of length and ignores bit 1 of its head, so $EE $27 gives 40 zeros. $FC to $FE take a
// count - 1 and then two values a byte, high nibble first: $FC $02 $1F $A0 gives $10 $F0 $A0. An
// odd count leaves the last low nibble unread. A full long zero run is 512 bytes here, so
// FullOutput fills just half of the room and appears twice where the limit is tested.
INSTANTIATE_TEST_SUITE_P(
    Streams, PolishedLzDecoding,
    testing::Values(
        LzCase{"Literal", {0x02, 'a', 'b', 'c', 0xFF}, Bytes{'a', 'b', 'c'}},
        LzCase{"RepeatWritesTwoMore", {0x20, 0x7A, 0xFF}, Bytes{0x7A, 0x7A}},
        LzCase{"AlternateWritesThreeMore", {0x41, 1, 2, 0xFF}, Bytes{1, 2, 1, 2}},
        LzCase{"ShortRepeatAtItsLongest", {0x3F, 9, 0xFF}, Times(33, 9)},
        LzCase{"Zeros", {0x61, 0xFF}, Bytes{0, 0}},
        LzCase{"CopyRelative", {0x01, 1, 2, 0x82, 0x81, 0xFF}, Bytes{1, 2, 1, 2, 1}},
        LzCase{"CopyBitsReversed", {0x01, 0x01, 0x70, 0xA1, 0x81, 0xFF}, Bytes{0x01, 0x70, 0x80, 0x0E}},
        LzCase{"CopyBackwardsAbsolute", {0x02, 1, 2, 3, 0xC1, 0x00, 0x01, 0xFF}, Bytes{1, 2, 3, 2, 1}},
        LzCase{"LongZerosNineBits", {0xED, 0x00, 0xFF}, Times(257, 0)},
        LzCase{"LongIgnoresBitOneOfItsFirstByte", {0xEE, 0x27, 0xFF}, Times(40, 0)},
        LzCase{"LongAtMost512", {0xEF, 0xFF, 0xFF}, Times(512, 0)},
        LzCase{"LongRepeatWritesTwoMore", {0xE5, 0xFF, 0x55, 0xFF}, Times(513, 0x55)},
        LzCase{"LongAlternateWritesThreeMore", {0xE8, 0x20, 1, 2, 0xFF}, Alternating(35, 1, 2)},
        LzCase{"NibblesHigh", {0xFC, 0x02, 0x1F, 0xA0, 0xFF}, Bytes{0x10, 0xF0, 0xA0}},
        LzCase{"NibblesLooked", {0xFD, 0x03, 0x01, 0x9F, 0xFF}, Bytes{0x00, 0xFF, 0x7F, 0xFC}},
        LzCase{"NibblesLow", {0xFE, 0x00, 0xB7, 0xFF}, Bytes{0x0B}},
        LzCase{"NibblesAtMost256", Concat({{0xFE, 0xFF}, Times(128, 0x12), {0xFF}}), Alternating(256, 1, 2)},
        LzCase{"NibblesAfterOtherOutput", {0x00, 0x42, 0xFD, 0x01, 0xE2, 0xFF}, Bytes{0x42, 0x08, 0x01}},
        LzCase{"OutputAtItsLimit", Concat({FullOutput, FullOutput, {0xFF}}), Times(LzMaxOutput, 0)},
        LzCase{"NibblesWithoutCount", {0xFC}, LzError::InputEnded},
        LzCase{"NibblesCut", {0xFE, 0x02, 0x12}, LzError::InputEnded},
        LzCase{"RepeatWithoutItsByte", {0x20}, LzError::InputEnded},
        LzCase{"LongWithoutItsLength", {0xED}, LzError::InputEnded},
        LzCase{"NibblesPastLimit", Concat({FullOutput, FullOutput, {0xFE, 0x00, 0x10, 0xFF}}), LzError::OutputTooLong},
        // 512 bytes short of the limit, 510 zeros, then a repeat of three bytes.
        LzCase{"RepeatPastLimit", Concat({FullOutput, {0xEF, 0xFF, 0xEF, 0xFF, 0xEF, 0xFF, 0xEF, 0xFD, 0x21, 0x01, 0xFF}}),
               LzError::OutputTooLong}),
    [](const testing::TestParamInfo<LzCase> &info) { return std::string(info.param.name); });

// The commands a stream uses: its heads walked one by one.
struct StreamUse {
    bool command[7] = {};
    bool longForm = false;
    bool relativeSource = false;
    bool absoluteSource = false;
};

// Walks the stream without decoding it, skipping each command's operands to reach the next head.
// It expects a well-formed stream; at() throws if a command runs past the end.
StreamUse UseOf(const Bytes &stream)
{
    StreamUse use;
    // The end byte has to be tested before the head is split, since $FF would otherwise read as a
    // long form.
    for (size_t at = 0; stream.at(at) != LzEnd;) {
        const quint8 head = stream[at++];
        int command = head >> 5, length = (head & 0x1F) + 1;
        // The long form replaces both command and length: bits 2-4 hold the command, bits 0-1 the
        // top of the length, and the next byte the rest.
        if (command == 7) {
            use.longForm = true;
            command = (head >> 2) & 7;
            length = ((head & 3) << 8 | stream.at(at++)) + 1;
        }
        use.command[command] = true;
        // Operand sizes differ by command: a literal carries its bytes, commands 1 and 2 carry as
        // many bytes as their own number, and command 3 has none.
        if (command == 0)
            at += length;
        else if (command == 1 || command == 2)
            at += command;
        else if (command >= 4) {
            // The top bit of the first source byte tells a one-byte relative source from a
            // two-byte absolute one.
            const bool relative = stream.at(at) & LzRelativeSource;
            (relative ? use.relativeSource : use.absoluteSource) = true;
            at += relative ? 1 : 2;
        }
    }
    return use;
}

// A stream that does not decode gives the bytes $DE $AD, so a comparison with the original data
// fails instead of std::get throwing.
Bytes Decompressed(const Bytes &stream)
{
    const auto decoded = DecompressLz(stream);
    return std::holds_alternative<LzDecoded>(decoded) ? std::get<LzDecoded>(decoded).bytes : Bytes{0xDE, 0xAD};
}

// Bytes with no pattern, the same for a given size on every run.
Bytes Random(int size)
{
    // The size is the seed and this generator's sequence is set by the standard. Two calls with
    // one size give equal bytes, which the cases that pair Random(33) with its mirror rely on.
    std::mt19937 random(size);
    Bytes bytes;
    for (int i = 0; i < size; ++i)
        bytes.push_back(quint8(random() & 0xFF));
    return bytes;
}

// Bytes 1, 2, 3...: nothing in them repeats, mirrors or alternates.
Bytes Counting(int size)
{
    Bytes bytes;
    // Values wrap after 255, so the sequence has no repeat up to 256 bytes. The longest used here
    // is 255.
    for (int i = 1; i <= size; ++i)
        bytes.push_back(quint8(i));
    return bytes;
}

Bytes Twice(const Bytes &block)
{
    return Concat({block, block});
}

// Takes the block by value, so the caller's copy keeps its bits.
Bytes BitsReversed(Bytes block)
{
    for (quint8 &byte : block)
        byte = ReversedBits(byte);
    return block;
}

// Reverses the order of the bytes, not the bits within them.
Bytes Backwards(const Bytes &block)
{
    return Bytes(block.rbegin(), block.rend());
}

Bytes DemoTileData(const DemoOptions &options)
{
    // `rom` owns the bytes that `image` points at, so it must live until they are copied below.
    const QByteArray rom = MakeDemoRom(options);
    const auto *image = reinterpret_cast<const quint8 *>(rom.constData());
    // The stream's length is not known here, so the rest of the image is passed and the decoder
    // stops at the end byte.
    return Decompressed(Bytes(image + DemoTilesOffset, image + rom.size()));
}

// Takes no argument so that its address fits the `data` pointer of RoundTripCase; the overload is
// chosen by that type.
Bytes DemoTileData()
{
    return DemoTileData(DemoOptions{Version::Or});
}

// A hack's stream: the map's tiles and other graphics after them, 128 tiles in all.
Bytes DemoHackTileData()
{
    DemoOptions options{Version::Cristal};
    options.hackTiles = true;
    return DemoTileData(options);
}

struct RoundTripCase {
    const char *name;
    // A function rather than the bytes themselves, so the data is built when the test runs and not
    // when the table is made.
    Bytes (*data)();
};

void PrintTo(const RoundTripCase &c, std::ostream *out)
{
    *out << c.name;
}

// Each test has a pair of parameters, the flavour and the data, so that both formats face the same
// cases.
class LzRoundTrip : public testing::TestWithParam<std::tuple<LzFlavour, RoundTripCase>> {};

// The stream gives the data back and takes all of its bytes, also when more bytes follow it.
TEST_P(LzRoundTrip, EveryKindOfDataReadsBack)
{
    // The data is made once and kept, since it serves as both input and expected output.
    const auto [flavour, data] = std::tuple(std::get<0>(GetParam()), std::get<1>(GetParam()).data());
    const Bytes stream = CompressLz(data, flavour);
    // The consumed length must equal the stream's size, so the compressor may not leave anything
    // after its end byte.
    const LzDecoded expected{data, qsizetype(stream.size())};
    EXPECT_EQ(DecompressLz(stream, flavour), (std::variant<LzDecoded, LzError>(expected)));
    // A second copy of the stream follows the first. A decoder that missed the end byte would
    // return the data twice or report a longer stream.
    EXPECT_EQ(DecompressLz(Concat({stream, stream, {0x00}}), flavour), (std::variant<LzDecoded, LzError>(expected)));
}

// Bytes of one 4-bit kind, with no pattern: values, values in the high nibble, or bytes of the
// variant's table.
Bytes RandomNibbles(int size, quint8 (*byteOf)(quint8 value))
{
    // Random bytes supply the values, and the low four bits are handed to `byteOf`, which decides
    // how each is stored as a byte.
    Bytes bytes = Random(size);
    for (quint8 &byte : bytes)
        byte = byteOf(byte & 0x0F);
    return bytes;
}

// Many sizes sit on either side of a command's longest run. For the games' format these are 32 and
// 1024. In the variant a long literal or zero run stops at 512, a repeat at 33 or 513, and an
// alternation at 34 or 514. One byte more forces a split or a longer form, where a length is
// easily off by one.
INSTANTIATE_TEST_SUITE_P(
    Data, LzRoundTrip,
    testing::Combine(testing::Values(LzFlavour::Vanilla, LzFlavour::Polished), testing::Values(
        RoundTripCase{"Empty", [] { return Bytes{}; }},
        RoundTripCase{"OneByte", [] { return Bytes{0x42}; }},
        RoundTripCase{"OneZero", [] { return Bytes{0}; }},
        RoundTripCase{"OneEndByte", [] { return Bytes{0xFF}; }},
        RoundTripCase{"Run32", [] { return Times(32, 0x55); }},
        RoundTripCase{"Run33", [] { return Times(33, 0x55); }},
        RoundTripCase{"Run1024", [] { return Times(1024, 0xFF); }},
        RoundTripCase{"Run1025", [] { return Times(1025, 0xFF); }},
        RoundTripCase{"Run1500", [] { return Times(1500, 0xFF); }},
        RoundTripCase{"Zeros33", [] { return Times(33, 0); }},
        RoundTripCase{"Zeros1025", [] { return Times(1025, 0); }},
        RoundTripCase{"ZerosAtTheLimit", [] { return Times(LzMaxOutput, 0); }},
        RoundTripCase{"Alternation33", [] { return Alternating(33, 7, 8); }},
        RoundTripCase{"Alternation1025", [] { return Alternating(1025, 0x5A, 0xA5); }},
        RoundTripCase{"Random32", [] { return Random(32); }},
        RoundTripCase{"Random33", [] { return Random(33); }},
        RoundTripCase{"Random1024", [] { return Random(1024); }},
        RoundTripCase{"Random1025", [] { return Random(1025); }},
        RoundTripCase{"RandomAtTheLimit", [] { return Random(LzMaxOutput); }},
        RoundTripCase{"RepeatedBlock33", [] { return Twice(Random(33)); }},
        RoundTripCase{"RepeatedBlock1025", [] { return Twice(Random(1025)); }},
        RoundTripCase{"RepeatedBlocksFarApart",
                      [] {
                          // A relative source reaches back 128 bytes at most, so copies of these
                          // 600-byte blocks need absolute ones.
                          const Bytes noise = Random(600);
                          return Concat({noise, noise, Times(40, 3), noise});
                      }},
        RoundTripCase{"ReversedBitBlocks",
                      [] {
                          const Bytes block{0x12, 0x34, 0x56, 0x78, 0x9A};
                          // The second half is the block with both its bits and its order
                          // reversed, which no single copy command makes from the first half.
                          const Bytes mirrored = Concat({block, Backwards(BitsReversed(block))});
                          // Backwards(mirrored) is the block with its bits reversed, then the
                          // block in reverse order. Each of these is one copy command's work on
                          // the original block.
                          return Concat({mirrored, mirrored, Backwards(mirrored)});
                      }},
        RoundTripCase{"ReversedBitBlock33", [] { return Concat({Random(33), BitsReversed(Random(33))}); }},
        RoundTripCase{"ReversedBitBlock1025", [] { return Concat({Random(1025), BitsReversed(Random(1025))}); }},
        RoundTripCase{"BackwardsBlock33", [] { return Concat({Random(33), Backwards(Random(33))}); }},
        RoundTripCase{"BackwardsBlock1025", [] { return Concat({Random(1025), Backwards(Random(1025))}); }},
        RoundTripCase{"Run512", [] { return Times(512, 0x55); }},
        RoundTripCase{"Run513", [] { return Times(513, 0x55); }},
        RoundTripCase{"Run514", [] { return Times(514, 0x55); }},
        RoundTripCase{"Zeros513", [] { return Times(513, 0); }},
        RoundTripCase{"Alternation34", [] { return Alternating(34, 7, 8); }},
        RoundTripCase{"Alternation35", [] { return Alternating(35, 7, 8); }},
        RoundTripCase{"Alternation515", [] { return Alternating(515, 7, 8); }},
        RoundTripCase{"Random513", [] { return Random(513); }},
        RoundTripCase{"RepeatedBlock513", [] { return Twice(Random(513)); }},
        RoundTripCase{"NibbleValues257", [] { return RandomNibbles(257, [](quint8 v) { return v; }); }},
        RoundTripCase{"NibbleValuesAtTheLimit",
                      [] { return RandomNibbles(LzMaxOutput, [](quint8 v) { return v; }); }},
        RoundTripCase{"HighNibbles", [] { return RandomNibbles(601, [](quint8 v) { return quint8(v << 4); }); }},
        RoundTripCase{"TableBytes", [] { return RandomNibbles(777, [](quint8 v) { return LzNibbleTable[v]; }); }},
        RoundTripCase{"DemoTiles", DemoTileData},
        RoundTripCase{"DemoHackTiles", DemoHackTileData})),
    [](const testing::TestParamInfo<std::tuple<LzFlavour, RoundTripCase>> &info) {
        // The flavour goes in front because test names in a suite must be unique and each data
        // name occurs under both flavours.
        return std::string(std::get<0>(info.param) == LzFlavour::Vanilla ? "Vanilla" : "Polished") +
               std::get<1>(info.param).name;
    });

TEST(LzCompression, UsesEveryCommandAndBothSources)
{
    // Runs, zeros past a short command's length, a triple then its mirror and its reverse, and
    // the start again from further back than a relative source reaches.
    const Bytes data = Concat({{1, 2, 3, 4, 5}, Times(5, 9), {7, 8, 7, 8, 7, 8}, Times(40, 0), {0x11, 0x22, 0x33},
                               {0x88, 0x44, 0xCC}, {0xCC, 0x44, 0x88}, Times(200, 0x66), {1, 2, 3, 4, 5}});
    const Bytes stream = CompressLz(data);
    // This stops the test on a wrong stream, before UseOf walks commands that may make no sense.
    ASSERT_EQ(Decompressed(stream), data);
    const StreamUse use = UseOf(stream);
    // Each command is reported by number, so one failure does not hide the others.
    for (int command = 0; command < 7; ++command)
        EXPECT_TRUE(use.command[command]) << "command " << command;
    EXPECT_TRUE(use.longForm);
    EXPECT_TRUE(use.relativeSource);
    // The last five bytes repeat the first five from 265 bytes back, beyond the 128 that a
    // relative source can reach.
    EXPECT_TRUE(use.absoluteSource);
}

// The commands a variant stream uses, walked with the variant's lengths: the seven of the
// games' format, the long form, and the three of 4-bit values by their heads $FC-$FE.
struct PolishedUse {
    // Filled by the variant's own walker, because UseOf would read its lengths wrongly and take
    // $FC to $FE for long forms.
    StreamUse games;
    bool nibbles[3] = {};
};

// Works like UseOf, but keeps the raw length field. It relies in the same way on a well-formed
// stream.
PolishedUse PolishedUseOf(const Bytes &stream)
{
    PolishedUse use;
    for (size_t at = 0; stream.at(at) != LzEnd;) {
        const quint8 head = stream[at++];
        // Tested first, since these heads also have the top three bits of the long form. $FF
        // cannot get here: the loop ends on it.
        if (head >= 0xFC) {
            use.nibbles[head - 0xFC] = true;
            // Skips the count byte and the packed values. The count byte holds the number of
            // values minus one, so 2 means three values in (2 + 2) / 2 = 2 bytes, three bytes to
            // skip in all.
            at += 1 + (stream.at(at) + 2) / 2;
            continue;
        }
        int command = head >> 5, field = head & 0x1F;
        if (command == 7) {
            use.games.longForm = true;
            command = (head >> 2) & 7;
            // One bit of the head and the next byte make nine bits; bit 1 of the head is left out,
            // as the decoder does.
            field = (head & 1) << 8 | stream.at(at++);
        }
        use.games.command[command] = true;
        // Only a literal's length affects where the next head is, so the two or three extra bytes
        // of repeats and alternations need no handling.
        if (command == 0)
            at += field + 1;
        else if (command == 1 || command == 2)
            at += command;
        else if (command >= 4) {
            const bool relative = stream.at(at) & LzRelativeSource;
            (relative ? use.games.relativeSource : use.games.absoluteSource) = true;
            at += relative ? 1 : 2;
        }
    }
    return use;
}

// Asks for the seven commands, the long form and the three 4-bit kinds, but not for both kinds of
// copy source.
void ExpectEveryPolishedCommand(const PolishedUse &use)
{
    for (int command = 0; command < 7; ++command)
        EXPECT_TRUE(use.games.command[command]) << "command " << command;
    EXPECT_TRUE(use.games.longForm);
    for (int head = 0; head < 3; ++head)
        EXPECT_TRUE(use.nibbles[head]) << "command $" << std::hex << 0xFC + head;
}

TEST(PolishedLzCompression, UsesEveryCommand)
{
    // A run past a short repeat, an alternation, zeros, a mirrored triple, 4-bit values of the
    // three kinds, and a block met again.
    const Bytes data = Concat({Random(40), Times(34, 9), Alternating(35, 0x5A, 0xA5), Times(600, 0),
                               {0x11, 0x22, 0x33, 0x88, 0x44, 0xCC, 0xCC, 0x44, 0x88}, RandomNibbles(20, [](quint8 v) { return v; }),
                               RandomNibbles(20, [](quint8 v) { return quint8(v << 4); }),
                               RandomNibbles(20, [](quint8 v) { return LzNibbleTable[v]; }), Random(40)});
    const Bytes stream = CompressLz(data, LzFlavour::Polished);
    // The stream has to decode before its commands are walked, as the walker does no checking of
    // its own.
    ASSERT_EQ(DecompressLz(stream, LzFlavour::Polished),
              (std::variant<LzDecoded, LzError>(LzDecoded{data, qsizetype(stream.size())})));
    ExpectEveryPolishedCommand(PolishedUseOf(stream));
}

// The demo's graphics stream for the hack: the data back, and each of the variant's commands.
TEST(PolishedLzCompression, TheDemoStreamShowsEveryCommand)
{
    // Both the plain tiles and the longer hack data must give each command a place.
    for (const Bytes &data : {DemoTileData(), DemoHackTileData()}) {
        const Bytes stream = PolishedGraphicsStream(data);
        ASSERT_EQ(DecompressLz(stream, LzFlavour::Polished),
                  (std::variant<LzDecoded, LzError>(LzDecoded{data, qsizetype(stream.size())})));
        ExpectEveryPolishedCommand(PolishedUseOf(stream));
    }
}

// Data that gives some commands no place still reads back.
TEST(PolishedLzCompression, TheDemoStreamOfAnyDataReadsBack)
{
    // Only the round trip is asked for: an empty or one-byte input cannot hold each command, and
    // the last one fills the output limit.
    for (const Bytes &data : {Bytes{}, Bytes{0x42}, Counting(33), Counting(200), Random(LzMaxOutput)}) {
        const Bytes stream = PolishedGraphicsStream(data);
        EXPECT_EQ(DecompressLz(stream, LzFlavour::Polished),
                  (std::variant<LzDecoded, LzError>(LzDecoded{data, qsizetype(stream.size())})));
    }
}

TEST(LzCompression, TheDemoTilesAreStoredWithEveryCommand)
{
    const QByteArray rom = MakeDemoRom(Version::Or);
    // Everything from the tiles to the end of the image is passed, but the walk stops at the
    // stream's end byte.
    const StreamUse use = UseOf(Bytes(rom.begin() + DemoTilesOffset, rom.end()));
    for (int command = 0; command < 7; ++command)
        EXPECT_TRUE(use.command[command]) << "command " << command;
}

}  // namespace

namespace {

struct ShortestCase {
    const char *name;
    Bytes (*data)();
    // The expected size, end byte included. The tables write it as a sum of heads, operands and
    // the final 1.
    size_t streamBytes;
};

void PrintTo(const ShortestCase &c, std::ostream *out)
{
    *out << c.name;
}

class LzShortest : public testing::TestWithParam<ShortestCase> {};

// The stream is as short as the format allows, end byte included.
TEST_P(LzShortest, TakesTheFewestBytes)
{
    const Bytes data = GetParam().data();
    // Both checks are needed: the size alone would accept a stream that had lost data, the decoded
    // bytes alone a wasteful one.
    const Bytes stream = CompressLz(data);
    EXPECT_EQ(Decompressed(stream), data);
    EXPECT_EQ(stream.size(), GetParam().streamBytes);
}

// The full output of zeros takes four long runs of 1024, two bytes each. A run of 33 needs a long
// repeat: two bytes of head, the value and the end, 4 in all, where a short run and a literal
// would take 5. The repeated rows cost 17 bytes for the first 16 values, then one relative copy of
// 32 bytes from 16 back, whose second half reads what its first half has just written.
INSTANTIATE_TEST_SUITE_P(
    Data, LzShortest,
    testing::Values(
        ShortestCase{"Empty", [] { return Bytes{}; }, 1},
        ShortestCase{"ZerosAtTheLimit", [] { return Times(LzMaxOutput, 0); }, 4 * 2 + 1},
        ShortestCase{"RunOneOverShort", [] { return Times(33, 0x55); }, 2 + 1 + 1},
        ShortestCase{"NoRepeats32", [] { return Counting(32); }, 1 + 32 + 1},
        ShortestCase{"NoRepeats33", [] { return Counting(33); }, 2 + 33 + 1},
        ShortestCase{"NoRepeatsAtTheLongLimit", [] { return Counting(255); }, 2 + 255 + 1},
        // A literal 9, the alternation, the run, and one copy of the first five bytes.
        ShortestCase{"LiteralLongerToCopyLater",
                     [] { return Concat({{9, 1, 2, 1, 2}, Times(6, 3), {9, 1, 2, 1, 2}}); },
                     1 + 2 + 1 + 1 + 2 + 1 + 1 + 1},
        ShortestCase{"RepeatedTileRows", [] { return Concat({Counting(16), Counting(16), Counting(16)}); },
                     1 + 16 + 2 + 1}),
    [](const testing::TestParamInfo<ShortestCase> &info) { return std::string(info.param.name); });

class PolishedLzShortest : public testing::TestWithParam<ShortestCase> {};

// The variant's stream is as short as the variant allows, end byte included.
TEST_P(PolishedLzShortest, TakesTheFewestBytes)
{
    const Bytes data = GetParam().data();
    const Bytes stream = CompressLz(data, LzFlavour::Polished);
    // The flavour must be given again here, since Decompressed() reads the games' format only.
    EXPECT_EQ(DecompressLz(stream, LzFlavour::Polished),
              (std::variant<LzDecoded, LzError>(LzDecoded{data, qsizetype(stream.size())})));
    EXPECT_EQ(stream.size(), GetParam().streamBytes);
}

Bytes HighNibbleCounting()
{
    Bytes bytes;
    // Fifteen values, $10 to $F0. Packed by twos they take eight bytes, with the last low nibble
    // unused.
    for (int value = 1; value < 16; ++value)
        bytes.push_back(quint8(value << 4));
    return bytes;
}

// The limits follow from the length fields: a short repeat reaches 31 + 2 = 33, a long one 511 + 2
// = 513, and a short alternation 31 + 3 = 34. Zeros get no extra bytes, so the full output takes
// eight runs of 512. Fifteen or sixteen 4-bit values cost a head, a count and eight packed bytes,
// 11 with the end byte, where a literal of fifteen would take 17.
INSTANTIATE_TEST_SUITE_P(
    Data, PolishedLzShortest,
    testing::Values(
        ShortestCase{"Empty", [] { return Bytes{}; }, 1},
        ShortestCase{"ZerosAtTheLimit", [] { return Times(LzMaxOutput, 0); }, 8 * 2 + 1},
        ShortestCase{"ZerosOneOverLong", [] { return Times(513, 0); }, 2 + 1 + 1},
        ShortestCase{"RunAtTheShortRepeatsLongest", [] { return Times(33, 0x55); }, 1 + 1 + 1},
        ShortestCase{"RunAtTheLongRepeatsLongest", [] { return Times(513, 0x55); }, 2 + 1 + 1},
        ShortestCase{"AlternationAtTheShortLongest", [] { return Alternating(34, 0x5A, 0xA5); }, 1 + 2 + 1},
        ShortestCase{"NoRepeatsAtTheLongLimit", [] { return Random(512); }, 2 + 512 + 1},
        ShortestCase{"NibbleValues", [] { return Counting(15); }, 2 + 8 + 1},
        ShortestCase{"HighNibbles", HighNibbleCounting, 2 + 8 + 1},
        ShortestCase{"TableBytes", [] { return Bytes(LzNibbleTable.begin(), LzNibbleTable.end()); }, 2 + 8 + 1},
        // One nibble command holds 256 values; the 257th is a one-byte copy of an earlier one.
        ShortestCase{"NibblesPastOneCommand",
                     [] { return RandomNibbles(257, [](quint8 v) { return v; }); }, 2 + 128 + 2 + 1}),
    [](const testing::TestParamInfo<ShortestCase> &info) { return std::string(info.param.name); });

}  // namespace
