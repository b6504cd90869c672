#include "rom/sources/charmap.h"

#include "rom/sources/asm_line.h"

namespace zol {

namespace {

// The most bytes one text stands for; rgbds allows a few.
constexpr qsizetype MaxCharmapBytes = 8;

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

QString UnescapedText(const QByteArray &text)
{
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
        if (!text || text->length == 0 || read->arguments.size() < 2 || read->arguments.size() > 1 + MaxCharmapBytes)
            return Unreadable(file, line.number);
        QByteArray value;
        for (qsizetype i = 1; i < read->arguments.size(); ++i) {
            const auto byte = ReadNumber(ArgumentText(bytes, read->arguments[i]));
            if (!byte || *byte < 0 || *byte > 0xFF)
                return Unreadable(file, line.number);
            value.append(char(*byte));
        }
        const QString key = UnescapedText(bytes.mid(text->start, text->length));
        if (key.isEmpty())
            return Unreadable(file, line.number);
        charmap.bytes_.insert(key, value);
        if (key.size() == 1)
            charmap.singles_.insert(key.front().unicode(), value);
        if (value.size() == 1 && !charmap.spellings_.contains(quint8(value[0])))
            charmap.spellings_.insert(quint8(value[0]), key);
        qsizetype &longest = charmap.longestFrom_[key.front().unicode()];
        longest = std::max(longest, key.size());
    }
    return charmap;
}

std::variant<QList<Charmap::Piece>, MissingCharacter> Charmap::pieces(const QString &text) const
{
    QList<Piece> pieces;
    pieces.reserve(text.size());
    int position = 1;
    for (qsizetype at = 0; at < text.size(); ++position) {
        qsizetype length = std::min(longestFrom_.value(text[at].unicode()), text.size() - at);
        for (; length > 1; --length) {
            const auto found = bytes_.constFind(text.mid(at, length));
            if (found != bytes_.constEnd()) {
                pieces.append({at, length, *found});
                break;
            }
        }
        if (length == 1) {
            const auto found = singles_.constFind(text[at].unicode());
            if (found != singles_.constEnd())
                pieces.append({at, length, *found});
            else
                length = 0;
        }
        if (length == 0)
            return MissingCharacter{text.mid(at, CodePointLength(text, at)), position};
        at += length;
    }
    return pieces;
}

std::variant<QByteArray, MissingCharacter> Charmap::encode(const QString &text) const
{
    auto read = pieces(text);
    if (auto *missing = std::get_if<MissingCharacter>(&read))
        return *missing;
    QByteArray encoded;
    for (const Piece &piece : std::get<QList<Piece>>(read))
        encoded += piece.bytes;
    return encoded;
}

QString Charmap::spelling(quint8 byte) const
{
    return spellings_.value(byte);
}

std::variant<QString, MissingCharacter> Charmap::editorText(const QString &sourceText) const
{
    auto read = pieces(sourceText);
    if (auto *missing = std::get_if<MissingCharacter>(&read))
        return *missing;
    QString shown;
    for (const Piece &piece : std::get<QList<Piece>>(read)) {
        const int byte = piece.bytes.size() == 1 ? quint8(piece.bytes.front()) : -1;
        if (byte == BreakableSpace)
            shown += BreakableSpaceMark;
        else if (byte == WordBreak)
            shown += WordBreakMark;
        else
            shown += QStringView(sourceText).sliced(piece.at, piece.length);
    }
    return shown;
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
