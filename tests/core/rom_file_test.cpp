// Opening and saving cartridge images.
#include "rom/cartridge_header.h"
#include "rom/rom_file.h"
#include "tests/fixtures.h"
#include "wording/file_errors.h"
#include "wording/table_reasons.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zol;

namespace {

// One file's content and the version expected from it. An empty optional means the file has to
// come back as InvalidRom, and the loop picks its checks by it.
struct VersionCase {
    QByteArray bytes;
    std::optional<Version> expected;
};

QByteArray WithVersionByte(QByteArray bytes, char byte)
{
    // The byte is set before the header is written again, so that the header checksum covers it.
    // The other way round, the file would be refused for its checksum before its version was
    // looked at.
    bytes[VersionByteOffset] = byte;
    WriteGameBoyHeader(bytes);
    return bytes;
}

TEST(OpenRom, TheVersionByteDecidesTheVersion)
{
    const QByteArray image = MakeTestRom('G');
    const VersionCase cases[] = {
        {MakeTestRom('A'), Version::Cristal},
        {image, Version::Or},
        {MakeTestRom('S'), Version::Argent},
        {WithVersionByte(image, 'g'), std::nullopt},
        {WithVersionByte(image, 'B'), std::nullopt},
        {WithVersionByte(image, '\0'), std::nullopt},
        // The version byte alone no longer opens an image: its maps must be found.
        {WithVersionByte(QByteArray(RequiredRomSize(Version::Cristal), 'x'), 'A'), std::nullopt},
        {QByteArray(316, 'G'), std::nullopt},  // too short to hold the version byte
        {QByteArray(), std::nullopt},
    };
    QTemporaryDir dir;
    for (const auto &[bytes, expected] : cases) {
        const auto opened = OpenRom(WriteFile(dir, QStringLiteral("rom.gbc"), bytes));
        if (expected) {
            ASSERT_TRUE(std::holds_alternative<RomImage>(opened)) << bytes.size();
            EXPECT_EQ(std::get<RomImage>(opened).version(), *expected);
            EXPECT_EQ(std::get<RomImage>(opened).bytes(), bytes);
        } else {
            EXPECT_TRUE(std::holds_alternative<InvalidRom>(opened)) << bytes.size();
        }
    }
}

// Every byte the editor reads or writes must be in the file: both maps and the location
// table, from item 0's entry 4 bytes before its base to the end of the last item's entry.
TEST(OpenRom, AFileTooShortForItsVersionsMapsAndLocationTableIsInvalid)
{
    // The offset just past the table: 95 entries of 4 bytes take 380 bytes, so a file of orEnd
    // bytes holds the last entry whole and one of orEnd - 1 lacks its final byte.
    const qint64 orEnd = OrLocationTable + 95 * 4;  // the last of the 95 entries starts at 94 * 4
    const qint64 cristalEnd = CristalLocationTable + 96 * 4;
    EXPECT_EQ(RequiredRomSize(Version::Or), orEnd);
    EXPECT_EQ(RequiredRomSize(Version::Argent), orEnd);
    EXPECT_EQ(RequiredRomSize(Version::Cristal), cristalEnd);
    // The rows sit on both sides of orEnd and cristalEnd. 1024 * 1024 bytes are enough for 'S' and
    // too few for 'A', so the limit follows the version byte; 317 bytes end before the 336-byte
    // header does.
    const struct {
        char versionByte;
        qint64 size;
        bool valid;
    } cases[] = {
        {'G', 317, false},          {'G', OrKantoMap + MapBytes, false}, {'G', orEnd - 1, false},
        {'G', orEnd, true},         {'S', orEnd - 1, false},             {'S', 1024 * 1024, true},
        {'A', 1024 * 1024, false},  {'A', cristalEnd - 1, false},        {'A', cristalEnd, true},
    };
    QTemporaryDir dir;
    for (const auto &[versionByte, size, valid] : cases) {
        const auto opened = OpenRom(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom(versionByte, size)));
        EXPECT_EQ(std::holds_alternative<RomImage>(opened), valid) << versionByte << " " << size;
        // A FileError would satisfy the check above on a row that is not valid, so this one pins
        // the refusal to InvalidRom.
        EXPECT_EQ(std::holds_alternative<InvalidRom>(opened), !valid) << versionByte << " " << size;
    }
}

