#pragma once
// The "Edition" items that edit the image's own graphics: "Éditer la tile…" and "Couleurs…".

class QAction;
class QMenu;

struct GraphicsItems {
    QAction *editTile = nullptr;
    QAction *colours = nullptr;
};

// Adds the items at the end of the menu, after a line, disabled until the image's tiles are
// shown and can be edited.
GraphicsItems AddGraphicsItems(QMenu *edit);
void RetranslateGraphicsItems(const GraphicsItems &items);
