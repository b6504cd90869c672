#include "editor/landmarks_file.h"

#include "editor/locations.h"
#include "rom/rom_file.h"

#include <optional>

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
    LineReader(const QByteArray &bytes, qsizetype start, qsizetype end) : bytes_(bytes), at_(start), end_(end) {}

    void skipBlanks()
    {
        while (at_ < end_ && IsBlank(bytes_[at_]))
            ++at_;
    }
    bool take(const QByteArray &text)
    {
        if (end_ - at_ < text.size() || bytes_.mid(at_, text.size()) != text)
            return false;
        at_ += text.size();
        return true;
    }
    bool atBlankOrEnd() const { return at_ == end_ || IsBlank(bytes_[at_]); }
    // A decimal number with an optional sign: where it stands and its value.
    bool number(qsizetype &start, qsizetype &length, int &value)
    {
        skipBlanks();
        start = at_;
        qsizetype digits = at_;
        if (digits < end_ && (bytes_[digits] == '-' || bytes_[digits] == '+'))
            ++digits;
        qsizetype after = digits;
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

struct NotALandmark {};
struct Unreadable {};

// What one line of the file is: a "landmark" line, a line that calls the macro without two
// readable numbers, or anything else.
std::variant<Landmark, NotALandmark, Unreadable> ReadLine(const QByteArray &bytes, qsizetype start, qsizetype end)
{
    LineReader reader(bytes, start, end);
    reader.skipBlanks();
    if (!reader.take(Macro) || !reader.atBlankOrEnd())
        return NotALandmark{};
    Landmark landmark;
    const bool read = reader.number(landmark.xStart, landmark.xLength, landmark.x) && (reader.skipBlanks(), reader.take(",")) &&
                      reader.number(landmark.yStart, landmark.yLength, landmark.y) && (reader.skipBlanks(), reader.take(","));
    if (!read)
        return Unreadable{};
    return landmark;
}

FileError LineError(FileError::Action action, const QString &path, int line, const QString &reason)
{
    return {action, path, QStringLiteral("ligne %1 : %2").arg(line).arg(reason)};
}

// Refuses a file whose count of lines is not the image's count of entries, naming the first
// line too many or the last line there is.
std::optional<FileError> CheckCount(const LandmarksFile &file, int entries, FileError::Action action)
{
    const auto count = file.landmarks.size();
    if (count == entries)
        return std::nullopt;
    if (count == 0)
        return FileError{action, file.path,
                         QStringLiteral("aucune ligne « landmark », l'image a %1 entrées").arg(entries)};
    if (count > entries)
        return LineError(action, file.path, file.landmarks[entries].line,
                         QStringLiteral("une ligne « landmark » de plus que les %1 entrées de l'image").arg(entries));
    return LineError(action, file.path, file.landmarks.last().line,
                     QStringLiteral("dernière ligne « landmark », la %1e, alors que l'image a %2 entrées")
                         .arg(count)
                         .arg(entries));
}

}  // namespace

std::variant<LandmarksFile, FileError> ReadLandmarks(const QString &path)
{
    auto read = ReadWholeFile(path, MaxLandmarksFileSize);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    LandmarksFile file{path, std::get<QByteArray>(std::move(read)), {}};
    const QByteArray &bytes = file.bytes;
    int line = 1;
    for (qsizetype start = 0; start < bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r')
            --end;
        const auto kind = ReadLine(bytes, start, end);
        if (std::holds_alternative<Unreadable>(kind))
            return LineError(FileError::Action::Read, path, line,
                             QStringLiteral("« landmark » sans deux nombres X, Y lisibles suivis d'une virgule"));
        if (const auto *landmark = std::get_if<Landmark>(&kind)) {
            file.landmarks.append(*landmark);
            file.landmarks.last().line = line;
        }
        start = next;
    }
    return file;
}

QList<TMapLoc> EntryLocations(const RomImage &rom)
{
    QList<TMapLoc> locations;
    for (int entry = 0; entry < AreaCount(rom); ++entry)
        locations.append(ReadLocation(rom, LocationEntryOffset(rom, entry)).value_or(TMapLoc{}));
    return locations;
}

std::variant<int, FileError> ExportLocations(const RomImage &rom, const QString &path)
{
    if (auto refusal = CheckReplaceable(path, rom.path()))
        return *refusal;
    auto read = ReadLandmarks(path);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    const LandmarksFile &file = std::get<LandmarksFile>(read);
    const QList<TMapLoc> locations = EntryLocations(rom);
    if (auto refusal = CheckCount(file, locations.size(), FileError::Action::Write))
        return *refusal;
    // Numbers are replaced from the last, so the positions of those before stay right.
    QByteArray bytes = file.bytes;
    int changed = 0;
    for (qsizetype entry = locations.size() - 1; entry >= 0; --entry) {
        const Landmark &landmark = file.landmarks[entry];
        const int x = locations[entry].XPos - SpriteXOffset;
        const int y = locations[entry].YPos - SpriteYOffset;
        if (y != landmark.y)
            bytes.replace(landmark.yStart, landmark.yLength, QByteArray::number(y));
        if (x != landmark.x)
            bytes.replace(landmark.xStart, landmark.xLength, QByteArray::number(x));
        changed += x != landmark.x || y != landmark.y;
    }
    if (changed == 0)
        return 0;
    if (auto error = WriteFileAtomically(path, bytes))
        return *error;
    return changed;
}

std::variant<QList<TMapLoc>, FileError> ReadLandmarkLocations(const RomImage &rom, const QString &path)
{
    auto read = ReadLandmarks(path);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    const LandmarksFile &file = std::get<LandmarksFile>(read);
    if (auto refusal = CheckCount(file, AreaCount(rom), FileError::Action::Read))
        return *refusal;
    QList<TMapLoc> locations;
    for (const Landmark &landmark : file.landmarks) {
        const int x = landmark.x + SpriteXOffset;
        const int y = landmark.y + SpriteYOffset;
        if (x < 0 || x > 255 || y < 0 || y > 255)
            return LineError(FileError::Action::Read, path, landmark.line,
                             QStringLiteral("X + %1 = %2 et Y + %3 = %4 doivent aller de 0 à 255")
                                 .arg(SpriteXOffset)
                                 .arg(x)
                                 .arg(SpriteYOffset)
                                 .arg(y));
        locations.append({quint8(x), quint8(y)});
    }
    return locations;
}

}  // namespace zol
