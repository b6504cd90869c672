// Encodes each input as an area name, written with ¯ and · for its breaks: its first byte
// picks the character table, the rest is the name in UTF-8. A name that encodes must end with
// its one $50 and read back as the same text; one that does not must name a character it
// holds, at that position, that the table lacks. Anything else stops the program.

#include "fuzz/fuzz_input.h"
#include "rom/area_text.h"

#include <QString>

using namespace zol;

namespace {

constexpr Language Languages[] = {Language::French, Language::English, Language::German,
                                  Language::Italian, Language::Spanish, Language::Other};

constexpr FuzzRequire Require("name encoder");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const Language language = Languages[data[0] % std::size(Languages)];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const auto encoded = EncodeStoredName(text, language);
    if (const auto *missing = std::get_if<MissingCharacter>(&encoded)) {
        Require(missing->position >= 1 && missing->position <= text.size(), "the refusal's position is outside the name");
        Require(QStringView(text).mid(missing->position - 1).startsWith(missing->character),
                "the refusal names another character than the name holds there");
        Require(std::holds_alternative<MissingCharacter>(EncodeStoredName(missing->character, language)),
                "the refused character is in the table");
        return 0;
    }
    const QByteArray &bytes = std::get<QByteArray>(encoded);
    Require(bytes.indexOf(char(NameEnd)) == bytes.size() - 1, "the name does not end with its one $50");
    const auto span = std::span(reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size()));
    Require(StoredNameText(span, language) == text, "the name reads back as another text");
    DecodeAreaName(span, language);
    return 0;
}
