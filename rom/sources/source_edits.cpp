#include "rom/sources/source_edits.h"

#include "rom/sources/asm_line.h"
#include "rom/sources/png_tiles.h"

#include <QRegularExpression>

namespace zol {

namespace {

std::optional<AsmLine> ReadWhole(const QByteArray &line)
{
    return ReadAsmLine(line, SourceLine{1, {0, line.size()}});
}

// A string's text as rgbds reads it back: quotes and backslashes escaped.
QByteArray Escaped(const QString &text)
{
    QByteArray escaped;
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            escaped.append('\\');
        escaped.append(c);
    }
    return escaped;
}

QByteArray WithLines(const QByteArray &bytes, const std::map<int, QByteArray> &lines)
{
    QByteArray rewritten;
    rewritten.reserve(bytes.size());
    qsizetype copied = 0;
    for (const SourceLine &line : SplitLines(bytes)) {
        const auto found = lines.find(line.number);
        if (found == lines.end())
            continue;
        rewritten += QByteArrayView(bytes).sliced(copied, line.span.start - copied);
        rewritten += found->second;
        copied = line.span.end();
    }
    rewritten += QByteArrayView(bytes).sliced(copied);
    return rewritten;
}

}  // namespace

QByteArray WithArgument(const QByteArray &line, int index, const QByteArray &text, ArgumentAlign align)
{
    const auto read = ReadWhole(line);
    if (!read || index >= read->arguments.size())
        return line;
    const ByteSpan old = read->arguments[index];
    if (align == ArgumentAlign::Right) {
        qsizetype start = old.start;
        while (start > 0 && IsSourceBlank(line[start - 1]))
            --start;
        const qsizetype width = old.end() - start;
        const qsizetype blanks = std::max<qsizetype>(start < old.start ? 1 : 0, width - text.size());
        return line.first(start) + QByteArray(blanks, ' ') + text + line.sliced(old.end());
    }
    if (index + 1 == read->arguments.size())
        return line.first(old.start) + text + line.sliced(old.end());
    const qsizetype next = read->arguments[index + 1].start;
    const qsizetype comma = line.indexOf(',', old.end());
    const qsizetype blanks = std::max<qsizetype>(1, next - comma - 1 + old.length - text.size());
    return line.first(old.start) + text + line.sliced(old.end(), comma + 1 - old.end()) + QByteArray(blanks, ' ') +
           line.sliced(next);
}

QByteArray NumberLike(int value, const QByteArray &old, bool zeroPadded)
{
    return zeroPadded ? QByteArray::number(value).rightJustified(old.size(), '0') : QByteArray::number(value);
}

QByteArray &SourceEdits::line(const SourcePlace &place)
{
    std::map<int, QByteArray> &lines = lines_[place.file];
    const auto found = lines.find(place.line);
    if (found != lines.end())
        return found->second;
    const QByteArray &bytes = sources_.files.at(place.file).bytes;
    const SourceLine read = SplitLines(bytes).at(place.line - 1);
    return lines[place.line] = bytes.mid(read.span.start, read.span.length);
}

void SourceEdits::setCell(int region, int cell, quint8 tile)
{
    const MapSource &map = sources_.maps[region];
    QByteArray &bytes = maps_.try_emplace(map.file, sources_.files.at(map.file).bytes).first->second;
    bytes[cell] = char(tile);
}

void SourceEdits::setLocation(int entry, int x, int y)
{
    const LandmarkSource &landmark = sources_.landmarks[entry];
    QByteArray &text = line(landmark.line);
    const int shownX = landmark.writesBytes ? x + SpriteXOffset : x;
    const int shownY = landmark.writesBytes ? y + SpriteYOffset : y;
    text = WithArgument(text, 0, QByteArray::number(shownX), ArgumentAlign::Right);
    text = WithArgument(text, 1, QByteArray::number(shownY), ArgumentAlign::Right);
}

