/*
 * Offers the two languages as exclusive menu items, saves the choice in the settings and switches
 * the language when it differs from the current one.
 */
#include "shell/language_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

using namespace zol;

namespace {
const QString LanguageKey = QStringLiteral("view/language");
}  // namespace

LanguageMenu::LanguageMenu(QMenu *view) : QObject(view)
{
    view->addSeparator();
    menu_ = view->addMenu(QString());
    menu_->setObjectName(QStringLiteral("Language1"));
    auto *group = new QActionGroup(menu_);
    // This connects to triggered(), which setChecked() does not emit, so the check mark set by
    // retranslate() never calls choose().
    french_ = menu_->addAction(QString(), this, [this] { choose(UiLanguage::French); });
    french_->setObjectName(QStringLiteral("French1"));
    english_ = menu_->addAction(QString(), this, [this] { choose(UiLanguage::English); });
    english_->setObjectName(QStringLiteral("English1"));
    for (QAction *item : {french_, english_}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    retranslate();
}

// Each language is named in itself, so that it can be found whatever the window speaks.
void LanguageMenu::retranslate()
{
    menu_->setTitle(tr("&Langue"));
    french_->setText(QStringLiteral("&Français"));
    english_->setText(QStringLiteral("&English"));
    (CurrentLanguage() == UiLanguage::English ? english_ : french_)->setChecked(true);
}

void LanguageMenu::choose(UiLanguage language)
{
    // Saved even when the language is already in use, so picking the checked item still records it
    // for RememberedLanguage().
    QSettings().setValue(LanguageKey, LanguageCode(language));
    if (language != CurrentLanguage())
        UseLanguage(language);
}

std::optional<UiLanguage> RememberedLanguage()
{
    return LanguageOfCode(QSettings().value(LanguageKey).toString());
}
