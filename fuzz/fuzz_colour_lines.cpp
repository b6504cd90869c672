// Reads each input as a disassembly's .pal file. Every colour read must have its three
// channels within 0 to 31 and a line of the file; a channel rewritten must read back as
// written. Anything else stops the program.

#include "fuzz/fuzz_input.h"
#include "rom/sources/asm_line.h"
#include "rom/sources/source_edits.h"
#include "rom/sources/source_readers.h"

using namespace zol;

namespace {

constexpr FuzzRequire Require("colour lines");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = ReadColourLines(bytes, QStringLiteral("pokegear.pal"));
    const auto *colours = std::get_if<QList<ColourLine>>(&read);
    if (!colours)
        return 0;
    const QList<SourceLine> lines = SplitLines(bytes);
    for (const ColourLine &colour : *colours) {
        Require(colour.line >= 1 && colour.line <= lines.size(), "a colour on no line");
        for (const int channel : colour.channels)
            Require(channel >= 0 && channel <= 31, "a channel past 31");
    }
    if (colours->isEmpty())
        return 0;
    const SourceLine &line = lines.at(colours->front().line - 1);
    const QByteArray text = bytes.mid(line.span.start, line.span.length);
    const QByteArray changed = WithArgument(text, 2, NumberLike(7, "00", true), ArgumentAlign::Right);
    const auto reread = ReadColourLines(changed, QStringLiteral("pokegear.pal"));
    Require(std::holds_alternative<QList<ColourLine>>(reread) && std::get<QList<ColourLine>>(reread).value(0).channels[2] == 7,
            "a channel rewritten reads otherwise");
    return 0;
}
