/*
 * Chooses the language of the program and switches its texts while it runs. TakeLanguageArgument()
 * takes the option out of the arguments, CommandLineLanguage() turns the result into a language,
 * falling back on the desktop's, and UseLanguage() puts a language into effect. The translators
 * and the current language are one shared state, which UseLanguage() alone changes.
 */
#include "editor/translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zol {

namespace {

const QString LangOption = QStringLiteral("--lang");

// The program's own translator and Qt's, for the platform's buttons and dialogs. Qt speaks
// English by itself; French needs its translation.
struct Translators {
    QTranslator program;
    QTranslator qt;
    UiLanguage language = UiLanguage::French;
};

Translators &Installed()
{
    // Made at the first call and never deleted, so no destructor runs on the translators while the
    // program exits.
    static Translators *translators = new Translators;
    return *translators;
}

bool LoadProgramTranslation(QTranslator &translator, UiLanguage language)
{
    return translator.load(QStringLiteral(":/i18n/zoltownmap_") + LanguageCode(language));
}

}  // namespace

QString LanguageCode(UiLanguage language)
{
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("fr");
}

std::optional<UiLanguage> LanguageOfCode(const QString &code)
{
    for (UiLanguage language : {UiLanguage::French, UiLanguage::English})
        if (code == LanguageCode(language))
            return language;
    return std::nullopt;
}

UiLanguage PreferredLanguage(const QStringList &uiLanguages)
{
    // The region is cut off before comparing: "fr_CA" counts as "fr".
    for (const QString &name : uiLanguages)
        if (auto language = LanguageOfCode(QLocale(name).name().section(QLatin1Char('_'), 0, 0)))
            return *language;
    return UiLanguage::French;
}

void UseLanguage(UiLanguage language)
{
    Translators &installed = Installed();
    // Both are removed before either is loaded again, so nothing of the former language stays
    // installed when a load fails.
    QCoreApplication::removeTranslator(&installed.program);
    QCoreApplication::removeTranslator(&installed.qt);
    installed.language = language;
    if (language == UiLanguage::French) {
        if (installed.qt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&installed.qt);
    } else if (LoadProgramTranslation(installed.program, language)) {
        QCoreApplication::installTranslator(&installed.program);
    }
    // Qt tells the widgets only once its event loop runs; the language may change before.
    if (QCoreApplication::instance()) {
        QEvent changed(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    }
}

UiLanguage CurrentLanguage()
{
    return Installed().language;
}

LanguageArgument TakeLanguageArgument(QStringList &arguments)
{
    LanguageArgument taken;
    // The search starts past the program's name and ends at the first match; a later option stays
    // in the list, as does a bare "--lang" with nothing after it.
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments[index];
        if (argument == LangOption && index + 1 < arguments.size()) {
            taken = {true, arguments[index + 1], {}};
            arguments.remove(index, 2);
        } else if (argument.startsWith(LangOption + QLatin1Char('='))) {
            taken = {true, argument.mid(LangOption.size() + 1), {}};
            arguments.remove(index);
        } else {
            continue;
        }
        // An unknown code leaves this empty while `given` is true, so a caller can tell it from no
        // option at all.
        taken.language = LanguageOfCode(taken.code);
        return taken;
    }
    return taken;
}

UiLanguage CommandLineLanguage(const LanguageArgument &argument)
{
    if (argument.language)
        return *argument.language;
    return PreferredLanguage(QLocale::system().uiLanguages());
}

}  // namespace zol
