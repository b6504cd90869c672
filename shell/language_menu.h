#pragma once

#include "editor/translations.h"

#include <QObject>

class QAction;
class QMenu;

// "Affichage → Langue": the language the window speaks, chosen among those the program has,
// remembered for the next start and taken at once.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    explicit LanguageMenu(QMenu *view);

    void retranslate();

private:
    void choose(zol::UiLanguage language);

    QMenu *menu_;
    QAction *french_;
    QAction *english_;
};

// The language remembered from the last choice in the menu, if any.
std::optional<zol::UiLanguage> RememberedLanguage();
