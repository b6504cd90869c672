#include "shell/map_tools.h"

#include "editor/cell_clipboard.h"
#include "editor/status_text.h"
#include "editor/town_map.h"
#include "shell/dialogs.h"
#include "shell/map_canvas.h"
#include "shell/tile_panel.h"
#include "wording/file_errors.h"
#include "wording/status_texts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <utility>

using namespace zol;

namespace {

// The caption carries the menu's & mnemonic; the shown text has none, as it goes into the status
// message.
struct ToolItem {
    MapTools::Tool tool;
    const char *name;
    const char *caption;
    Qt::Key key;
    const char *shown;
};

// The rows must follow the order of Tool's values, because choose() indexes this table with
// int(tool).
const ToolItem ToolItems[] = {
    {MapTools::Tool::Brush, "ToolBrush1", QT_TRANSLATE_NOOP("MapTools", "&Pinceau"), Qt::Key_B,
     QT_TRANSLATE_NOOP("MapTools", "Pinceau")},
    {MapTools::Tool::Fill, "ToolFill1", QT_TRANSLATE_NOOP("MapTools", "&Remplissage"), Qt::Key_F,
     QT_TRANSLATE_NOOP("MapTools", "Remplissage")},
    {MapTools::Tool::Rectangle, "ToolRectangle1", QT_TRANSLATE_NOOP("MapTools", "R&ectangle"), Qt::Key_R,
     QT_TRANSLATE_NOOP("MapTools", "Rectangle")},
    {MapTools::Tool::Selection, "ToolSelection1", QT_TRANSLATE_NOOP("MapTools", "&Sélection"), Qt::Key_S,
     QT_TRANSLATE_NOOP("MapTools", "Sélection")},
};

QAction *Item(QMenu *menu, const char *name, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

QPoint ColumnRowOf(int cell)
{
    // Cells are numbered row by row from 0, so cell MapColumns + 3 is column 3 of row 1.
    return {cell % MapColumns, cell / MapColumns};
}

}  // namespace

MapTools::MapTools(Document &document, TilePanel *tiles, MapCanvas *canvas, Dialogs &dialogs, QWidget *window)
    : QObject(window), document_(document), tilePanel_(tiles), canvas_(canvas), dialogs_(dialogs), window_(window)
{
    // Esc lets go of a rectangle being dragged, a block being pasted or the selection.
    auto *cancel = new QAction(window);
    cancel->setObjectName(QStringLiteral("ToolCancel1"));
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    // The action sits in no menu, so it must be added to the window for its shortcut to work.
    window->addAction(cancel);
    connect(cancel, &QAction::triggered, this, &MapTools::cancel);
}

void MapTools::addItems(QMenu *edit)
{
    edit->addSeparator();
    QMenu *tools = edit->addMenu(QString());
    tools->setObjectName(QStringLiteral("Tools1"));
    texts_.add(tools, "MapTools", QT_TRANSLATE_NOOP("MapTools", "&Outils"));
    auto *group = new QActionGroup(tools);
    for (const ToolItem &item : ToolItems) {
        QAction *action = Item(tools, item.name, QKeySequence(item.key));
        texts_.add(action, "MapTools", item.caption);
        action->setCheckable(true);
        // setChecked() does not emit triggered(), so marking the initial tool does not run
        // choose(). The group then keeps one tool checked at a time.
        action->setChecked(item.tool == tool_);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, tool = item.tool] { choose(tool); });
    }
    tools->addSeparator();
    flipItems_ = {Item(tools, "FlipX1", QKeySequence(Qt::Key_X)), Item(tools, "FlipY1", QKeySequence(Qt::Key_Y))};
    texts_.add(flipItems_[0], "MapTools", QT_TRANSLATE_NOOP("MapTools", "Retourner en &X"));
    texts_.add(flipItems_[1], "MapTools", QT_TRANSLATE_NOOP("MapTools", "Retourner en &Y"));
    connect(flipItems_[0], &QAction::triggered, tilePanel_, &TilePanel::flipX);
    connect(flipItems_[1], &QAction::triggered, tilePanel_, &TilePanel::flipY);
    // Sets the visibility of the flip items, so it has to come after they are created.
    imageOpened();

    const struct {
        const char *name;
        const char *text;
        QKeySequence key;
        void (MapTools::*run)();
    } clipboardItems[] = {
        {"Cut1", QT_TRANSLATE_NOOP("MapTools", "Co&uper"), QKeySequence(Qt::CTRL | Qt::Key_X), &MapTools::cut},
        {"Copy1", QT_TRANSLATE_NOOP("MapTools", "&Copier"), QKeySequence(Qt::CTRL | Qt::Key_C), &MapTools::copy},
        {"Paste1", QT_TRANSLATE_NOOP("MapTools", "Co&ller"), QKeySequence(Qt::CTRL | Qt::Key_V), &MapTools::paste},
        {"Delete1", QT_TRANSLATE_NOOP("MapTools", "&Effacer la sélection"), QKeySequence(Qt::Key_Delete),
         &MapTools::clearSelection},
        {"Replace1", QT_TRANSLATE_NOOP("MapTools", "Remplacer la &tile…"), QKeySequence(Qt::CTRL | Qt::Key_H),
         &MapTools::replaceTile},
    };
    for (const auto &item : clipboardItems) {
        QAction *action = Item(edit, item.name, item.key);
        texts_.add(action, "MapTools", item.text);
        connect(action, &QAction::triggered, this, item.run);
    }
}