// The header checksum as the console computes it.
quint8 HeaderChecksumOf(const QByteArray &image)
{
    quint8 sum = 0;
    // Covers 0x134 to 0x14C, 25 bytes, and stops before the checksum's own byte at 0x14D. The cast
    // keeps the sum modulo 256: a first byte of 0x41 takes 0 to -0x42, held as 0xBE.
    for (int at = 0x134; at < 0x14D; ++at)
        sum = quint8(sum - quint8(image[at]) - 1);
    return sum;
}

QString ByteText(quint8 byte)
{
    return QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// A view that owns nothing: the array has to outlive it and stay unmodified while the view is in
// use.
std::span<const quint8> Span(const QByteArray &bytes)
{
    return {reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())};
}

// Before its version and its tables, a file must be a whole Game Boy image: as long as its
// header and as the size the header declares, with the logo and the header checksum every
// cartridge has. Each reason is given in that order.
TEST(LayoutOf, SaysWhyAFileIsNoGameBoyImageBeforeLookingFurther)
{
    QByteArray text;
    while (text.size() < 40 * 1024)
        text += "Ceci est un fichier texte renommé en .gbc, sans en-tête de cartouche.\n";
    QByteArray noLogo = MakeTestRom('G');
    // Flips the lowest bit of one logo byte. The summed range starts at 0x134, so the header
    // checksum is still right and the logo is the one fault.
    noLogo[0x110] = char(noLogo[0x110] ^ 1);
    QByteArray titleChanged = MakeTestRom('G');
    // Raising a summed byte by 1 lowers the computed checksum by 1, modulo 256, while the stored
    // one stays. Writing the header again here would make the two agree.
    titleChanged[0x134] = char(titleChanged[0x134] + 1);
    // A size byte naming no size the editor knows declares nothing it could check.
    QByteArray unknownSizeByte = MakeTestRom('S', 1024 * 1024);
    unknownSizeByte[RomSizeByteOffset] = char(0x52);
    // The size byte is inside the summed range, so this has to follow its change. With the old
    // checksum the image would be refused for that, and the last check would say nothing about
    // sizes.
    unknownSizeByte[HeaderChecksumOffset] = char(HeaderChecksumOf(unknownSizeByte));
    // A row may carry several faults and expects the first in order: the image with version letter
    // 'X' cut to 600 * 1024 = 614400 bytes is reported as too short, not as an unknown version.
    const struct {
        const char *what;
        QByteArray image;
        QString detail;
    } cases[] = {
        {"a word", QByteArrayLiteral("hello"),
         QStringLiteral("Fichier trop court pour une image Game Boy : 5 octets, quand son en-tête seul en occupe 336.")},
        {"an image cut short", MakeTestRom('G').left(600 * 1024),
         QStringLiteral("Fichier trop court pour une image Game Boy : 614400 octets, quand son en-tête en annonce "
                        "2097152.")},
        {"cut short, a version byte of none", WithVersionByte(MakeTestRom('G'), 'X').left(600 * 1024),
         QStringLiteral("Fichier trop court pour une image Game Boy : 614400 octets, quand son en-tête en annonce "
                        "2097152.")},
        {"a text renamed", text,
         QStringLiteral("Pas d'en-tête Game Boy : le logo des octets $104 à $133 n'y est pas.")},
        {"a logo byte changed", noLogo,
         QStringLiteral("Pas d'en-tête Game Boy : le logo des octets $104 à $133 n'y est pas.")},
        {"a header byte changed", titleChanged,
         QStringLiteral("Pas d'en-tête Game Boy : la somme de contrôle de l'en-tête ($14D) vaut $%1 au lieu de $%2.")
             .arg(ByteText(quint8(titleChanged[HeaderChecksumOffset])), ByteText(HeaderChecksumOf(titleChanged)))},
        {"a version byte of none", WithVersionByte(MakeTestRom('G'), 'X'), QString()},
    };
    for (const auto &c : cases) {
        const auto layout = LayoutOf(Span(c.image));
        ASSERT_TRUE(std::holds_alternative<InvalidRom>(layout)) << c.what;
        EXPECT_EQ(InvalidRomText(std::get<InvalidRom>(layout)), c.detail) << c.what;
    }
    EXPECT_TRUE(std::holds_alternative<ImageLayout>(LayoutOf(Span(unknownSizeByte))));
}

