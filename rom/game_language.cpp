/*
 * Converts between a game code's last letter and a Language by searching one table in both
 * directions.
 */
#include "rom/game_language.h"

namespace zol {

namespace {

struct LanguageEntry {
    char byte;
    Language language;
};

constexpr LanguageEntry Languages[] = {
    {'F', Language::French},
    {'E', Language::English},
    {'D', Language::German},
    {'I', Language::Italian},
    {'S', Language::Spanish},
};

}  // namespace

Language LanguageFromByte(quint8 byte)
{
    for (const LanguageEntry &entry : Languages)
        if (quint8(entry.byte) == byte)
            return entry.language;
    return Language::Other;
}

char LanguageByte(Language language)
{
    for (const LanguageEntry &entry : Languages)
        if (entry.language == language)
            return entry.byte;
    // Other has no row, so the trip back loses the letter: 'J' becomes Other, then 'X'.
    return 'X';
}

}  // namespace zol
