#pragma once

#include "editor/translations.h"

#include <optional>

// Gives the running application the editor's name, icon and style, and its language.
void SetUpEditorApplication(std::optional<zol::UiLanguage> asked = std::nullopt);

// The language the window starts in: the one asked for with --lang, else the last one chosen
// in the menu, else the desktop's.
zol::UiLanguage StartLanguage(std::optional<zol::UiLanguage> asked);
