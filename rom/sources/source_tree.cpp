#include "rom/sources/source_tree.h"

#include "rom/file_io.h"

#include <QDir>
#include <algorithm>

namespace zol {

namespace {

SourcesProblem Unreadable(const QString &file, const FileError &error)
{
    return {SourcesProblemKind::FileFailed, file, 0, {}, {}, error};
}

// Whether the line may hold the label: it names it first, then ":".
bool MayDefine(const QByteArray &bytes, const SourceLine &line, const QByteArray &name)
{
    qsizetype at = line.span.start;
    while (at < line.span.end() && IsSourceBlank(bytes[at]))
        ++at;
    return line.span.end() - at > name.size() && QByteArrayView(bytes).sliced(at, name.size()) == name &&
           bytes[at + name.size()] == ':';
}

// The assembly files at the root, by name.
QStringList RootAssemblyFiles(const QString &root)
{
    QStringList files = FilesIn(root);
    files.removeIf([](const QString &file) { return !file.endsWith(QLatin1String(".asm"), Qt::CaseInsensitive); });
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::optional<QString> IncludedFile(const QByteArray &bytes, const AsmLine &line)
{
    if (line.arguments.isEmpty())
        return std::nullopt;
    const auto name = StringContents(bytes, line.arguments.front());
    if (!name || name->length == 0)
        return std::nullopt;
    return QDir::cleanPath(QString::fromUtf8(bytes.mid(name->start, name->length)));
}

SourceTree::SourceTree(QString root) : root_(std::move(root)) {}

QString SourceTree::pathOf(const QString &file) const
{
    if (QDir::isAbsolutePath(file))
        return file;
    return root_.endsWith(u'/') ? root_ + file : root_ + u'/' + file;
}

std::variant<IdentifiedBytes, SourcesProblem> SourceTree::read(const QString &file, qint64 maxSize)
{
    if (const auto held = bytes_.constFind(file); held != bytes_.constEnd())
        return IdentifiedBytes{*held, identities_.value(file)};
    auto read = ReadIdentifiedFile(pathOf(file), maxSize);
    if (const auto *error = std::get_if<FileError>(&read))
        return Unreadable(file, *error);
    return std::get<IdentifiedBytes>(std::move(read));
}

std::optional<SourcesProblem> SourceTree::walk()
{
    const QStringList roots = RootAssemblyFiles(root_);
    // Depth first, each file's includes read where they stand in it.
    QStringList pending(roots.rbegin(), roots.rend());
    while (!pending.isEmpty()) {
        const QString file = pending.takeLast();
        if (bytes_.contains(file))
            continue;
        auto read = ReadIdentifiedFile(pathOf(file), MaxSourceFileSize);
        if (const auto *error = std::get_if<FileError>(&read)) {
            if (error->problem == FileProblem::Missing)
                continue;
            return Unreadable(file, *error);
        }
        auto &[readBytes, identity] = std::get<IdentifiedBytes>(read);
        identities_.insert(file, identity);
        const QByteArray &bytes = *bytes_.insert(file, std::move(readBytes));
        const QList<SourceLine> &lines = *lines_.insert(file, SplitLines(bytes));
        files_.append(file);
        QStringList included;
        for (const SourceLine &line : lines) {
            const QByteArrayView text = TextAt(bytes, line.span);
            if (!Holds(text, "INCLUDE") && !Holds(text, "include"))
                continue;
            const auto asmLine = ReadAsmLine(bytes, line);
            if (asmLine && IsDirective(asmLine->word, "INCLUDE"))
                if (const auto name = IncludedFile(bytes, *asmLine))
                    included.append(*name);
        }
        std::reverse(included.begin(), included.end());
        pending.append(included);
    }
    return std::nullopt;
}

std::variant<SourcePlace, SourcesProblem> SourceTree::label(const QByteArray &name) const
{
    std::optional<SourcePlace> found;
    const QByteArray defined = name + ':';
    for (const QString &file : files_) {
        const QByteArray &bytes = bytes_[file];
        if (!Holds(bytes, defined))
            continue;
        for (const SourceLine &line : lines_[file]) {
            if (!MayDefine(bytes, line, name))
                continue;
            if (found)
                return SourcesProblem{SourcesProblemKind::LabelTwice, file, line.number, {}, QString::fromUtf8(name)};
            found = SourcePlace{file, line.number};
        }
    }
    if (!found)
        return SourcesProblem{SourcesProblemKind::LabelMissing, {}, 0, {}, QString::fromUtf8(name)};
    return *found;
}

std::variant<SourcePlace, SourcesProblem> SourceTree::localLabel(const SourcePlace &scope, const QByteArray &name) const
{
    const QByteArray &bytes = bytes_[scope.file];
    const QList<SourceLine> &lines = lines_[scope.file];
    for (qsizetype index = scope.line; index < lines.size(); ++index) {
        const auto line = ReadAsmLine(bytes, lines[index]);
        if (!line || line->label.isEmpty())
            continue;
        if (line->label == name)
            return SourcePlace{scope.file, lines[index].number};
        if (!line->label.startsWith('.'))
            break;
    }
    return SourcesProblem{SourcesProblemKind::LabelMissing, scope.file, scope.line, {}, QString::fromUtf8(name)};
}

std::variant<SourceTree::Reference, SourcesProblem> SourceTree::referenceAfter(const SourcePlace &label,
                                                                               const char *directive) const
{
    const QByteArray &bytes = bytes_[label.file];
    const QList<SourceLine> &lines = lines_[label.file];
    for (qsizetype index = label.line - 1; index < lines.size(); ++index) {
        const auto line = ReadAsmLine(bytes, lines[index]);
        if (line && line->word.isEmpty())
            continue;
        if (line && IsDirective(line->word, directive))
            if (const auto file = IncludedFile(bytes, *line))
                return Reference{*file, {label.file, lines[index].number}};
        break;
    }
    return SourcesProblem{SourcesProblemKind::ReferenceMissing, label.file, label.line, {}, QString::fromLatin1(directive)};
}

std::optional<QString> SourceTree::firstFileWith(const char *directive) const
{
    for (const QString &file : files_) {
        const QByteArray &bytes = bytes_[file];
        if (!Holds(bytes, directive))
            continue;
        for (const SourceLine &line : lines_[file]) {
            const auto read = ReadAsmLine(bytes, line);
            if (read && IsDirective(read->word, directive))
                return file;
        }
    }
    return std::nullopt;
}

std::variant<SourcePlace, SourcesProblem> SourceTree::constant(const QByteArray &name) const
{
    for (const QString &file : files_) {
        const QByteArray &bytes = bytes_[file];
        if (!Holds(bytes, name))
            continue;
        for (const SourceLine &line : lines_[file]) {
            if (!Holds(TextAt(bytes, line.span), name))
                continue;
            const auto words = LineWords(bytes, line);
            const qsizetype first = !words.isEmpty() && IsDirective(words.front(), "DEF") ? 1 : 0;
            if (words.size() >= first + 2 && words[first] == name && IsDirective(words[first + 1], "EQU"))
                return SourcePlace{file, line.number};
        }
    }
    return SourcesProblem{SourcesProblemKind::ConstantMissing, {}, 0, {}, QString::fromUtf8(name)};
}

}  // namespace zol
