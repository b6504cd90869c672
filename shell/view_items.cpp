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

QAction *Item(QMenu *menu, const QString &name, const QString &caption, const QList<QKeySequence> &shortcuts)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    return action;
}
}  // namespace

ViewItems::ViewItems(MapCanvas *canvas) : QObject(canvas), canvas_(canvas) {}

void ViewItems::addItems(QMenu *view)
{
    QMenu *zoom = view->addMenu(QStringLiteral("Zoo&m"));
    zoom->setObjectName(QStringLiteral("Zoom1"));
    auto *group = new QActionGroup(zoom);
    for (int level = MinZoom; level <= MaxZoom; ++level) {
        QAction *item = Item(zoom, QStringLiteral("ZoomX%1").arg(level), QStringLiteral("×&%1").arg(level), {});
        item->setCheckable(true);
        group->addAction(item);
        zoomItems_.append(item);
        connect(item, &QAction::triggered, this, [this, level] { setZoom(level); });
    }
    zoom->addSeparator();
    connect(Item(zoom, QStringLiteral("ZoomIn1"), QStringLiteral("Zoom &avant"),
                 {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
            &QAction::triggered, this, [this] { stepZoom(1); });
    connect(Item(zoom, QStringLiteral("ZoomOut1"), QStringLiteral("Zoom a&rrière"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
            &QAction::triggered, this, [this] { stepZoom(-1); });
    connect(Item(zoom, QStringLiteral("ZoomReset1"), QStringLiteral("&Taille normale"), {QKeySequence(Qt::CTRL | Qt::Key_0)}),
            &QAction::triggered, this, [this] { setZoom(DefaultZoom); });

    QAction *grid = Item(view, QStringLiteral("Grid1"), QStringLiteral("&Grille"), {QKeySequence(Qt::CTRL | Qt::Key_G)});
    grid->setCheckable(true);
    grid->setChecked(QSettings().value(GridKey, false).toBool());
    canvas_->setGridShown(grid->isChecked());
    connect(grid, &QAction::toggled, this, [this](bool checked) {
        QSettings().setValue(GridKey, checked);
        canvas_->setGridShown(checked);
    });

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

void ViewItems::stepZoom(int steps)
{
    setZoom(zoom_ + steps);
}
