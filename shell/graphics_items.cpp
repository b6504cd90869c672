/*
 * Creates two menu items without text, then names them through the same function that later
 * changes their language, so each wording is written once.
 */
#include "shell/graphics_items.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

QAction *Item(QMenu *menu, const char *name)
{
    QAction *item = menu->addAction(QString());
    // The name stays the same in every language, unlike the text.
    item->setObjectName(QLatin1String(name));
    item->setEnabled(false);
    return item;
}

}  // namespace

GraphicsItems AddGraphicsItems(QMenu *edit)
{
    edit->addSeparator();
    GraphicsItems items{Item(edit, "EditTile1"), Item(edit, "Colours1")};
    RetranslateGraphicsItems(items);
    return items;
}

void RetranslateGraphicsItems(const GraphicsItems &items)
{
    items.editTile->setText(QCoreApplication::translate("GraphicsItems", "É&diter la tile…"));
    items.colours->setText(QCoreApplication::translate("GraphicsItems", "Couleur&s…"));
}
