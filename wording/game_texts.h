#pragma once
// The names of the games and of the languages of their images.

#include "rom/game_language.h"
#include "rom/layout.h"
#include "rom/map_format.h"

#include <QString>

namespace zol {

// "Or", "Argent" or "Cristal".
QString VersionName(Version version);
// "Version Or", "Version Argent" or "Version Cristal".
QString GameText(Version version);
// The language as an adjective of "Version": "anglaise", "allemande"...; an unlisted letter
// gives "autre langue".
QString LanguageText(Language language);
// The game and, unless it is French, the language of the image: "Version Or (anglaise)".
QString GameText(const MapFormat &format);
// The same with the version's name alone, for the status bar's panel.
QString ShortGameText(const MapFormat &format);

}  // namespace zol
