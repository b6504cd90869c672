#include "editor/landmarks_file.h"

#include "editor/area_names.h"
#include "editor/document.h"
#include "editor/locations.h"
#include "editor/name_check.h"
#include "rom/area_text.h"
#include "rom/rom_file.h"
#include "rom/sources/asm_line.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

// The context of the reasons a landmarks file is refused.

namespace zol {

namespace {

// A landmarks file is a few kilobytes; anything this large is not one.
constexpr qint64 MaxLandmarksFileSize = 1024 * 1024;
const QByteArray Macro = QByteArrayLiteral("landmark");

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Reads a line from its start, one element at a time.
class LineReader {
public:
    // The reader keeps a reference, so the bytes must outlive it. Positions count from the start
    // of the file, not of the line, because replacements need them that way; `end` is exclusive.
    LineReader(const QByteArray &bytes, qsizetype start, qsizetype end) : bytes_(bytes), at_(start), end_(end) {}

    void skipBlanks()
    {
        while (at_ < end_ && IsBlank(bytes_[at_]))
            ++at_;
    }
    // Moves on only when the text matches, so a caller can ignore a failed take and try something
    // else from the same place. The length test stops a match from running into the next line.
    bool take(const QByteArray &text)
    {
        if (end_ - at_ < text.size() || bytes_.mid(at_, text.size()) != text)
            return false;
        at_ += text.size();
        return true;
    }
    // Used after a keyword, so that a longer word that merely begins with it is not taken for it.
    bool atBlankOrEnd() const { return at_ == end_ || IsBlank(bytes_[at_]); }
    // A label of the sources: letters, digits, "_" and ".".
    QByteArray label()
    {
        const qsizetype start = at_;
        // The cast matters: std::isalnum is undefined for negative values, which a byte above 127
        // would be where char is signed. The label comes back empty if no such character stands
        // here.
        while (at_ < end_ && (std::isalnum(quint8(bytes_[at_])) || bytes_[at_] == '_' || bytes_[at_] == '.'))
            ++at_;
        return bytes_.mid(start, at_ - start);
    }
    // The text up to the next quote, which it takes too; false without one.
    bool quoted(qsizetype &start, qsizetype &length)
    {
        // The search runs through the whole file, so a quote found on a later line has to be
        // turned down by the check against end_.
        const qsizetype quote = bytes_.indexOf('"', at_);
        if (quote < 0 || quote >= end_)
            return false;
        start = at_;
        length = quote - at_;
        at_ = quote + 1;
        return true;
    }
    // A decimal number with an optional sign: where it stands and its value.
    bool number(qsizetype &start, qsizetype &length, int &value)
    {
        skipBlanks();
        // The range begins at the sign, so that replacing "-8" with "12" leaves no stray minus
        // behind.
        start = at_;
        qsizetype digits = at_;
        if (digits < end_ && (bytes_[digits] == '-' || bytes_[digits] == '+'))
            ++digits;
        qsizetype after = digits;
        // Stops after six digits, which keeps the value well within an int. A seventh digit then
        // makes the number unreadable below, rather than cutting it short: 1234567 is refused, not
        // read as 123456.
        while (after < end_ && after - digits < 6 && bytes_[after] >= '0' && bytes_[after] <= '9')
            ++after;
        if (after == digits || (after < end_ && bytes_[after] >= '0' && bytes_[after] <= '9'))
            return false;
        bool read = false;
        value = bytes_.mid(start, after - start).toInt(&read);
        length = after - start;
        at_ = after;
        return read;
    }

private:
    const QByteArray &bytes_;
    qsizetype at_;
    qsizetype end_;
};

// The two failures have different effects in ReadLandmarks: a NotALandmark line is carried along,
// while an Unreadable one refuses the whole file.
struct NotALandmark {};
struct Unreadable {};

// What one line of the file is: a "landmark" line, a line that calls the macro without two
// readable numbers, or anything else.
std::variant<Landmark, NotALandmark, Unreadable> ReadLine(const QByteArray &bytes, qsizetype start, qsizetype end)
{
    LineReader reader(bytes, start, end);
    reader.skipBlanks();
    // The macro's name must come first on the line and be followed by a blank or the end, so
    // "landmark: MACRO" and "MACRO landmark" are both left as other lines.
    if (!reader.take(Macro) || !reader.atBlankOrEnd())
        return NotALandmark{};
    Landmark landmark;
    // number() skips blanks itself but take() does not, hence the comma expressions before each
    // ",". The second comma is required too: "landmark 4, 5" is Unreadable.
    const bool read = reader.number(landmark.xStart, landmark.xLength, landmark.x) && (reader.skipBlanks(), reader.take(",")) &&
                      reader.number(landmark.yStart, landmark.yLength, landmark.y) && (reader.skipBlanks(), reader.take(","));
    if (!read)
        return Unreadable{};
    reader.skipBlanks();
    // A missing label is no error; the entry then simply has no string.
    landmark.label = reader.label();
    return landmark;
}

// A name's string, "Label: db "TEXT@"" (or "Label::"), if the line is one.
std::optional<LandmarkString> ReadString(const QByteArray &bytes, qsizetype start, qsizetype end)
{
    LineReader reader(bytes, start, end);
    reader.skipBlanks();
    LandmarkString string;
    string.label = reader.label();
    // The colon must follow the label directly. This also keeps a "landmark X, Y" line from being
    // taken for a string.
    if (string.label.isEmpty() || !reader.take(":"))
        return std::nullopt;
    // The result is ignored because the second colon of "Label::" is optional.
    reader.take(":");
    reader.skipBlanks();
    if (!reader.take("db") || !reader.atBlankOrEnd())
        return std::nullopt;
    reader.skipBlanks();
    // The opening quote is taken first, so that textStart is the first character of the text.
    if (!reader.take("\"") || !reader.quoted(string.textStart, string.textLength))
        return std::nullopt;
    // Leaving the "@" out of the range means that a replaced name keeps its terminator: "ABC@" has
    // length 3. The length test covers an empty pair of quotes, where the byte before would be the
    // quote itself.
    if (string.textLength > 0 && bytes[string.textStart + string.textLength - 1] == '@')
        --string.textLength;
    return string;
}

// The sources write the breaks as <BSP> and <WBR>; the editor shows them as ¯ and ·.
const QString SourceBreakableSpace = QStringLiteral("<BSP>");
const QString SourceWordBreak = QStringLiteral("<WBR>");

QString FromSources(const QByteArray &text)
{
    return QString::fromUtf8(text)
        .replace(SourceBreakableSpace, QString(BreakableSpaceMark))
        .replace(SourceWordBreak, QString(WordBreakMark));
}

QByteArray ToSources(const QString &name)
{
    // Works on a copy, since replace() changes the string in place. Together with FromSources it
    // turns "NEW<BSP>BARK" into the editor's form and back.
    return QString(name)
        .replace(QString(BreakableSpaceMark), SourceBreakableSpace)
        .replace(QString(WordBreakMark), SourceWordBreak)
        .toUtf8();
}

// The string each entry's label names, if the file has one.
std::vector<const LandmarkString *> EntryStrings(const LandmarksFile &file)
{
    // emplace() keeps the first string when a label occurs twice.
    std::map<QByteArray, const LandmarkString *> byLabel;
    for (const LandmarkString &string : file.strings)
        byLabel.emplace(string.label, &string);
    // The result has one item per landmark, null where no string fits. The pointers lead into
    // file.strings, so the file must stay alive and unchanged while they are used.
    std::vector<const LandmarkString *> strings;
    for (const Landmark &landmark : file.landmarks) {
        const auto found = byLabel.find(landmark.label);
        strings.push_back(found == byLabel.end() ? nullptr : found->second);
    }
    return strings;
}

// The text of a string, as the editor writes names.
QString StringText(const LandmarksFile &file, const LandmarkString &string)
{
    return FromSources(file.bytes.mid(string.textStart, string.textLength));
}

// Bytes of the file replaced by others: where, how many, by what.
struct Replacement {
    qsizetype start;
    qsizetype length;
    QByteArray bytes;
};

FileError LineError(FileError::Action action, const QString &path, int line, FileProblem problem,
                    QList<qint64> numbers = {})
{
    return {action, path, problem, {}, std::move(numbers), line};
}

// A name the checks refuse, as the file's error.
FileError NameError(FileError::Action action, const QString &path, int line, const NameRefusal &refusal)
{
    // The numbers passed on depend on the kind: a position for a missing character, the size and
    // limit for a long name, the size alone when the names do not fit. Unreadable carries none and
    // uses the return after the switch.
    switch (refusal.kind) {
    case NameRefusal::Kind::Unreadable: break;
    case NameRefusal::Kind::MissingCharacter:
        return {action, path, FileProblem::NameCharacterMissing, refusal.character, {refusal.position}, line};
    case NameRefusal::Kind::TooLong: return {action, path, FileProblem::NameTooLong, {}, {refusal.bytes, refusal.limit}, line};
    case NameRefusal::Kind::DoesNotFit: return {action, path, FileProblem::NamesDontFit, {}, {refusal.bytes}, line};
    }
    return {action, path, FileProblem::NamesUnreadable, {}, {}, line};
}

// Refuses a file whose count of lines is not the image's count of entries, naming the first
// line too many or the last line there is.
std::optional<FileError> CheckCount(const LandmarksFile &file, int entries, FileError::Action action)
{
    const auto count = file.landmarks.size();
    if (count == entries)
        return std::nullopt;
    // An empty list has to be dealt with first, because last() below needs at least one line.
    if (count == 0)
        return FileError{action, file.path, FileProblem::NoLandmark, {}, {entries}};
    // `entries` is also the index of the first surplus line: with 3 entries, landmarks[3] is the
    // fourth line.
    if (count > entries)
        return LineError(action, file.path, file.landmarks[entries].line, FileProblem::ExtraLandmark, {entries});
    return LineError(action, file.path, file.landmarks.last().line, FileProblem::MissingLandmarks, {count, entries});
}

}  // namespace

std::variant<LandmarksFile, FileError> ReadLandmarks(const QString &path)
{
    auto read = ReadWholeFile(path, MaxLandmarksFileSize);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    LandmarksFile file{path, std::get<QByteArray>(std::move(read)), {}, {}};
    const QByteArray &bytes = file.bytes;
    for (const SourceLine &source : SplitLines(bytes)) {
        const int line = source.number;
        const qsizetype start = source.span.start, end = source.span.end();
        const auto kind = ReadLine(bytes, start, end);
        if (auto string = ReadString(bytes, start, end)) {
            string->line = line;
            file.strings.append(*string);
        }
        if (std::holds_alternative<Unreadable>(kind))
            return LineError(FileError::Action::Read, path, line, FileProblem::UnreadableLandmark);
        if (const auto *landmark = std::get_if<Landmark>(&kind)) {
            file.landmarks.append(*landmark);
            file.landmarks.last().line = line;
        }
    }
    return file;
}

QList<TMapLoc> EntryLocations(const RomImage &rom)
{
    QList<TMapLoc> locations;
    // A location that cannot be read becomes a default TMapLoc, so that the list keeps one item
    // per entry and its indexes stay entry numbers.
    for (int entry = 0; entry < AreaCount(rom); ++entry)
        locations.append(ReadLocation(rom, LocationEntryOffset(rom, entry)).value_or(TMapLoc{}));
    return locations;
}

std::variant<int, FileError> ExportLocations(const RomImage &rom, const QString &path, bool names)
{
    if (auto refusal = CheckReplaceable(path, rom.path()))
        return *refusal;
    if (names && !rom.namePool())
        return NameError(FileError::Action::Write, path, 0, std::get<NameRefusal>(CurrentNamePool(rom)));
    auto read = ReadLandmarks(path);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    const LandmarksFile &file = std::get<LandmarksFile>(read);
    const QList<TMapLoc> locations = EntryLocations(rom);
    // The loop below indexes file.landmarks by entry, so the counts must be equal before it
    // starts.
    if (auto refusal = CheckCount(file, locations.size(), FileError::Action::Write))
        return *refusal;
    const std::vector<const LandmarkString *> strings = EntryStrings(file);
    std::vector<Replacement> replacements;
    std::vector<const LandmarkString *> rewritten;
    int changed = 0;
    for (qsizetype entry = 0; entry < locations.size(); ++entry) {
        const Landmark &landmark = file.landmarks[entry];
        // The difference is taken as an int and may be negative: were the offset 8, a byte of 3
        // would be written as -5.
        const int x = locations[entry].XPos - SpriteXOffset;
        const int y = locations[entry].YPos - SpriteYOffset;
        // Compares values, not text, so a number written as "05" stays that way while the image
        // also says 5.
        bool entryChanged = x != landmark.x || y != landmark.y;
        if (x != landmark.x)
            replacements.push_back({landmark.xStart, landmark.xLength, QByteArray::number(x)});
        if (y != landmark.y)
            replacements.push_back({landmark.yStart, landmark.yLength, QByteArray::number(y)});
        // Null when names are not wanted or the label has no string, which skips both name steps
        // below.
        const LandmarkString *string = names ? strings[size_t(entry)] : nullptr;
        const QString name = string ? StoredNameText(rom, int(entry)) : QString();
        if (string && StringText(file, *string) != name) {
            entryChanged = true;
            // A string that several entries name is written once.
            if (std::find(rewritten.begin(), rewritten.end(), string) == rewritten.end()) {
                // A second replacement of the same range would apply the old length to text
                // already replaced and damage what follows it. The other entries still count as
                // changed.
                rewritten.push_back(string);
                replacements.push_back({string->textStart, string->textLength, ToSources(name)});
            }
        }
        // Adds 0 or 1, so an entry with a new X, a new Y and a new name counts once.
        changed += entryChanged;
    }
    if (changed == 0)
        return 0;
    // Replaced from the last, so the positions of those before stay right.
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement &a, const Replacement &b) { return a.start > b.start; });
    QByteArray bytes = file.bytes;
    for (const Replacement &replacement : replacements)
        bytes.replace(replacement.start, replacement.length, replacement.bytes);
    if (auto error = WriteFileAtomically(path, bytes))
        return *error;
    return changed;
}

