#pragma once
// A disassembly's character table: the "charmap" lines of its default map, before any
// "newcharmap", that give each text the bytes rgbds writes for it.

#include "rom/area_text.h"
#include "rom/sources/sources_problem.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <variant>

namespace zol {

class Charmap {
public:
    // The table a file's lines define; `file` names it in a refusal.
    static std::variant<Charmap, SourcesProblem> Read(const QByteArray &bytes, const QString &file);

    // A string as the tree spells it, read through the table: the bytes rgbds writes for it,
    // each piece the longest text the table has, and the text the editor shows of it, its
    // breakable spaces and word breaks as ¯ and ·, whatever the tree writes for them.
    struct Reading {
        QByteArray bytes;
        QString shown;
    };
    // The string read, or the first character the table lacks.
    std::variant<Reading, MissingCharacter> read(const QString &sourceText) const;
    std::variant<QByteArray, MissingCharacter> encode(const QString &text) const;
    std::variant<QString, MissingCharacter> editorText(const QString &sourceText) const;
    // How the tree spells a byte ("<BSP>" or "¯" for $1F), as its first line for it does;
    // empty when no line gives it alone.
    QString spelling(quint8 byte) const;
    // The inverse of the shown text: ¯ and · as the tree spells $1F and $25.
    QString sourceText(const QString &editorText) const;

private:
    // The bytes the table gives a text; rgbds allows a few.
    static constexpr qsizetype MaxBytes = 8;
    struct Value {
        qsizetype size = 0;
        std::array<char, MaxBytes> bytes{};
    };
    // What the table has for texts that start with a character: the character's own value,
    // and the length of the longest text from it, as a string is looked up piece by piece.
    struct Start {
        std::optional<Value> single;
        qsizetype longest = 0;
    };
    const Start *startOf(char16_t c) const;
    Start &startFor(char16_t c);
    const Value *longerAt(const QString &text, qsizetype at, qsizetype &length) const;

    // Texts of more than one character.
    QHash<QString, Value> longer_;
    // Most strings are ASCII: their characters are looked up without hashing.
    std::array<Start, 128> asciiStarts_;
    QHash<char16_t, Start> otherStarts_;
    std::array<QString, 256> spellings_;
};

// A string's text with rgbds's escapes ("\"", "\\") read.
QString UnescapedText(QByteArrayView text);

}  // namespace zol