std::optional<SourcesProblem> SourceEdits::rename(int entry, const QString &name)
{
    const LandmarkSource &landmark = sources_.landmarks[entry];
    const QString spelt = sources_.charmap.sourceText(name);
    const auto encoded = sources_.charmap.encode(spelt);
    if (const auto *missing = std::get_if<MissingCharacter>(&encoded))
        return SourcesProblem{SourcesProblemKind::CharacterUnknown, landmark.stringLine.file, landmark.stringLine.line,
                              {missing->position}, missing->character};
    const qsizetype bytes = std::get<QByteArray>(encoded).size() + 1;
    if (bytes > sources_.nameLength)
        return SourcesProblem{SourcesProblemKind::NameTooLong, landmark.stringLine.file, landmark.stringLine.line,
                              {bytes, sources_.nameLength}};
    QByteArray &text = line(landmark.stringLine);
    const auto read = ReadWhole(text);
    const auto contents = read ? StringContents(text, read->arguments.value(0)) : std::nullopt;
    if (contents)
        text = text.first(contents->start) + Escaped(spelt) + '@' + text.sliced(contents->end());
    return std::nullopt;
}

void SourceEdits::setTiles(std::vector<TileShades> tiles)
{
    tiles_ = std::move(tiles);
}

void SourceEdits::setPalette(int tile, int palette)
{
    const auto &graphics = std::get<GraphicsSources>(sources_.graphics);
    const SourcePlace &place = graphics.paletteLines[tile];
    int index = 0;
    for (int before = tile - 1; before >= 0 && graphics.paletteLines[before] == place; --before)
        ++index;
    QByteArray &text = line(place);
    text = WithArgument(text, index, graphics.paletteNames[palette], ArgumentAlign::Left);
}

void SourceEdits::setColour(int set, int palette, int index, int red, int green, int blue)
{
    const auto &graphics = std::get<GraphicsSources>(sources_.graphics);
    const SourcePlace &place = graphics.colourSets[set][palette][index].line;
    // A line may hold several colours: this one's channels come after those before it.
    int first = 0;
    for (int before = palette * 4 + index - 1; before >= 0; --before, first += 3)
        if (graphics.colourSets[set][before / 4][before % 4].line != place)
            break;
    QByteArray &text = line(place);
    const auto read = ReadWhole(text);
    if (!read)
        return;
    // Leading zeros are the file's way when any of its colours' channels has one: a line whose
    // channels all have two digits says nothing of it.
    static const QRegularExpression padded(QStringLiteral(R"(RGB[^\n;]*[\s,]0[0-9])"));
    const bool zeroPadded = padded.match(QString::fromUtf8(sources_.files.at(place.file).bytes)).hasMatch() ||
                            std::any_of(read->arguments.begin(), read->arguments.end(), [&](const ByteSpan &argument) {
                                return argument.length > 1 && text[argument.start] == '0';
                            });
    const int channels[3] = {red, green, blue};
    for (int channel = 0; channel < 3; ++channel) {
        const QByteArray old = TextAt(text, read->arguments.value(first + channel)).toByteArray();
        text = WithArgument(text, first + channel, NumberLike(channels[channel], old, zeroPadded), ArgumentAlign::Right);
    }
}

std::variant<std::map<QString, QByteArray>, SourcesProblem> SourceEdits::changedFiles() const
{
    std::map<QString, QByteArray> changed;
    for (const auto &[file, lines] : lines_)
        changed[file] = WithLines(sources_.files.at(file).bytes, lines);
    for (const auto &[file, bytes] : maps_)
        changed[file] = bytes;
    if (const auto *graphics = std::get_if<GraphicsSources>(&sources_.graphics); graphics && tiles_ &&
                                                                                 *tiles_ != graphics->tiles) {
        auto written = WriteTileSheet(sources_.files.at(graphics->tilesFile).bytes, graphics->tilesFile, *tiles_);
        if (const auto *problem = std::get_if<SourcesProblem>(&written))
            return *problem;
        changed[graphics->tilesFile] = std::get<QByteArray>(std::move(written));
    }
    std::erase_if(changed, [&](const auto &file) { return file.second == sources_.files.at(file.first).bytes; });
    return changed;
}

}  // namespace zol