void MapTools::retranslate()
{
    texts_.retranslate();
}

void MapTools::imageOpened()
{
    const bool flips = document_.hasImage() && document_.format().cellFormat == CellFormat::TileAndFlips;
    for (QAction *item : flipItems_)
        item->setVisible(flips);
}

void MapTools::choose(Tool tool)
{
    // No stroke, drag, selection or pending paste carries over to the new tool.
    drop();
    tool_ = tool;
    // The message travels as a function, so its words are chosen when it is called, in the
    // language then in use.
    emit status([tool] { return ToolText(tr(ToolItems[int(tool)].shown)); });
}

void MapTools::drop()
{
    if (document_.isPainting())
        document_.endStroke();
    anchor_.reset();
    selection_.reset();
    pasting_.reset();
    hideOverlay();
}

void MapTools::cancel()
{
    // Esc undoes one thing at a time. Clearing the anchor of a rectangle makes the later release()
    // fill nothing; dropping a paste brings back the selection's frame, which the paste preview
    // had replaced. During a selection drag Esc does nothing.
    if (anchor_ && tool_ == Tool::Rectangle) {
        anchor_.reset();
        hideOverlay();
    } else if (pasting_) {
        pasting_.reset();
        hideOverlay();
        showSelection();
    } else if (!anchor_) {
        selection_.reset();
        hideOverlay();
    }
}

bool MapTools::canEdit() const
{
    return document_.hasImage() && document_.region() && !document_.isReadOnly();
}

bool MapTools::edit(const std::vector<CellValue> &values, const StepName &name)
{
    const auto edited = document_.editCells(values, name);
    if (const auto *error = std::get_if<FileError>(&edited)) {
        emit failed(FileErrorText(*error));
        return false;
    }
    return true;
}

// ---- The pointer ----

void MapTools::pressArea(int item, std::optional<int> cell, TMapLoc location)
{
    if (item < 0 || !cell || document_.isReadOnly())
        return;
    if (auto error = document_.moveArea(item, location))
        emit failed(FileErrorText(*error));
}

void MapTools::press(std::optional<int> cell)
{
    if (!cell)
        return;
    lastCell_ = cell;
    if (pasting_) {
        if (canEdit() && edit(PlacedBlock(*pasting_, ColumnRowOf(*cell)), {StepName::Kind::Paste})) {
            pasting_.reset();
            hideOverlay();
        }
        return;
    }
    switch (tool_) {
    case Tool::Brush: document_.startStroke(*cell, tilePanel_->currentCell()); break;
    case Tool::Fill:
        if (canEdit())
            edit(Filled(FloodCells(document_.map(), *cell), tilePanel_->currentCell()), {StepName::Kind::Fill});
        break;
    case Tool::Rectangle:
        anchor_ = cell;
        showRectangle(*cell);
        break;
    case Tool::Selection:
        anchor_ = cell;
        selection_ = CellSpan(*cell, *cell);
        showSelection();
        break;
    }
}

