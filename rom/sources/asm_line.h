#pragma once
// A disassembly's source lines as rgbds reads them: an optional label, then one instruction
// word and its comma-separated arguments, then a comment; each piece with where it stands in
// the file, so an edit can replace one piece and keep every other byte.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QVarLengthArray>
#include <optional>

namespace zol {

// Where a piece of a file stands: its first byte and its length.
struct ByteSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
    bool operator==(const ByteSpan &) const = default;
};

// One line of a file, its end of line left out.
struct SourceLine {
    int number = 0;  // from 1
    ByteSpan span;
};

// The file's lines; a last line without an end of line counts, a "\r" before "\n" is left out.
QList<SourceLine> SplitLines(const QByteArray &bytes);

// What a line holds, blanks and its comment left out; its texts are views into the file's
// bytes, read line by line without a copy.
struct AsmLine {
    // "Name:" or "Name::", "." for a local one; empty when the line has none.
    QByteArrayView label;
    // The instruction, macro or directive: "INCLUDE", "landmark", "db"; empty when none.
    QByteArrayView word;
    ByteSpan wordSpan;
    // Each argument, its surrounding blanks left out; a quoted string keeps its quotes.
    QVarLengthArray<ByteSpan, 8> arguments;
};

// The line's pieces; nothing when a quote is left open.
std::optional<AsmLine> ReadAsmLine(const QByteArray &bytes, const SourceLine &line);
// What a piece of the file holds: an argument, a line, a string's text.
QByteArrayView TextAt(const QByteArray &bytes, const ByteSpan &span);
// The text between the quotes of a string argument; nothing when it is no string.
std::optional<ByteSpan> StringContents(const QByteArray &bytes, const ByteSpan &argument);
// A number as rgbds writes it: decimal with an optional sign, "$" hexadecimal, "%" binary.
std::optional<int> ReadNumber(QByteArrayView text);
// A blank between a line's pieces.
inline bool IsSourceBlank(char c)
{
    return c == ' ' || c == '\t';
}
// The words of a line up to its comment, blanks apart: "DEF", "KANTO_LANDMARK", "EQU", "const_value".
QVarLengthArray<QByteArrayView, 8> LineWords(const QByteArray &bytes, const SourceLine &line);
// Whether the text holds the piece: a search that costs nothing to set up, as a file is
// searched line by line.
bool Holds(QByteArrayView text, QByteArrayView piece);
// Whether a word names the directive, whatever its case, as rgbds reads directives.
bool IsDirective(QByteArrayView word, QByteArrayView directive);

}  // namespace zol
