// BPS patches: what the encoder writes gives the target back byte for byte, small for the
// edits an image sees; a patch built by hand from the format's description is read; a patch
// for another original, or damaged, is refused.
#include "rom/bps.h"

#include <gtest/gtest.h>

#include <random>
#include <variant>

namespace {

using namespace zol;

std::span<const quint8> Span(const QByteArray &bytes)
{
    return {reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())};
}

QByteArray Random(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random());
    return bytes;
}

// Applies the patch, nothing but the target expected.
QByteArray Applied(const QByteArray &source, const QByteArray &patch)
{
    const auto applied = ApplyBps(Span(source), Span(patch), 64 * 1024 * 1024);
    EXPECT_TRUE(std::holds_alternative<QByteArray>(applied));
    return std::holds_alternative<QByteArray>(applied) ? std::get<QByteArray>(applied) : QByteArray();
}

BpsRefusal::Problem RefusalOf(const QByteArray &source, const QByteArray &patch, qint64 maxTarget = 1 << 24)
{
    const auto applied = ApplyBps(Span(source), Span(patch), maxTarget);
    EXPECT_TRUE(std::holds_alternative<BpsRefusal>(applied));
    return std::holds_alternative<BpsRefusal>(applied) ? std::get<BpsRefusal>(applied).problem
                                                        : BpsRefusal::Problem::NotBps;
}

void PutWord(QByteArray &out, quint32 word)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char(word >> shift));
}

// The patch's own CRC-32 made right again after a change of its other bytes.
QByteArray Resealed(QByteArray patch)
{
    patch.chop(4);
    PutWord(patch, Crc32(Span(patch)));
    return patch;
}

TEST(BpsPatches, Crc32IsZipsCrc)
{
    EXPECT_EQ(Crc32(Span(QByteArray("123456789"))), 0xCBF43926u);
    EXPECT_EQ(Crc32({}), 0u);
}

struct RoundTrip {
    const char *name;
    QByteArray source;
    QByteArray target;
    // The most the patch may take.
    qsizetype largest;
};

void PrintTo(const RoundTrip &c, std::ostream *out)
{
    *out << c.name;
}

QByteArray Changed(QByteArray bytes, std::initializer_list<qsizetype> offsets)
{
    for (const qsizetype offset : offsets)
        bytes[offset] = char(~bytes[offset]);
    return bytes;
}

const QByteArray Image = Random(2 * 1024 * 1024, 41);

class BpsRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(BpsRoundTrip, ThePatchGivesTheTargetByteForByte)
{
    const RoundTrip &c = GetParam();
    const QByteArray patch = EncodeBps(Span(c.source), Span(c.target));
    EXPECT_EQ(Applied(c.source, patch), c.target);
    EXPECT_LE(patch.size(), c.largest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BpsRoundTrip,
    testing::Values(RoundTrip{"both empty", {}, {}, 19}, RoundTrip{"no change", Image, Image, 40},
                    RoundTrip{"a few bytes changed", Image, Changed(Image, {0, 5, 6, 7, 0x40000, Image.size() - 1}), 80},
                    RoundTrip{"grown with padding", Image, Image + QByteArray(2 * 1024 * 1024, char(0xFF)), 60},
                    RoundTrip{"shrunk", Image, Image.left(1024 * 1024), 40},
                    RoundTrip{"bytes put in the middle", Image,
                              Image.left(1000) + QByteArray("inserted") + Image.mid(1000), 120},
                    RoundTrip{"bytes taken out of the middle", Image, Image.left(5000) + Image.mid(5100), 120},
                    RoundTrip{"halves swapped", Image, Image.mid(Image.size() / 2) + Image.left(Image.size() / 2), 120},
                    RoundTrip{"random from random", Random(5000, 1), Random(7000, 2), 7100},
                    RoundTrip{"from nothing", {}, Random(300, 3), 340}, RoundTrip{"to nothing", Random(300, 4), {}, 40}));

// Source "ABCDEFGH", target "ABCD" + "xy" + "xyxy" + "GH" + "CDE": each action once, numbers
// written by hand as the format describes them.
TEST(BpsPatches, APatchWrittenFromTheFormatsDescriptionIsRead)
{
    const QByteArray source("ABCDEFGH");
    const QByteArray target("ABCDxyxyxyGHCDE");
    QByteArray patch("BPS1");
    patch.append(char(0x88));                     // source size 8
    patch.append(char(0x8F));                     // target size 15
    patch.append(char(0x80));                     // no metadata
    patch.append(char(0x8C));                     // SourceRead 4: (3 << 2) | 0
    patch.append(char(0x85)).append("xy");        // TargetRead 2: (1 << 2) | 1
    patch.append(char(0x8F)).append(char(0x88));  // TargetCopy 4 from 0 + 4: (3 << 2) | 3, (4 << 1) | 0
    patch.append(char(0x86)).append(char(0x8C));  // SourceCopy 2 from 0 + 6: (1 << 2) | 2, (6 << 1) | 0
    patch.append(char(0x8A)).append(char(0x8D));  // SourceCopy 3 from 8 - 6: (2 << 2) | 2, (6 << 1) | 1
    PutWord(patch, Crc32(Span(source)));
    PutWord(patch, Crc32(Span(target)));
    patch = Resealed(patch + QByteArray(4, 0));
    EXPECT_EQ(Applied(source, patch), target);
}

TEST(BpsPatches, ANumberGoesOnInSevenBitsWithTheShift)
{
    // A metadata size of 128 is written 0x00 0x80: the second byte counts from 128.
    QByteArray patch("BPS1");
    patch.append(char(0x80)).append(char(0x80)).append(char(0x00)).append(char(0x80));
    patch.append(QByteArray(128, 'm'));
    PutWord(patch, Crc32({}));
    PutWord(patch, Crc32({}));
    patch = Resealed(patch + QByteArray(4, 0));
    EXPECT_EQ(Applied({}, patch), QByteArray());
}

TEST(BpsPatches, APatchForAnotherOriginalIsRefusedWithWhatItWasMadeFor)
{
    const QByteArray source = Random(1000, 5), target = Changed(source, {10});
    const QByteArray patch = EncodeBps(Span(source), Span(target));
    const QByteArray other = Changed(source, {500});
    const auto applied = ApplyBps(Span(other), Span(patch), 1 << 20);
    ASSERT_TRUE(std::holds_alternative<BpsRefusal>(applied));
    EXPECT_EQ(std::get<BpsRefusal>(applied), (BpsRefusal{BpsRefusal::Problem::OtherSource, 1000, Crc32(Span(source)), 1000,
                                                         Crc32(Span(other))}));
    EXPECT_EQ(RefusalOf(source.left(999), patch), BpsRefusal::Problem::OtherSource);
}

TEST(BpsPatches, ADamagedPatchIsRefused)
{
    const QByteArray source = Random(1000, 6), target = Changed(source, {10, 600});
    const QByteArray patch = EncodeBps(Span(source), Span(target));
    QByteArray wrongTarget = patch;
    wrongTarget[wrongTarget.size() - 8] = char(~wrongTarget[wrongTarget.size() - 8]);
    // A SourceRead past the target's end, the patch's own CRC-32 right.
    QByteArray overrun("BPS1");
    overrun.append(char(0x84)).append(char(0x82)).append(char(0x80)).append(char(0x88));
    PutWord(overrun, Crc32(Span(QByteArray("abcd"))));
    PutWord(overrun, 0);
    overrun = Resealed(overrun + QByteArray(4, 0));

    EXPECT_EQ(RefusalOf(source, Changed(patch, {patch.size() / 2})), BpsRefusal::Problem::Damaged);
    EXPECT_EQ(RefusalOf(source, patch.left(patch.size() - 1)), BpsRefusal::Problem::Damaged);
    EXPECT_EQ(RefusalOf(source, Resealed(wrongTarget)), BpsRefusal::Problem::WrongTarget);
    EXPECT_EQ(RefusalOf("abcd", overrun), BpsRefusal::Problem::Damaged);
    EXPECT_EQ(RefusalOf(source, Resealed("UPS1" + patch.mid(4))), BpsRefusal::Problem::NotBps);
    EXPECT_EQ(RefusalOf(source, "BPS1"), BpsRefusal::Problem::NotBps);
    EXPECT_EQ(RefusalOf(source, patch, 999), BpsRefusal::Problem::TooLarge);
}

}  // namespace
