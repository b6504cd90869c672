#include "rom/sources/source_readers.h"

#include <algorithm>

namespace zol {

namespace {

// The most a channel of an RGB line takes: five bits.
constexpr int MaxChannel = 31;

SourcesProblem At(SourcesProblemKind kind, const QString &file, int line, QList<qint64> numbers = {},
                  QString text = {})
{
    return {kind, file, line, std::move(numbers), std::move(text)};
}

std::optional<LandmarkLine> ReadLandmark(const QByteArray &bytes, const AsmLine &line, int number)
{
    if (line.arguments.size() != 3)
        return std::nullopt;
    const auto x = ReadNumber(TextAt(bytes, line.arguments[0]));
    const auto y = ReadNumber(TextAt(bytes, line.arguments[1]));
    const QByteArray label = TextAt(bytes, line.arguments[2]).toByteArray();
    if (!x || !y || label.isEmpty())
        return std::nullopt;
    return LandmarkLine{number, *x, *y, label, IsDirective(line.word, "dbbw")};
}

// The longest start, up to a "_", that every name shares.
QByteArray CommonPrefix(const QList<QByteArray> &names)
{
    if (names.isEmpty())
        return {};
    QByteArray prefix = names.front();
    for (const QByteArray &name : names) {
        qsizetype same = 0;
        while (same < prefix.size() && same < name.size() && prefix[same] == name[same])
            ++same;
        prefix.truncate(same);
    }
    return prefix.left(prefix.lastIndexOf('_') + 1);
}

// What a line does to the value the next "const" takes, as the macros of the trees' constants
// count: "const_def" sets it (0 unless given), each "const" counts one, "const_skip" skips
// some, "const_next" moves it on; nothing before the first "const_def".
void StepConstValue(const QByteArray &bytes, const AsmLine &read, std::optional<int> &value)
{
    std::optional<int> first;
    if (!read.arguments.isEmpty())
        first = ReadNumber(TextAt(bytes, read.arguments.front()));
    if (read.word == "const_def")
        value = first.value_or(0);
    else if (value && read.word == "const")
        ++*value;
    else if (value && read.word == "const_skip")
        *value += first.value_or(1);
    else if (value && read.word == "const_next" && first)
        value = *first;
}

}  // namespace

std::variant<LandmarkTable, SourcesProblem> ReadLandmarkTable(const QByteArray &bytes, const QList<SourceLine> &lines,
                                                              const QString &file, int labelLine)
{
    LandmarkTable table;
    table.strings.reserve(lines.size() / 2);
    bool inTable = false;
    for (const SourceLine &line : lines) {
        const auto read = ReadAsmLine(bytes, line);
        if (!read)
            continue;
        if (line.number == labelLine) {
            inTable = true;
            continue;
        }
        if (!read->label.isEmpty() && !read->label.startsWith('.')) {
            inTable = false;
            std::optional<ByteSpan> text;
            if (read->arguments.size() == 1)
                text = StringContents(bytes, read->arguments.front());
            if (IsDirective(read->word, "db") && text && text->length > 0 && bytes[text->end() - 1] == '@') {
                table.strings.insert(read->label, StringLine{line.number, {text->start, text->length - 1}});
            }
            continue;
        }
        if (!inTable || !(read->word == "landmark" || IsDirective(read->word, "dbbw")))
            continue;
        const auto landmark = ReadLandmark(bytes, *read, line.number);
        if (!landmark)
            return At(SourcesProblemKind::LandmarkUnreadable, file, line.number);
        table.lines.append(*landmark);
    }
    if (table.lines.isEmpty())
        return At(SourcesProblemKind::LandmarkMacroMissing, file, labelLine);
    return table;
}

std::optional<int> CopyCountAfter(const QByteArray &bytes, const QList<SourceLine> &lines, int label)
{
    for (qsizetype index = label; index < lines.size(); ++index) {
        const auto read = ReadAsmLine(bytes, lines[index]);
        if (!read)
            continue;
        if (!read->label.isEmpty() && !read->label.startsWith('.'))
            break;
        if (read->word == "ld" && read->arguments.size() == 2 && TextAt(bytes, read->arguments[0]) == "c")
            if (const auto count = ReadNumber(TextAt(bytes, read->arguments[1])))
                return *count;
    }
    return std::nullopt;
}

std::optional<int> ConstValueAt(const QByteArray &bytes, const QList<SourceLine> &lines, int line)
{
    std::optional<int> value;
    for (const SourceLine &each : lines) {
        if (each.number >= line)
            break;
        if (const auto read = ReadAsmLine(bytes, each))
            StepConstValue(bytes, *read, value);
    }
    return value;
}

std::variant<PaletteMapLines, SourcesProblem> ReadPaletteMapLines(const QByteArray &bytes, const QString &file)
{
    PaletteMapLines map;
    QList<QByteArray> constants;
    QList<int> values;
    std::optional<int> value;
    QHash<QByteArray, int> byName;
    for (const SourceLine &line : SplitLines(bytes)) {
        const auto read = ReadAsmLine(bytes, line);
        if (!read)
            continue;
        // A palette number fills half a byte of the map.
        if (value && *value >= 0 && *value <= 0xF && read->word == "const" && read->arguments.size() == 1) {
            constants.append(TextAt(bytes, read->arguments.front()).toByteArray());
            values.append(*value);
        }
        StepConstValue(bytes, *read, value);
        if (read->word == "townmappals") {
            if (byName.isEmpty()) {
                const QByteArray prefix = CommonPrefix(constants);
                for (qsizetype i = 0; i < constants.size(); ++i) {
                    const QByteArray name = constants[i].mid(prefix.size());
                    byName.insert(name, values[i]);
                    map.names.resize(std::max<size_t>(map.names.size(), values[i] + 1));
                    map.names[values[i]] = name;
                }
            }
            for (const ByteSpan &argument : read->arguments) {
                const QByteArray name = TextAt(bytes, argument).toByteArray();
                const auto found = byName.constFind(name);
                if (found == byName.constEnd())
                    return At(SourcesProblemKind::PaletteNameUnknown, file, line.number, {}, QString::fromUtf8(name));
                map.palettes.push_back(*found);
                map.lines.push_back(line.number);
            }
        }
    }
    return map;
}

std::variant<QList<ColourLine>, SourcesProblem> ReadColourLines(const QByteArray &bytes, const QString &file)
{
    QList<ColourLine> colours;
    for (const SourceLine &line : SplitLines(bytes)) {
        const auto read = ReadAsmLine(bytes, line);
        if (!read)
            return At(SourcesProblemKind::ColourUnreadable, file, line.number);
        if (IsDirective(read->word, "if") && Holds(TextAt(bytes, line.span), "MONOCHROME"))
            return At(SourcesProblemKind::ThreeRegionHack, file, line.number);
        if (read->word != "RGB")
            continue;
        if (read->arguments.isEmpty() || read->arguments.size() % 3 != 0)
            return At(SourcesProblemKind::ColourUnreadable, file, line.number);
        for (qsizetype first = 0; first < read->arguments.size(); first += 3) {
            ColourLine colour{line.number};
            for (int channel = 0; channel < 3; ++channel) {
                const auto number = ReadNumber(TextAt(bytes, read->arguments[first + channel]));
                if (!number)
                    return At(SourcesProblemKind::ColourUnreadable, file, line.number);
                if (*number < 0 || *number > MaxChannel)
                    return At(SourcesProblemKind::ColourOutOfRange, file, line.number, {*number});
                colour.channels[channel] = *number;
            }
            colours.append(colour);
        }
    }
    return colours;
}

}  // namespace zol
