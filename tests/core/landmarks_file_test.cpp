// A disassembly's landmarks.asm: locations carried out of the image into its "landmark" lines,
// and back, touching nothing else of the file.
#include "editor/document.h"
#include "editor/landmarks_file.h"
#include "rom/rom_file.h"
#include "tests/fixtures.h"
#include "wording/file_errors.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

// The numbers of each "landmark" line, as the file writes them.
struct Numbers {
    // Kept as text, not as integers, so that a spelling such as "+20" can be told from "20".
    QByteArray x, y;
};

// The test image's entries in source units: entry k holds XPos k + 20 and YPos k + 40.
QList<Numbers> ImageNumbers(int entries)
{
    // The offsets are 8 for x and 16 for y, so entry 0 is written as 12, 24 and entry 94 as 106,
    // 118.
    QList<Numbers> numbers;
    for (int entry = 0; entry < entries; ++entry)
        numbers.append({QByteArray::number(entry + 20 - SpriteXOffset), QByteArray::number(entry + 40 - SpriteYOffset)});
    return numbers;
}

// A landmarks file of the disassembly's shape with invented names: the macro, a comment, one
// line per entry in a few spacing styles, then the names' strings.
QByteArray LandmarksText(const QList<Numbers> &numbers, const QByteArray &newline)
{
    // Seven lines come before the first entry, and the expected line numbers in the tests count on
    // that. The macro's own line also contains the word "landmark" without being an entry.
    QByteArrayList lines = {"; Where each place shows on the town map: x, y in the sources' units.", "MACRO landmark",
                            "\tdb \\2 + 16, \\1 + 8", "\tdw \\3", "ENDM", "", "Landmarks:"};
    for (qsizetype entry = 0; entry < numbers.size(); ++entry) {
        const QByteArray name = "Place" + QByteArray::number(entry) + "Name";
        // The spacing styles rotate by entry: tab and single spaces, then spaces with a trailing
        // comment, then tabs with a space before each comma. An export has to keep them as they
        // are.
        if (entry % 3 == 0)
            lines.append("\tlandmark " + numbers[entry].x + ", " + numbers[entry].y + ", " + name);
        else if (entry % 3 == 1)
            lines.append("    landmark  " + numbers[entry].x + "," + numbers[entry].y + ",  " + name + " ; a comment");
        else
            lines.append("\tlandmark\t" + numbers[entry].x + " , " + numbers[entry].y + " ," + name);
        // A commented-out entry must not be counted. It also pushes entries from 11 on down by one
        // line.
        if (entry == 10)
            lines.append("; landmark 1, 2, NotAnEntry");
    }
    lines.append("");
    for (qsizetype entry = 0; entry < numbers.size(); ++entry)
        lines.append("Place" + QByteArray::number(entry) + "Name: db \"PLACE " + QByteArray::number(entry) + "@\"");
    // join() puts newlines between the lines, so the last one is added by hand.
    return lines.join(newline) + newline;
}

