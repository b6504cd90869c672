/*
 * Builds the zoom and grid items, applies them to the canvas and saves them in the settings. Level
 * items, steps and the reset all pass through setZoom, which clamps, drops a zoom that is already
 * set and saves a new one; show then updates the check mark, the canvas and the listeners.
 * addItems must run before any zoom is set, since it fills the list that setZoom and show index.
 */
#include "shell/view_items.h"

#include "shell/map_canvas.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <algorithm>

namespace {
const QString ZoomKey = QStringLiteral("view/zoom");
const QString GridKey = QStringLiteral("view/grid");

QAction *Item(QMenu *menu, const QString &name, const QList<QKeySequence> &shortcuts)
{
    QAction *action = menu->addAction(QString());
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    return action;
}
}  // namespace

ViewItems::ViewItems(MapCanvas *canvas) : QObject(canvas), canvas_(canvas) {}

void ViewItems::addItems(QMenu *view)
{
    QMenu *zoom = view->addMenu(QString());
    texts_.add(zoom, "ViewItems", QT_TRANSLATE_NOOP("ViewItems", "Zoo&m"));
    zoom->setObjectName(QStringLiteral("Zoom1"));
    auto *group = new QActionGroup(zoom);
    // Levels are appended in order, so a level's item is at level - MinZoom: zoom 3 is at index 2.
    for (int level = MinZoom; level <= MaxZoom; ++level) {
        QAction *item = Item(zoom, QStringLiteral("ZoomX%1").arg(level), {});
        item->setText(QStringLiteral("×&%1").arg(level));
        item->setCheckable(true);
        group->addAction(item);
        zoomItems_.append(item);
        connect(item, &QAction::triggered, this, [this, level] { setZoom(level); });
    }
    zoom->addSeparator();
    // Ctrl+= is accepted too, because on many keyboards plus is Shift and the = key.
    QAction *zoomIn = Item(zoom, QStringLiteral("ZoomIn1"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    texts_.add(zoomIn, "ViewItems", QT_TRANSLATE_NOOP("ViewItems", "Zoom &avant"));
    connect(zoomIn, &QAction::triggered, this, [this] { stepZoom(1); });
    QAction *zoomOut = Item(zoom, QStringLiteral("ZoomOut1"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    texts_.add(zoomOut, "ViewItems", QT_TRANSLATE_NOOP("ViewItems", "Zoom a&rrière"));
    connect(zoomOut, &QAction::triggered, this, [this] { stepZoom(-1); });
    QAction *zoomReset = Item(zoom, QStringLiteral("ZoomReset1"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    texts_.add(zoomReset, "ViewItems", QT_TRANSLATE_NOOP("ViewItems", "&Taille normale"));
    connect(zoomReset, &QAction::triggered, this, [this] { setZoom(DefaultZoom); });

    QAction *grid = Item(view, QStringLiteral("Grid1"), {QKeySequence(Qt::CTRL | Qt::Key_G)});
    texts_.add(grid, "ViewItems", QT_TRANSLATE_NOOP("ViewItems", "&Grille"));
    grid->setCheckable(true);
    // Restored before the connection is made, so reading the setting does not write it back; the
    // canvas is therefore told directly.
    grid->setChecked(QSettings().value(GridKey, false).toBool());
    canvas_->setGridShown(grid->isChecked());
    connect(grid, &QAction::toggled, this, [this](bool checked) {
        QSettings().setValue(GridKey, checked);
        canvas_->setGridShown(checked);
    });

    // Goes to show rather than setZoom, which would return early for a saved zoom equal to the
    // starting `zoom_` and leave the canvas unscaled. A saved 9 is brought down to 4, and text
    // that is no number reads as 0 and becomes 1.
    show(std::clamp(QSettings().value(ZoomKey, DefaultZoom).toInt(), MinZoom, MaxZoom));
}

void ViewItems::setZoom(int zoom)
{
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    zoomItems_[zoom - MinZoom]->setChecked(true);
    if (zoom == zoom_)
        return;
    QSettings().setValue(ZoomKey, zoom);
    show(zoom);
}

void ViewItems::show(int zoom)
{
    zoomItems_[zoom - MinZoom]->setChecked(true);
    zoom_ = zoom;
    canvas_->setScale(zoom);
    emit zoomChanged(zoom);
}

// At zoom 4 a step in asks for 5, which setZoom clamps back to 4 and then ignores as unchanged.
void ViewItems::stepZoom(int steps)
{
    setZoom(zoom_ + steps);
}