TEST(OpenRom, FilesThatCannotBeReadAreReportedWithTheirNameAndReason)
{
    QTemporaryDir dir;
    // Made by setting a length one byte above the limit, with no content written, and closed
    // before the loop so that OpenRom meets it at its final size.
    QFile tooLarge(dir.filePath(QStringLiteral("huge.gbc")));
    ASSERT_TRUE(tooLarge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(tooLarge.resize(MaxRomSize + 1));
    tooLarge.close();

    // Reading /dev/zero never reaches an end, so that path has to be turned away by its kind, like
    // the directory, before its size could matter.
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {dir.filePath(QStringLiteral("absent.gbc")), QStringLiteral("le fichier n'existe pas")},
        {dir.path(), QStringLiteral("ce n'est pas un fichier ordinaire")},
        {QStringLiteral("/dev/zero"), QStringLiteral("ce n'est pas un fichier ordinaire")},
        {tooLarge.fileName(), QStringLiteral("le fichier est trop volumineux (plus de 8 Mo)")},
    };
    for (const auto &[path, reason] : cases) {
        const auto opened = OpenRom(path);
        ASSERT_TRUE(std::holds_alternative<FileError>(opened)) << path.toStdString();
        const QString message = FileErrorText(std::get<FileError>(opened));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Impossible de lire le fichier « %1 » : ").arg(path)))
            << message.toStdString();
        EXPECT_TRUE(message.contains(reason)) << message.toStdString();
    }
}

// The limit is inclusive: MaxRomSize bytes open here, while the test above has MaxRomSize + 1
// refused.
TEST(OpenRom, ALargestCartridgeIsAccepted)
{
    QTemporaryDir dir;
    const auto opened = OpenRom(WriteFile(dir, QStringLiteral("big.gbc"), MakeTestRom('S', MaxRomSize)));
    ASSERT_TRUE(std::holds_alternative<RomImage>(opened));
    EXPECT_EQ(std::get<RomImage>(opened).bytes().size(), MaxRomSize);
}

TEST(SaveRom, AnUnchangedImageIsWrittenBackByteForByte)
{
    QTemporaryDir dir;
    for (const bool rightChecksum : {false, true}) {
        SCOPED_TRACE(rightChecksum ? "right checksum" : "wrong checksum");
        const QByteArray original = WithGlobalChecksum(MakeTestRom('A'), rightChecksum);
        const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), original);
        auto opened = OpenRom(path);
        // SaveRom returns an optional error, so an empty result is a success.
        ASSERT_FALSE(SaveRom(std::get<RomImage>(opened)));
        EXPECT_EQ(ReadFile(path), original);
    }
}

// The global checksum: one right in the file is right after each save, and its two bytes change
// only when the sum does; one wrong in the file keeps its two bytes.
TEST(SaveRom, KeepsARightGlobalChecksumRightAndAWrongOneAsItWas)
{
    using Cells = std::vector<quint8>;
    // In the first row the map starts 30 00 2F after one save and 31 00 2F after the next, since
    // the second edit covers one cell. The swap row trades the first two cells, which changes the
    // bytes but not their sum.
    const struct {
        const char *what;
        bool right;
        std::vector<Cells> edits;  // each written at the start of the Johto map, then saved
        bool checksumBytesKept;
    } cases[] = {
        {"right, two edits and saves", true, {{0x30, 0x00, 0x2F}, {0x31}}, false},
        {"right, two cells swapped: the same sum", true, {{TestMapByte(Johto, 1), TestMapByte(Johto, 0)}}, true},
        {"wrong, two edits and saves", false, {{0x30, 0x00, 0x2F}, {0x31}}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QByteArray original = WithGlobalChecksum(MakeTestRom('G'), c.right);
        const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), original);
        RomImage rom = std::get<RomImage>(OpenRom(path));
        // Receives the same edits as rom without going through its code, and keeps them between
        // saves, so the second save is checked for both edits.
        QByteArray expected = original;
        for (const Cells &cells : c.edits) {
            ASSERT_TRUE(rom.write(OrJohtoMap, cells));
            ASSERT_FALSE(SaveRom(rom));
            expected.replace(OrJohtoMap, qsizetype(cells.size()), reinterpret_cast<const char *>(cells.data()),
                             qsizetype(cells.size()));
            const QByteArray saved = ReadFile(path);
            // The file must equal the image in memory, so checksum bytes renewed by a save have to
            // be renewed in rom too.
            EXPECT_EQ(saved, rom.bytes());
            // Cuts out 0x14E and 0x14F, the global checksum's two bytes, which have their own
            // checks below.
            EXPECT_EQ(saved.left(0x14E) + saved.mid(0x150), expected.left(0x14E) + expected.mid(0x150));
            if (c.right) {
                EXPECT_EQ(HeldGlobalChecksum(saved), SummedGlobalChecksum(saved));
            }
            if (c.checksumBytesKept) {
                EXPECT_EQ(HeldGlobalChecksum(saved), HeldGlobalChecksum(original));
            }
        }
    }
}

