#pragma once

#include <QList>
#include <QPointer>

class QAction;
class QMenu;

// Menu items and menus with a fixed text of the program's, marked with QT_TRANSLATE_NOOP: each
// is given its text again, in the language in use, by retranslate().
class ItemTexts {
public:
    // Sets the item's text now, and again at each retranslate().
    void add(QAction *item, const char *context, const char *text);
    void add(QMenu *menu, const char *context, const char *text);
    void retranslate() const;

private:
    struct Text {
        QPointer<QAction> item;
        QPointer<QMenu> menu;
        const char *context;
        const char *text;
    };
    static void show(const Text &text);
    QList<Text> texts_;
};
