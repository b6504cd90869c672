#include "rom/sources/asm_line.h"

#include <limits>
#include <string_view>

namespace zol {

namespace {

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '@' || c == '#';
}

// The value of a digit in the base, or -1.
int DigitValue(char c, int base)
{
    const int value = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'z' ? c - 'a' + 10
                      : c >= 'A' && c <= 'Z' ? c - 'A' + 10
                                             : -1;
    return value < base ? value : -1;
}

// Reads one line from its start, one piece at a time.
class LineCursor {
public:
    LineCursor(const QByteArray &bytes, const ByteSpan &span) : bytes_(bytes), at_(span.start), end_(span.end()) {}

    qsizetype at() const { return at_; }
    bool atEnd() const { return at_ >= end_ || bytes_[at_] == ';'; }
    char peek() const { return bytes_[at_]; }
    void skipBlanks()
    {
        while (at_ < end_ && IsSourceBlank(bytes_[at_]))
            ++at_;
    }
    qsizetype skipName()
    {
        const qsizetype start = at_;
        while (at_ < end_ && IsNameCharacter(bytes_[at_]))
            ++at_;
        return at_ - start;
    }
    void skipWord()
    {
        while (at_ < end_ && !IsSourceBlank(bytes_[at_]) && bytes_[at_] != ';')
            ++at_;
    }
    void moveTo(qsizetype at) { at_ = at; }
    // Takes the argument that starts here, up to a comma, a comment or the line's end outside
    // quotes; false when a quote is left open. Its trailing blanks are left out.
    bool takeArgument(ByteSpan &argument)
    {
        const qsizetype start = at_;
        bool quoted = false;
        for (; at_ < end_; ++at_) {
            const char c = bytes_[at_];
            if (quoted && c == '\\' && at_ + 1 < end_)
                ++at_;
            else if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == ',' || c == ';'))
                break;
        }
        if (quoted)
            return false;
        qsizetype last = at_;
        while (last > start && IsSourceBlank(bytes_[last - 1]))
            --last;
        argument = {start, last - start};
        return true;
    }

private:
    const QByteArray &bytes_;
    qsizetype at_;
    qsizetype end_;
};

}  // namespace

QList<SourceLine> SplitLines(const QByteArray &bytes)
{
    QList<SourceLine> lines;
    lines.reserve(bytes.count('\n') + 1);
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.append(SourceLine{int(lines.size()) + 1, {start, end - start}});
        start = next;
    }
    return lines;
}

std::optional<AsmLine> ReadAsmLine(const QByteArray &bytes, const SourceLine &line)
{
    AsmLine read;
    LineCursor cursor(bytes, line.span);
    cursor.skipBlanks();
    const qsizetype nameStart = cursor.at();
    const qsizetype nameLength = cursor.skipName();
    if (nameLength > 0 && !cursor.atEnd() && cursor.peek() == ':') {
        read.label = QByteArrayView(bytes).sliced(nameStart, nameLength);
        cursor.moveTo(cursor.at() + 1);
        if (!cursor.atEnd() && cursor.peek() == ':')
            cursor.moveTo(cursor.at() + 1);
        cursor.skipBlanks();
    }
    else {
        cursor.moveTo(nameStart);
    }
    if (cursor.atEnd())
        return read;
    const qsizetype wordStart = cursor.at();
    cursor.skipWord();
    read.wordSpan = {wordStart, cursor.at() - wordStart};
    read.word = QByteArrayView(bytes).sliced(wordStart, read.wordSpan.length);
    cursor.skipBlanks();
    while (!cursor.atEnd()) {
        ByteSpan argument;
        if (!cursor.takeArgument(argument))
            return std::nullopt;
        read.arguments.append(argument);
        if (cursor.atEnd())
            break;
        cursor.moveTo(cursor.at() + 1);  // the comma
        cursor.skipBlanks();
    }
    return read;
}

QByteArrayView TextAt(const QByteArray &bytes, const ByteSpan &span)
{
    return QByteArrayView(bytes).sliced(span.start, span.length);
}

std::optional<ByteSpan> StringContents(const QByteArray &bytes, const ByteSpan &argument)
{
    if (argument.length < 2 || bytes[argument.start] != '"' || bytes[argument.end() - 1] != '"')
        return std::nullopt;
    return ByteSpan{argument.start + 1, argument.length - 2};
}

std::optional<int> ReadNumber(QByteArrayView text)
{
    const int base = text.startsWith('$') ? 16 : text.startsWith('%') ? 2 : 10;
    QByteArrayView digits = base == 10 ? text : text.sliced(1);
    const bool negative = base == 10 && digits.startsWith('-');
    if (base == 10 && (negative || digits.startsWith('+')))
        digits = digits.sliced(1);
    if (digits.isEmpty() || digits.size() > 32)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > qint64(std::numeric_limits<int>::max()) + negative)
            return std::nullopt;
    }
    return int(negative ? -value : value);
}

QVarLengthArray<QByteArrayView, 8> LineWords(const QByteArray &bytes, const SourceLine &line)
{
    QVarLengthArray<QByteArrayView, 8> words;
    qsizetype at = line.span.start;
    const qsizetype end = line.span.end();
    while (at < end && bytes[at] != ';') {
        while (at < end && IsSourceBlank(bytes[at]))
            ++at;
        const qsizetype start = at;
        while (at < end && !IsSourceBlank(bytes[at]) && bytes[at] != ';')
            ++at;
        if (at > start)
            words.append(QByteArrayView(bytes).sliced(start, at - start));
    }
    return words;
}

bool Holds(QByteArrayView text, QByteArrayView piece)
{
    return std::string_view(text.data(), text.size()).find(std::string_view(piece.data(), piece.size())) !=
           std::string_view::npos;
}

bool IsDirective(QByteArrayView word, QByteArrayView directive)
{
    return word.compare(directive, Qt::CaseInsensitive) == 0;
}

}  // namespace zol
