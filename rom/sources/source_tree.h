#pragma once
// A disassembly's files as its sources reach them: the assembly files at its root, then every
// file they INCLUDE, in the order rgbds reads them. Labels and constants are found in these
// files only, and the files the town map's data lie in through the lines that name them.

#include "rom/sources/asm_line.h"
#include "rom/sources/sources_problem.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <variant>

namespace zol {

// A line of a file, the file named as the tree names it from its root.
struct SourcePlace {
    QString file;
    int line = 0;
    bool operator==(const SourcePlace &) const = default;
};

// The largest source file read; the biggest files of the trees are a few hundred kilobytes.
inline constexpr qint64 MaxSourceFileSize = 16 * 1024 * 1024;

class SourceTree {
public:
    explicit SourceTree(QString root);

    const QString &root() const { return root_; }
    QString pathOf(const QString &file) const;

    // Reads the root's assembly files and every file they include; an include that names no
    // file is passed over, as a tree not built yet may lack a generated one.
    std::optional<SourcesProblem> walk();
    // A reached file's bytes, as read by the walk.
    const QByteArray &bytes(const QString &file) const { return bytes_.find(file).value(); }
    const QList<SourceLine> &lines(const QString &file) const { return lines_.find(file).value(); }
    // A file the sources name, with the identity of the file read: a reached file as the walk
    // read it, another read now.
    std::variant<IdentifiedBytes, SourcesProblem> read(const QString &file, qint64 maxSize = MaxSourceFileSize);

    // The one line of the reached files that defines the global label; a label defined twice
    // is refused rather than guessed between.
    std::variant<SourcePlace, SourcesProblem> label(const QByteArray &name) const;
    // The local label (".PalMap") within the global label's code, before the next global label.
    std::variant<SourcePlace, SourcesProblem> localLabel(const SourcePlace &scope, const QByteArray &name) const;
    // The file the first INCLUDE or INCBIN after a label names, and where that line stands;
    // only blank lines, comments and other labels may come between.
    struct Reference {
        QString file;
        SourcePlace line;
    };
    std::variant<Reference, SourcesProblem> referenceAfter(const SourcePlace &label, const char *directive) const;
    // The first reached file holding a line of the directive ("charmap").
    std::optional<QString> firstFileWith(const char *directive) const;
    // The line that sets the constant: "NAME EQU ..." or "DEF NAME EQU ...".
    std::variant<SourcePlace, SourcesProblem> constant(const QByteArray &name) const;

private:
    QString root_;
    QStringList files_;
    QHash<QString, QByteArray> bytes_;
    QHash<QString, FileIdentity> identities_;
    QHash<QString, QList<SourceLine>> lines_;
};

// The file an INCLUDE or INCBIN line names, as the line writes it; nothing when it names none.
std::optional<QString> IncludedFile(const QByteArray &bytes, const AsmLine &line);

}  // namespace zol