std::variant<QList<TMapLoc>, FileError> ReadLandmarkLocations(const MapFormat &format, const QString &path)
{
    auto read = ReadLandmarks(path);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    const LandmarksFile &file = std::get<LandmarksFile>(read);
    if (auto refusal = CheckCount(file, format.areaCount, FileError::Action::Read))
        return *refusal;
    QList<TMapLoc> locations;
    for (const Landmark &landmark : file.landmarks) {
        const int x = landmark.x + SpriteXOffset;
        const int y = landmark.y + SpriteYOffset;
        if (x < 0 || x > 255 || y < 0 || y > 255)
            return LineError(FileError::Action::Read, path, landmark.line, FileProblem::LandmarkOutOfRange,
                             {SpriteXOffset, x, SpriteYOffset, y});
        locations.append({quint8(x), quint8(y)});
    }
    return locations;
}

std::variant<LandmarkNames, FileError> ReadLandmarkNames(const Document &document, const QString &path)
{
    auto read = ReadLandmarks(path);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    const LandmarksFile &file = std::get<LandmarksFile>(read);
    if (auto refusal = CheckCount(file, document.format().areaCount, FileError::Action::Read))
        return *refusal;
    auto current = document.namePool();
    if (const auto *unreadable = std::get_if<NameRefusal>(&current))
        return NameError(FileError::Action::Read, document.path(), 0, *unreadable);
    LandmarkNames names{std::get<NamePool>(std::move(current)), 0};
    const std::vector<const LandmarkString *> strings = EntryStrings(file);
    for (int entry = 0; entry < document.format().areaCount; ++entry) {
        const LandmarkString *string = strings[size_t(entry)];
        if (!string)
            continue;
        const QString text = StringText(file, *string);
        const auto encoded = EncodeStoredName(text, document.format().nameText);
        if (const auto *bytes = std::get_if<QByteArray>(&encoded); bytes && *bytes == NameBytes(names.pool, entry))
            continue;
        NameCheck check = document.checkAreaName(names.pool, entry, text);
        if (check.refusal)
            return NameError(FileError::Action::Read, path, string->line, *check.refusal);
        names.pool = *std::move(check.pool);
        ++names.renamed;
    }
    return names;
}

}  // namespace zol
