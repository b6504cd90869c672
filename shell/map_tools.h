#pragma once

#include "editor/document.h"
#include "editor/map_tools.h"
#include "editor/tileset.h"
#include "shell/item_texts.h"

#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

class Dialogs;
class MapCanvas;
class QAction;
class QMenu;
class TilePanel;

// The map editor mode's tools and what the left button does with each: Pinceau paints
// strokes, Remplissage fills an area, Rectangle paints a dragged rectangle, Sélection chooses
// cells to copy, cut or clear. A block pasted follows the pointer until a click puts it down.
// Every change of the map is one step of the document's history.
class MapTools : public QObject {
    Q_OBJECT
public:
    enum class Tool { Brush, Fill, Rectangle, Selection };

    MapTools(zol::Document &document, TilePanel *tiles, MapCanvas *canvas, Dialogs &dialogs, QWidget *window);

    // Appends the "Outils" submenu and the items of the selection and of replacing to "Edition".
    void addItems(QMenu *edit);
    void retranslate();
    // The tiles the previews are drawn with from now on.
    void useTiles(const zol::TileSet &tiles) { tiles_ = &tiles; }
    Tool tool() const { return tool_; }

    // The left button over the map, on a cell or off the map.
    void press(std::optional<int> cell);
    // A button over the map in the area mode: the area of list item `item` (none below 0)
    // moves to the location pressed, on a cell of the map.
    void pressArea(int item, std::optional<int> cell, zol::TMapLoc location);
    void move(std::optional<int> cell);
    void release();
    // A tile was picked from a cell with another button: "Remplacer la tile" offers it.
    void picked(quint8 tile) { picked_ = tile; }
    // A region was loaded, the mode changed or the image was read again: nothing in hand stays.
    void drop();
    // Shows the flip items only for an image whose cells carry flips.
    void imageOpened();

signals:
    // A text for the status bar's action panel, made again when the language changes.
    void status(const std::function<QString()> &text);
    void failed(const QString &message);

private:
    void choose(Tool tool);
    void cancel();
    void copy();
    void cut();
    void clearSelection();
    void paste();
    void replaceTile();
    // Puts the values as one step; false when the document refused them, saying why.
    bool edit(const std::vector<zol::CellValue> &values, const zol::StepName &name);
    bool canEdit() const;
    void showRectangle(int cell);
    void showSelection();
    void showPaste();
    void hideOverlay();

    zol::Document &document_;
    TilePanel *tilePanel_;
    MapCanvas *canvas_;
    Dialogs &dialogs_;
    QWidget *window_;
    const zol::TileSet *tiles_ = nullptr;
    Tool tool_ = Tool::Brush;
    QList<QAction *> flipItems_;
    ItemTexts texts_;
    // Where the drag of a rectangle or a selection began; none while none is dragged.
    std::optional<int> anchor_;
    // The chosen cells, in columns and rows.
    std::optional<QRect> selection_;
    // The block being pasted and the cell its top-left corner would go on.
    std::optional<zol::CellBlock> pasting_;
    std::optional<int> pasteCell_;
    // The cell under the pointer, none off the map, and the last cell it was over.
    std::optional<int> pointerCell_;
    std::optional<int> lastCell_;
    std::optional<quint8> picked_;
};
