#pragma once
// The languages the program speaks: French, its own, written in its sources, and each language
// it carries a translation of (translations/zoltownmap_LL.ts, compiled into its resources).

#include <QString>
#include <QStringList>
#include <optional>

namespace zol {

enum class UiLanguage { French, English };

// "fr" or "en", as --lang takes them and the settings keep them.
QString LanguageCode(UiLanguage language);
std::optional<UiLanguage> LanguageOfCode(const QString &code);

// The first of the desktop's languages (as QLocale::uiLanguages() lists them) the program
// speaks; French when it speaks none of them.
UiLanguage PreferredLanguage(const QStringList &uiLanguages);

// From now on the program's texts, and Qt's own in the platform's buttons and dialogs, are in
// that language. Widgets are told through QEvent::LanguageChange.
void UseLanguage(UiLanguage language);
UiLanguage CurrentLanguage();

// "--lang CODE" or "--lang=CODE" taken out of a program's arguments, before any parser reads
// them, so that the parser's help and refusals are already in that language.
struct LanguageArgument {
    bool given = false;
    QString code;
    // Nothing when the code names no language the program speaks.
    std::optional<UiLanguage> language;
};
LanguageArgument TakeLanguageArgument(QStringList &arguments);

// The language a command-line program speaks: the one asked for, else the desktop's
// (LANG, LC_MESSAGES and LANGUAGE, as QLocale reads them).
UiLanguage CommandLineLanguage(const LanguageArgument &argument);

}  // namespace zol
