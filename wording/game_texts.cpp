#include "wording/game_texts.h"

#include <QCoreApplication>

namespace {
// The context of the games' and languages' names.
class GameTexts {
    Q_DECLARE_TR_FUNCTIONS(GameTexts)
};
}  // namespace

namespace zol {

QString VersionName(Version version)
{
    switch (version) {
    case Version::Or: return GameTexts::tr("Or");
    case Version::Argent: return GameTexts::tr("Argent");
    // Cristal takes the return below, as does a value outside the enumeration, so a name is always
    // given.
    case Version::Cristal: break;
    }
    return GameTexts::tr("Cristal");
}

QString GameText(Version version)
{
    switch (version) {
    case Version::Or: return GameTexts::tr("Version Or");
    case Version::Argent: return GameTexts::tr("Version Argent");
    case Version::Cristal: break;
    }
    return GameTexts::tr("Version Cristal");
}

QString LanguageText(Language language)
{
    switch (language) {
    case Language::French: return GameTexts::tr("française");
    case Language::English: return GameTexts::tr("anglaise");
    case Language::German: return GameTexts::tr("allemande");
    case Language::Italian: return GameTexts::tr("italienne");
    case Language::Spanish: return GameTexts::tr("espagnole");
    case Language::Other: break;
    }
    return GameTexts::tr("autre langue");
}

QString GameText(const MapFormat &format)
{
    if (format.language == Language::French)
        return GameText(format.version);
    return QStringLiteral("%1 (%2)").arg(GameText(format.version), LanguageText(format.language));
}

QString ShortGameText(const MapFormat &format)
{
    if (format.language == Language::French)
        return GameText(format.version);
    return QStringLiteral("%1 (%2)").arg(VersionName(format.version), LanguageText(format.language));
}

}  // namespace zol
