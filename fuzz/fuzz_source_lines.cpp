// Reads each input as a disassembly's source file: every line's pieces, the Landmarks table
// from its label on, the "townmappals" lines and the constants' counts. Each piece must lie
// within its line, and a landmark's number, once replaced, must read back as written.
// Anything else stops the program.

#include "fuzz/fuzz_input.h"
#include "rom/sources/asm_line.h"
#include "rom/sources/source_edits.h"
#include "rom/sources/source_readers.h"

using namespace zol;

namespace {

constexpr FuzzRequire Require("source lines");

bool Within(const ByteSpan &piece, const SourceLine &line)
{
    return piece.start >= line.span.start && piece.length >= 0 && piece.end() <= line.span.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<SourceLine> lines = SplitLines(bytes);
    int tableLine = 1;
    for (const SourceLine &line : lines) {
        Require(line.span.start >= 0 && line.span.end() <= bytes.size(), "a line past the file");
        const auto read = ReadAsmLine(bytes, line);
        if (!read)
            continue;
        Require(read->word.isEmpty() || Within(read->wordSpan, line), "a word past its line");
        for (const ByteSpan &argument : read->arguments)
            Require(Within(argument, line), "an argument past its line");
        if (read->label == "Landmarks")
            tableLine = line.number;
    }
    const auto table = ReadLandmarkTable(bytes, lines, QStringLiteral("fuzz.asm"), tableLine);
    if (const auto *landmarks = std::get_if<LandmarkTable>(&table)) {
        for (const LandmarkLine &landmark : landmarks->lines) {
            const SourceLine &line = lines.at(landmark.line - 1);
            const QByteArray moved = WithArgument(bytes.mid(line.span.start, line.span.length), 0, "-123", ArgumentAlign::Right);
            const auto reread = ReadAsmLine(moved, SourceLine{1, {0, moved.size()}});
            Require(reread && TextAt(moved, reread->arguments.value(0)) == "-123", "a moved landmark reads otherwise");
        }
    }
    (void)ReadPaletteMapLines(bytes, QStringLiteral("fuzz.asm"));
    (void)ConstValueAt(bytes, lines, int(lines.size()) + 1);
    (void)CopyCountAfter(bytes, lines, 0);
    return 0;
}
