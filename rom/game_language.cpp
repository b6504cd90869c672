#include "rom/game_language.h"

namespace zol {

namespace {

struct LanguageEntry {
    char byte;
    Language language;
    const char *text;
};

constexpr LanguageEntry Languages[] = {
    {'F', Language::French, "française"},   {'E', Language::English, "anglaise"},
    {'D', Language::German, "allemande"},   {'I', Language::Italian, "italienne"},
    {'S', Language::Spanish, "espagnole"},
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
    return 'X';
}

QString LanguageText(Language language)
{
    for (const LanguageEntry &entry : Languages)
        if (entry.language == language)
            return QString::fromUtf8(entry.text);
    return QStringLiteral("autre langue");
}

}  // namespace zol
