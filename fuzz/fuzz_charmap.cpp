// Reads each input as a disassembly's charmap, then spells its last line through it: a text
// the table spells must be shown, as itself when it has no breaks; one it cannot must name a
// character of the text. Anything else stops the program.

#include "fuzz/fuzz_input.h"
#include "rom/sources/charmap.h"

using namespace zol;

namespace {

constexpr FuzzRequire Require("charmap");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = Charmap::Read(bytes, QStringLiteral("charmap.asm"));
    const auto *charmap = std::get_if<Charmap>(&read);
    if (!charmap)
        return 0;
    const QString text = QString::fromUtf8(bytes.mid(bytes.lastIndexOf('\n') + 1));
    const auto encoded = charmap->encode(text);
    const auto shown = charmap->editorText(text);
    Require(encoded.index() == shown.index(), "a text spelt but not shown, or shown but not spelt");
    if (const auto *missing = std::get_if<MissingCharacter>(&encoded)) {
        Require(missing->position >= 1 && !missing->character.isEmpty() && text.contains(missing->character),
                "a missing character the text lacks");
        return 0;
    }
    // Without breaks, the editor shows the text as the tree spells it.
    const QByteArray &spelt = std::get<QByteArray>(encoded);
    if (!spelt.contains(char(BreakableSpace)) && !spelt.contains(char(WordBreak)))
        Require(std::get<QString>(shown) == text, "a text without breaks shown otherwise");
    return 0;
}
