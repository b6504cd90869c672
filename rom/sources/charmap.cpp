#include "rom/sources/charmap.h"

#include "rom/sources/asm_line.h"

#include <cstring>

namespace zol {

namespace {

SourcesProblem Unreadable(const QString &file, int line)
{
    return {SourcesProblemKind::CharmapUnreadable, file, line};
}

// The length in characters of the code point at `at`, a surrogate pair counting as one.
qsizetype CodePointLength(const QString &text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

QString UnescapedText(QByteArrayView text)
{
    if (!text.contains('\\'))
        return QString::fromUtf8(text);
    QByteArray read;
    read.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        read.append(text[i]);
    }
    return QString::fromUtf8(read);
}

std::variant<Charmap, SourcesProblem> Charmap::Read(const QByteArray &bytes, const QString &file)
{
    Charmap charmap;
    for (const SourceLine &line : SplitLines(bytes)) {
        const auto read = ReadAsmLine(bytes, line);
        if (!read)
            continue;
        if (IsDirective(read->word, "newcharmap"))
            break;
        if (!IsDirective(read->word, "charmap"))
            continue;
        const auto text = read->arguments.isEmpty() ? std::nullopt : StringContents(bytes, read->arguments.front());
        if (!text || text->length == 0 || read->arguments.size() < 2 || read->arguments.size() > 1 + MaxBytes)
            return Unreadable(file, line.number);
        Value value;
        for (qsizetype i = 1; i < read->arguments.size(); ++i) {
            const auto byte = ReadNumber(TextAt(bytes, read->arguments[i]));
            if (!byte || *byte < 0 || *byte > 0xFF)
                return Unreadable(file, line.number);
            value.bytes[value.size++] = char(*byte);
        }
        const QString key = UnescapedText(TextAt(bytes, *text));
        if (key.isEmpty())
            return Unreadable(file, line.number);
        Start &start = charmap.startFor(key.front().unicode());
        if (key.size() == 1)
            start.single = value;
        else
            charmap.longer_.insert(key, value);
        start.longest = std::max(start.longest, key.size());
        if (QString &spelling = charmap.spellings_[quint8(value.bytes[0])]; value.size == 1 && spelling.isEmpty())
            spelling = key;
    }
    return charmap;
}

const Charmap::Start *Charmap::startOf(char16_t c) const
{
    if (c < asciiStarts_.size())
        return &asciiStarts_[c];
    const auto found = otherStarts_.constFind(c);
    return found == otherStarts_.constEnd() ? nullptr : &*found;
}

Charmap::Start &Charmap::startFor(char16_t c)
{
    return c < asciiStarts_.size() ? asciiStarts_[c] : otherStarts_[c];
}

// The longest text of more than one character the table has at `at`, no longer than
// `length`, which becomes its length.
const Charmap::Value *Charmap::longerAt(const QString &text, qsizetype at, qsizetype &length) const
{
    for (; length > 1; --length)
        if (const auto found = longer_.constFind(text.mid(at, length)); found != longer_.constEnd())
            return &*found;
    return nullptr;
}

std::variant<Charmap::Reading, MissingCharacter> Charmap::read(const QString &sourceText) const
{
    Reading reading;
    reading.bytes.resize(sourceText.size() * MaxBytes);
    qsizetype written = 0;
    // The shown text is the source's own until a break is met, and copied from there on.
    qsizetype shownUpTo = 0;
    int position = 1;
    for (qsizetype at = 0; at < sourceText.size(); ++position) {
        const Start *start = startOf(sourceText[at].unicode());
        qsizetype length = start ? std::min(start->longest, sourceText.size() - at) : 0;
        const Value *value = longerAt(sourceText, at, length);
        if (!value && start && start->single) {
            value = &*start->single;
            length = 1;
        }
        if (!value)
            return MissingCharacter{sourceText.mid(at, CodePointLength(sourceText, at)), position};
        std::memcpy(reading.bytes.data() + written, value->bytes.data(), value->size);
        written += value->size;
        const int byte = value->size == 1 ? quint8(value->bytes[0]) : -1;
        if (byte == BreakableSpace || byte == WordBreak) {
            reading.shown += QStringView(sourceText).sliced(shownUpTo, at - shownUpTo);
            reading.shown += byte == BreakableSpace ? BreakableSpaceMark : WordBreakMark;
            shownUpTo = at + length;
        }
        at += length;
    }
    reading.bytes.truncate(written);
    if (shownUpTo == 0)
        reading.shown = sourceText;
    else
        reading.shown += QStringView(sourceText).sliced(shownUpTo);
    return reading;
}

std::variant<QByteArray, MissingCharacter> Charmap::encode(const QString &text) const
{
    auto reading = read(text);
    if (auto *missing = std::get_if<MissingCharacter>(&reading))
        return *missing;
    return std::get<Reading>(std::move(reading)).bytes;
}

std::variant<QString, MissingCharacter> Charmap::editorText(const QString &sourceText) const
{
    auto reading = read(sourceText);
    if (auto *missing = std::get_if<MissingCharacter>(&reading))
        return *missing;
    return std::get<Reading>(std::move(reading)).shown;
}

QString Charmap::spelling(quint8 byte) const
{
    return spellings_[byte];
}

QString Charmap::sourceText(const QString &editorText) const
{
    QString text;
    for (const QChar c : editorText) {
        const QString breakSpelling = c == BreakableSpaceMark ? spelling(BreakableSpace)
                                      : c == WordBreakMark    ? spelling(WordBreak)
                                                              : QString();
        text += breakSpelling.isEmpty() ? QString(c) : breakSpelling;
    }
    return text;
}

}  // namespace zol