class Landmarks : public ::testing::Test {
protected:
    Landmarks() : image(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'))) {}

    RomImage openImage() const { return std::get<RomImage>(OpenRom(image)); }
    // Imports the file's locations into the document, as the companion does.
    std::variant<int, FileError> importInto(Document &document, const QString &path) const
    {
        if (!document.hasImage() && !std::holds_alternative<Version>(document.open(image)))
            return FileError{};
        const auto read = ReadLandmarkLocations(document.format(), path);
        if (const auto *error = std::get_if<FileError>(&read))
            return *error;
        return document.importLocations(std::get<QList<TMapLoc>>(read));
    }
    int entries() const { return KnownAreaCount(Version::Or); }
    QString writeAsm(const QByteArray &text) const { return WriteFile(dir, QStringLiteral("landmarks.asm"), text); }

    // Must stay declared before `image`: members are built in this order, and the constructor
    // writes the image into this directory.
    QTemporaryDir dir;
    QString image;
};

TEST_F(Landmarks, ExportChangesExactlyTheNumbersThatDifferWhateverTheLineEndings)
{
    for (const QByteArray &newline : {QByteArray("\n"), QByteArray("\r\n")}) {
        // Four numbers differ from the image, spread over three entries; entry 57 has both of its
        // own changed.
        QList<Numbers> inFile = ImageNumbers(entries());
        inFile[0].x = "0";
        inFile[4].y = "-16";
        inFile[57] = {"255", "7"};
        // The same value written another way is not a difference.
        inFile[8].x = "+" + inFile[8].x;
        QList<Numbers> expected = ImageNumbers(entries());
        // Entry 8 is written "+20" where the image gives 20. The values agree, so the export must
        // leave the plus sign in place.
        expected[8].x = inFile[8].x;
        const QString path = writeAsm(LandmarksText(inFile, newline));
        const auto exported = ExportLocations(openImage(), path);
        ASSERT_TRUE(std::holds_alternative<int>(exported));
        // The count is of entries, not numbers, so entry 57 counts once.
        EXPECT_EQ(std::get<int>(exported), 3) << "entries 0, 4 and 57";
        // The whole file is compared byte by byte, including spacing, comments and line endings.
        // The message shows 1 for LF and 2 for CRLF.
        EXPECT_EQ(ReadFile(path), LandmarksText(expected, newline)) << newline.size();
    }
}

TEST_F(Landmarks, ANegativeSourceNumberIsWrittenForAByteBelowTheOffset)
{
    RomImage rom = openImage();
    // Bytes 2 and 5 lie below the offsets of 8 and 16, so in source units they become 2 - 8 = -6
    // and 5 - 16 = -11.
    ASSERT_TRUE(WriteLocation(rom, KnownLocationEntryOffset(Version::Or, 3), {2, 5}));
    const QString path = writeAsm(LandmarksText(ImageNumbers(entries()), "\n"));
    ASSERT_TRUE(std::holds_alternative<int>(ExportLocations(rom, path)));
    QList<Numbers> expected = ImageNumbers(entries());
    expected[3] = {"-6", "-11"};
    EXPECT_EQ(ReadFile(path), LandmarksText(expected, "\n"));
}

TEST_F(Landmarks, FilesThatDoNotMatchTheImageAreRefusedNamingTheLineAndLeftAlone)
{
    // 7 lines before the first "landmark" line, and a comment line after the 11th.
    const auto lineOf = [](int entry) { return 8 + entry + (entry > 10 ? 1 : 0); };
    QList<Numbers> malformed = ImageNumbers(entries());
    malformed[20].y = "y";
    QList<Numbers> badNumber = ImageNumbers(entries());
    // The dollar sign marks a hexadecimal number in the assembler's syntax. It is refused as
    // unreadable, not converted.
    badNumber[30].x = "$1F";
    const struct {
        const char *what;
        QByteArray text;
        QString says;
    } cases[] = {
        {"one line too few", LandmarksText(ImageNumbers(entries() - 1), "\n"),
         QStringLiteral("ligne %1 : dernière ligne « landmark », la 94e, alors que l'image a 95 entrées").arg(lineOf(93))},
        {"one line too many", LandmarksText(ImageNumbers(entries() + 1), "\r\n"),
         QStringLiteral("ligne %1 : une ligne « landmark » de plus que les 95 entrées de l'image").arg(lineOf(95))},
        {"no line at all", "; nothing here\n", QStringLiteral("aucune ligne « landmark », l'image a 95 entrées")},
        {"a number that cannot be read", LandmarksText(malformed, "\n"), QStringLiteral("ligne %1 : « landmark » sans").arg(lineOf(20))},
        {"a number in another base", LandmarksText(badNumber, "\n"), QStringLiteral("ligne %1 : « landmark » sans").arg(lineOf(30))},
    };
    // Each file goes through export and then import, which must refuse it with the same words.
    for (const auto &refused : cases) {
        const QString path = writeAsm(refused.text);
        const auto exported = ExportLocations(openImage(), path);
        ASSERT_TRUE(std::holds_alternative<FileError>(exported)) << refused.what;
        const QString message = FileErrorText(std::get<FileError>(exported));
        EXPECT_TRUE(message.contains(refused.says)) << refused.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << refused.what;
        // The refusal comes before any writing, even when the fault lies after lines that could
        // have been updated.
        EXPECT_EQ(ReadFile(path), refused.text) << refused.what;

        Document document;
        const auto imported = importInto(document, path);
        ASSERT_TRUE(std::holds_alternative<FileError>(imported)) << refused.what;
        EXPECT_TRUE(FileErrorText(std::get<FileError>(imported)).contains(refused.says)) << refused.what;
        // Nor are the entries before the faulty line imported: the document equals a freshly
        // opened image.
        EXPECT_EQ(document.rom().bytes(), openImage().bytes()) << refused.what;
    }
}

TEST_F(Landmarks, ImportRefusesALocationOutsideAByteNamingTheLine)
{
    // Each is one step past what a byte holds: 248 + 8 = 256, and -17 + 16 = -1. The nearest
    // accepted values, 247 and -16, are imported in the next test.
    for (const Numbers &outside : {Numbers{"248", "0"}, Numbers{"0", "-17"}}) {
        QList<Numbers> numbers = ImageNumbers(entries());
        numbers[2] = outside;
        Document document;
        const auto imported = importInto(document, writeAsm(LandmarksText(numbers, "\n")));
        ASSERT_TRUE(std::holds_alternative<FileError>(imported));
        EXPECT_TRUE(FileErrorText(std::get<FileError>(imported)).contains(QStringLiteral("ligne 10 :")))
            << FileErrorText(std::get<FileError>(imported)).toStdString();
        EXPECT_EQ(document.rom().bytes(), openImage().bytes());
    }
}

TEST_F(Landmarks, ImportWritesOnlyTheChangedEntriesAndExportGivesTheFileBack)
{
    QList<Numbers> edited = ImageNumbers(entries());
    // Entries 0 and 94 sit at the two ends of the byte range: -8 and -16 become 0, while 247 and
    // 239 become 255. Entry 33 changes in x alone.
    edited[0] = {"-8", "-16"};
    edited[33].x = "100";
    edited[94] = {"247", "239"};
    const QByteArray text = LandmarksText(edited, "\r\n");
    Document document;
    const auto imported = importInto(document, writeAsm(text));
    ASSERT_TRUE(std::holds_alternative<int>(imported));
    EXPECT_EQ(std::get<int>(imported), 3);
    EXPECT_EQ(document.history().count(), 1) << "one step, undone at once";
    EXPECT_TRUE(document.isModified());
    const RomImage &rom = document.rom();
    const QList<TMapLoc> locations = EntryLocations(rom);
    EXPECT_EQ(locations[0].XPos, 0);
    EXPECT_EQ(locations[0].YPos, 0);
    EXPECT_EQ(locations[33].XPos, 108);
    EXPECT_EQ(locations[94].XPos, 255);
    EXPECT_EQ(locations[94].YPos, 255);
    const QByteArray before = openImage().bytes();
    qsizetype changedBytes = 0;
    for (qsizetype offset = 0; offset < before.size(); ++offset)
        changedBytes += before[offset] != rom.bytes()[offset];
    // Two bytes each for entries 0 and 94 and one for entry 33. No other byte of the image may
    // differ, its checksums included.
    EXPECT_EQ(changedBytes, 5);

    // A file with the image's original numbers, once exported into, must equal the edited text.
    // This holds because the edited numbers are plain decimals, the form in which the export
    // writes them.
    const QString fresh = WriteFile(dir, QStringLiteral("fresh.asm"), LandmarksText(ImageNumbers(entries()), "\r\n"));
    ASSERT_TRUE(std::holds_alternative<int>(ExportLocations(rom, fresh)));
    EXPECT_EQ(ReadFile(fresh), text);

    // A single undo takes back the three entries together and clears the modified mark.
    document.history().undo();
    EXPECT_EQ(document.rom().bytes(), before);
    EXPECT_FALSE(document.isModified());
}

}  // namespace
