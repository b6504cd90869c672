#include "rom/game_language.h"

#include <QCoreApplication>

namespace zol {

namespace {

struct LanguageEntry {
    char byte;
    Language language;
    const char *text;
};

constexpr LanguageEntry Languages[] = {
    {'F', Language::French, QT_TRANSLATE_NOOP("GameLanguage", "française")},
    {'E', Language::English, QT_TRANSLATE_NOOP("GameLanguage", "anglaise")},
    {'D', Language::German, QT_TRANSLATE_NOOP("GameLanguage", "allemande")},
    {'I', Language::Italian, QT_TRANSLATE_NOOP("GameLanguage", "italienne")},
    {'S', Language::Spanish, QT_TRANSLATE_NOOP("GameLanguage", "espagnole")},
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
            return QCoreApplication::translate("GameLanguage", entry.text);
    return QCoreApplication::translate("GameLanguage", "autre langue");
}

}  // namespace zol