TEST(SaveRom, KeepsTheFilesPermissions)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    RomImage rom = std::get<RomImage>(OpenRom(path));
    ASSERT_FALSE(SaveRom(rom));
    // The three flags set above make 0x6040. Qt on Unix adds what the current user may do, 0x0600
    // for an owner who reads and writes, and the mask brings 0x6640 back to 0x6040.
    const auto ownerGroupOther = QFile::permissions(path) & ~QFileDevice::Permissions(0x0F00);  // not the "user" alias bits
    EXPECT_EQ(ownerGroupOther, permissions);
}

TEST(SaveRom, AFailedSaveLeavesThePreviousFileWhole)
{
    QTemporaryDir dir;
    const QByteArray original = MakeTestRom('G');
    const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), original);
    RomImage rom = std::get<RomImage>(OpenRom(path));
    ASSERT_TRUE(rom.write(OrJohtoMap, std::array<quint8, 3>{1, 2, 3}));
    std::optional<FileError> error;
    {
        // Half the image's size, so writing the whole image has to run into it. The limit object
        // lives for this block alone, and error is declared outside to outlast it.
        const FileSizeLimit limit(original.size() / 2);
        error = SaveRom(rom);
    }
    ASSERT_TRUE(error);
    EXPECT_TRUE(FileErrorText(*error).startsWith(QStringLiteral("Impossible d'enregistrer le fichier « %1 »").arg(path)));
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rom.gbc")});
}

TEST(RomImage, ReadsStopAtTheEnd)
{
    RomImage rom(QString(), QByteArray("abcd"), ImageLayout{});
    std::array<quint8, 4> out = {9, 9, 9, 9};
    // Four bytes are asked for at offset 2 of 4: two are copied and the rest of the buffer keeps
    // its 9s. An offset past the end gives 0.
    EXPECT_EQ(rom.read(2, out), 2);
    EXPECT_EQ(out, (std::array<quint8, 4>{'c', 'd', 9, 9}));
    EXPECT_EQ(rom.read(10, out), 0);
}

// Writes stay inside a region map or one entry (the test image has no readable names, so no
// pool of names), whatever a caller asks.
TEST(RomImage, WritesOnlyIntoTheMapsAndTheEntries)
{
    QTemporaryDir dir;
    RomImage rom = std::get<RomImage>(OpenRom(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'))));
    const QByteArray before = rom.bytes();
    const qint64 lastEntry = KnownLocationEntryOffset(Version::Or, KnownAreaCount(Version::Or) - 1);
    // The whole range counts, not just its start. Two bytes at OrLocationTable + 1 stay inside
    // entry 0 and pass; at + 3 they take its last byte and the first of entry 1, and are refused.
    const struct {
        qint64 offset;
        int size;
        bool written;
    } cases[] = {
        {OrJohtoMap, MapBytes, true},        {OrKantoMap + MapBytes - 2, 2, true},
        {OrJohtoMap - 1, 2, false},          {OrJohtoMap + MapBytes - 1, 2, false},  // the $FF after the map
        {OrLocationTable, 2, true},          {lastEntry, 2, true},
        {OrLocationTable + 1, 2, true},      {OrLocationTable + NamePointerInEntry, 2, true},
        {OrLocationTable + 3, 2, false},  // across two entries
        {lastEntry + LocationEntryBytes, 2, false},  // past the table: the names
        {OrLocationTable - 2, 2, false},     {TestRomSize - 1, 2, false},
        {-1, 2, false},                      {GlobalChecksumOffset, 2, false},  // kept by the save alone
    };
    for (const auto &c : cases) {
        const std::vector<quint8> bytes(size_t(c.size), 0x11);
        EXPECT_EQ(rom.write(c.offset, bytes), c.written) << std::hex << c.offset;
        if (!c.written) {
            EXPECT_EQ(rom.bytes(), before) << std::hex << c.offset << ": a refused write writes nothing";
        }
        const auto restored = before.mid(c.offset, c.size);
        if (c.written) {
            // Puts the old bytes back, because before is the reference for the later rows: a
            // change left in place would make the next refused row fail.
            ASSERT_TRUE(rom.write(c.offset, std::span(reinterpret_cast<const quint8 *>(restored.constData()), size_t(c.size))));
        }
    }
}

}  // namespace
