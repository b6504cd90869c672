/*
 * Records which text belongs to which item or menu, and looks up its translation at once and at
 * each retranslation.
 */
#include "shell/item_texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void ItemTexts::add(QAction *item, const char *context, const char *text)
{
    texts_.append({item, nullptr, context, text});
    show(texts_.constLast());
}

void ItemTexts::add(QMenu *menu, const char *context, const char *text)
{
    texts_.append({nullptr, menu, context, text});
    show(texts_.constLast());
}

void ItemTexts::retranslate() const
{
    for (const Text &text : texts_)
        show(text);
}

void ItemTexts::show(const Text &text)
{
    const QString translated = QCoreApplication::translate(text.context, text.text);
    // Either pointer may be null: each entry fills one, and QPointer clears itself when its object
    // is deleted.
    if (text.item)
        text.item->setText(translated);
    if (text.menu)
        text.menu->setTitle(translated);
}