void MapTools::move(std::optional<int> cell)
{
    // pointerCell_ empties when the pointer leaves the map, but lastCell_ keeps its value, so a
    // rectangle released outside ends at the last cell crossed.
    pointerCell_ = cell;
    if (!cell) {
        document_.leaveMap();
        return;
    }
    lastCell_ = cell;
    document_.continueStroke(*cell);
    if (pasting_) {
        showPaste();
    } else if (anchor_ && tool_ == Tool::Rectangle) {
        showRectangle(*cell);
    } else if (anchor_ && tool_ == Tool::Selection) {
        selection_ = CellSpan(*anchor_, *cell);
        showSelection();
    }
}

void MapTools::release()
{
    document_.endStroke();
    if (!anchor_)
        return;
    const int anchor = *std::exchange(anchor_, std::nullopt);
    if (tool_ != Tool::Rectangle)
        return;
    hideOverlay();
    if (canEdit())
        edit(Filled(CellsIn(CellSpan(anchor, *lastCell_)), tilePanel_->currentCell()), {StepName::Kind::Rectangle});
}

// ---- What the canvas shows ----

void MapTools::showRectangle(int cell)
{
    const QRect span = CellSpan(*anchor_, cell);
    // Without tiles there is no preview, but release() still fills the rectangle.
    if (!tiles_)
        return;
    const CellBlock block{span.width(), span.height(),
                          std::vector<MapCell>(span.width() * span.height(), tilePanel_->currentCell())};
    canvas_->showToolOverlay({span, BlockPicture(block, *tiles_), false, false});
}

void MapTools::showSelection()
{
    if (selection_)
        canvas_->showToolOverlay({*selection_, QImage(), false, true});
}

void MapTools::showPaste()
{
    // With the pointer off the map there is no cell to place the block at; move() shows it once
    // the pointer is back.
    if (!pointerCell_ || !tiles_)
        return;
    canvas_->showToolOverlay({QRect(ColumnRowOf(*pointerCell_), QSize(pasting_->columns, pasting_->rows)),
                              BlockPicture(*pasting_, *tiles_), true, true});
}

void MapTools::hideOverlay()
{
    canvas_->hideToolOverlay();
}

// ---- The selection and the clipboard ----

void MapTools::copy()
{
    if (!selection_ || !document_.region())
        return;
    const CellBlock block = CopyBlock(document_.map(), *selection_);
    auto *data = new QMimeData;
    data->setData(CellsMimeType, BlockData(block));
    data->setText(BlockText(block, document_.format().cellFormat));
    QApplication::clipboard()->setMimeData(data);
    emit status([columns = block.columns, rows = block.rows] { return CopiedText(columns, rows); });
}

void MapTools::cut()
{
    if (!selection_ || !canEdit())
        return;
    copy();
    edit(Filled(CellsIn(*selection_), tilePanel_->currentCell()), {StepName::Kind::Cut});
}

void MapTools::clearSelection()
{
    if (selection_ && canEdit())
        edit(Filled(CellsIn(*selection_), tilePanel_->currentCell()), {StepName::Kind::ClearSelection});
}

void MapTools::paste()
{
    if (!canEdit())
        return;
    const QMimeData *data = QApplication::clipboard()->mimeData();
    std::optional<CellBlock> block;
    if (data && data->hasFormat(CellsMimeType))
        block = ParseBlockData(data->data(CellsMimeType));
    else if (data && data->hasText())
        block = ParseBlockText(data->text(), document_.format().cellFormat);
    if (!block) {
        emit status(NothingToPasteText);
        return;
    }
    anchor_.reset();
    pasting_ = block;
    showPaste();
}

void MapTools::replaceTile()
{
    if (!canEdit())
        return;
    const auto tile = dialogs_.chooseTileToReplace(window_, picked_.value_or(0));
    if (!tile)
        return;
    const MapCell value = tilePanel_->currentCell();
    std::vector<CellValue> values;
    for (int cell : CellsHolding(document_.map(), quint8(*tile)))
        if (document_.map()[cell] != value)
            values.push_back({cell, value});
    if (edit(values, {StepName::Kind::ReplaceTile}))
        emit status([cells = int(values.size())] { return ReplacedText(cells); });
}
