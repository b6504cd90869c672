#pragma once
// A disassembly's character table: the "charmap" lines of its default map, before any
// "newcharmap", that give each text the bytes rgbds writes for it.

#include "rom/area_text.h"
#include "rom/sources/sources_problem.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <variant>

namespace zol {

class Charmap {
public:
    // The table a file's lines define; `file` names it in a refusal.
    static std::variant<Charmap, SourcesProblem> Read(const QByteArray &bytes, const QString &file);

    // The bytes of a text as the tree spells it, each piece the longest text the table has,
    // as rgbds reads a string; or the first character the table lacks.
    std::variant<QByteArray, MissingCharacter> encode(const QString &text) const;
    // How the tree spells a byte ("<BSP>" or "¯" for $1F), as its first line for it does;
    // empty when no line gives it alone.
    QString spelling(quint8 byte) const;

    // The text the editor shows of a string as the tree spells it: its breakable spaces and
    // word breaks as ¯ and ·, whatever the tree writes for them; or its first unknown character.
    std::variant<QString, MissingCharacter> editorText(const QString &sourceText) const;
    // The inverse: ¯ and · as the tree spells $1F and $25.
    QString sourceText(const QString &editorText) const;

private:
    // A piece of a text and the bytes the table gives it.
    struct Piece {
        // Where the piece lies in the text.
        qsizetype at = 0;
        qsizetype length = 0;
        QByteArray bytes;
    };
    std::variant<QList<Piece>, MissingCharacter> pieces(const QString &text) const;

    QHash<QString, QByteArray> bytes_;
    // The texts of one character, looked up without making a string of it.
    QHash<char16_t, QByteArray> singles_;
    QHash<quint8, QString> spellings_;
    // The longest text the table has that starts with each character: most have one of their
    // own alone, and a string is looked up piece by piece.
    QHash<char16_t, qsizetype> longestFrom_;
};

// A string's text with rgbds's escapes ("\"", "\\") read.
QString UnescapedText(const QByteArray &text);

}  // namespace zol
