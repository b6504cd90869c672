#include "shell/graphics_items.h"

#include <QAction>
#include <QMenu>

namespace {

QAction *Item(QMenu *menu, const char *name, const QString &text)
{
    QAction *item = menu->addAction(text);
    item->setObjectName(QLatin1String(name));
    item->setEnabled(false);
    return item;
}

}  // namespace

GraphicsItems AddGraphicsItems(QMenu *edit)
{
    edit->addSeparator();
    return {Item(edit, "EditTile1", QStringLiteral("É&diter la tile…")), Item(edit, "Colours1", QStringLiteral("Couleur&s…"))};
}
