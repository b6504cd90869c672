#include "shell/main_form_controls.h"

#include "editor/area_names.h"
#include "editor/palette.h"
#include "shell/main_form.h"
#include "shell/map_canvas.h"
#include "shell/picture_box.h"
#include "shell/status_panel.h"
#include "shell/tile_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QUndoStack>
#include <algorithm>

namespace {

// The smallest size of the form; PlaceForMapScale goes beyond it for a larger map but not below
// it.
constexpr QSize ClientSize(392, 392);
// The map's place, and the room between it and the palette and the status bar.
constexpr QPoint MapOrigin(8, 72);
constexpr int MapToPalette = 8;
constexpr int PaletteToEdge = 5;
constexpr int MapToStatusBar = 9;
constexpr int StatusBarHeight = 23;
// The layout is measured for a small dialog font. Each control is given it itself, so neither
// the desktop's font nor a font its theme gives a class of control moves or cuts anything.
constexpr int LayoutFontPixelSize = 11;
// Controls inside a group box are placed relative to the area below its caption.
constexpr QPoint GroupClientOrigin(2, 16);

// Returns the control it was given, so that making, naming and placing fit in one expression and
// the control's own type is kept.
template <typename Control>
Control *Place(Control *control, const char *name, QRect bounds)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(bounds);
    return control;
}

// A place of {6, 0} becomes (8, 16) in the group box itself, clear of the frame and the caption.
template <typename Control>
Control *PlaceInGroup(Control *control, const char *name, QPoint topLeft, QSize size)
{
    return Place(control, name, QRect(topLeft + GroupClientOrigin, size));
}

QGroupBox *Group(QWidget *form, const char *name, QRect bounds)
{
    auto *group = Place(new QGroupBox(form), name, bounds);
    // Groups start hidden and are shown once there is something to choose in them.
    group->hide();
    return group;
}

QComboBox *PickList(QGroupBox *group, const char *name, QPoint topLeft, QSize size, const QStringList &items)
{
    auto *list = PlaceInGroup(new QComboBox(group), name, topLeft, size);
    list->addItems(items);
    // Adding the items has selected the first one; a list starts with no choice, so that picking
    // its first item later counts as a change.
    list->setCurrentIndex(-1);
    list->setMaxVisibleItems(20);
    list->setEnabled(false);
    return list;
}

void CreateModeGroup(MainFormControls &c)
{
    c.ModeGroup1 = Group(c.Form, "ModeGroup1", {320, 8, 67, 48});
    c.ModeGroup1->setEnabled(false);
    c.ModeButtons = new QButtonGroup(c.ModeGroup1);
    const QSize itemSize(30, 23);
    for (int index = 0; index < 2; ++index) {
        auto *item = new QRadioButton(QString::number(index + 1), c.ModeGroup1);
        item->setObjectName(QStringLiteral("ModeItem%1").arg(index + 1));
        // The buttons stand side by side: x is 2 + 4 = 6 for the first and 2 + 4 + 31 = 37 for the
        // second.
        item->setGeometry(QRect(GroupClientOrigin + QPoint(4 + index * 31, 0), itemSize));
        // The index is the id that mapEditorMode tests, 0 or 1, while the button's caption is one
        // higher.
        c.ModeButtons->addButton(item, index);
    }
}

void CreateStatusBar(MainFormControls &c)
{
    c.StatusBar1 = Place(new QStatusBar(c.Form), "StatusBar1",
                         {0, ClientSize.height() - StatusBarHeight, ClientSize.width(), StatusBarHeight});
    c.StatusBar1->setSizeGripEnabled(false);
    const int widths[StatusPanelCount] = {260, 130};
    for (int panel = 0; panel < StatusPanelCount; ++panel) {
        c.Panels[panel] = new StatusPanel(c.StatusBar1);
        c.Panels[panel]->setObjectName(QStringLiteral("Panel%1").arg(panel));
        c.Panels[panel]->setMinimumWidth(widths[panel]);
    }
    c.Panels[ActionPanel]->setFixedWidth(widths[ActionPanel]);
    c.StatusBar1->addWidget(c.Panels[ActionPanel]);
    // The stretch of 1 gives this panel the width the fixed one leaves over.
    c.StatusBar1->addWidget(c.Panels[GamePanel], 1);
    // Each panel keeps the place the bar gives it, so a new text never lays out the bar again.
    c.StatusBar1->layout()->activate();
    // Takes the sizes that activate() has just worked out; before that call the panels would be
    // frozen at sizes the bar had not given them.
    for (StatusPanel *panel : c.Panels)
        panel->setFixedSize(panel->size());
}

QAction *Item(QMenu *menu, const char *name, const QKeySequence &shortcut, bool enabled)
{
    // Left without text until RetranslateControls names it; the blank rows get theirs straight
    // away, as a space needs no translation.
    QAction *action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setEnabled(enabled);
    return action;
}

void CreateMenu(QMainWindow &window, MainFormControls &c)
{
    QMenuBar *bar = window.menuBar();
    bar->setObjectName(QStringLiteral("Menu1"));
    bar->setNativeMenuBar(false);
    c.File1 = bar->addMenu(QString());
    c.File1->setObjectName(QStringLiteral("File1"));
    c.Open1 = Item(c.File1, "Open1", QKeySequence(Qt::CTRL | Qt::Key_O), true);
    c.OpenSources1 = Item(c.File1, "OpenSources1", {}, true);
    c.Save1 = Item(c.File1, "Save1", QKeySequence(Qt::CTRL | Qt::Key_S), false);
    c.SaveCopy1 = Item(c.File1, "SaveCopy1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), false);
    // Blank rows that can be chosen and do nothing; a single space keeps them at normal height.
    Item(c.File1, "Spacer1", {}, true)->setText(QStringLiteral(" "));
    c.MapImport1 = Item(c.File1, "MapImport1", {}, false);
    c.MapExport1 = Item(c.File1, "MapExport1", {}, false);
    c.PatchExport1 = Item(c.File1, "PatchExport1", {}, false);
    Item(c.File1, "Spacer2", {}, true)->setText(QStringLiteral(" "));
    c.Exit1 = Item(c.File1, "Exit1", QKeySequence(Qt::ALT | Qt::Key_F4), true);
    c.Edit1 = bar->addMenu(QString());
    c.Edit1->setObjectName(QStringLiteral("Edit1"));
    c.View1 = bar->addMenu(QString());
    c.View1->setObjectName(QStringLiteral("View1"));
    c.About1 = bar->addAction(QString());
    c.About1->setObjectName(QStringLiteral("About1"));
}

QFont LayoutFont()
{
    QFont font = QApplication::font();
    // A size in pixels rather than points, so the text keeps to the pixel bounds above whatever
    // the screen's resolution.
    font.setPixelSize(LayoutFontPixelSize);
    return font;
}

// Every control but the pop-ups (menus, list drops), which follow the desktop's font.
void SetLayoutFont(QMainWindow &window)
{
    for (QWidget *control : window.findChildren<QWidget *>())
        if (!control->isWindow())
            control->setFont(LayoutFont());
}

void SetFocusOrder(MainFormControls &c)
{
    // Each call puts its second control right after its first, so the pairs form a chain and have
    // to be given in this order.
    QWidget::setTabOrder(c.RegionCombo1, c.AreaCombo1);
    QWidget::setTabOrder(c.AreaCombo1, c.AreaCombo2);
    QWidget::setTabOrder(c.AreaCombo2, c.ModeButtons->button(0));
    QWidget::setTabOrder(c.ModeButtons->button(0), c.ModeButtons->button(1));
}

}  // namespace

// Works from the map's size at the given scale and the palette's present size. A map 640 pixels
// wide puts the palette at x = 8 + 640 + 8 = 656. A map 600 high, if taller than the palette,
// needs a form 72 + 600 + 9 + 23 = 704 high. Only the form is resized; the caller has to fit the
// window around it.
void PlaceForMapScale(MainFormControls &c, int scale)
{
    const QSize map = zol::MapTransform(QPoint(), scale).mapRect().size();
    const QPoint palette(MapOrigin.x() + map.width() + MapToPalette, MapOrigin.y());
    const QSize paletteSize = c.TileBox1->size();
    const int belowMap = MapOrigin.y() + std::max(map.height(), paletteSize.height()) + MapToStatusBar;
    const QSize client(std::max(ClientSize.width(), palette.x() + paletteSize.width() + PaletteToEdge),
                       std::max(ClientSize.height(), belowMap + StatusBarHeight));
    c.TileBox1->move(palette);
    c.StatusBar1->setGeometry(0, client.height() - StatusBarHeight, client.width(), StatusBarHeight);
    c.Form->setFixedSize(client);
}

// Each item names the step it takes back or takes again, and is disabled when there is none.
void CreateEditItems(MainFormControls &c, QUndoStack &history)
{
    // Stored before anything else, since RetranslateEditItems reads the history through it.
    c.History = &history;
    c.Undo1 = c.Edit1->addAction(QString(), &history, &QUndoStack::undo);
    c.Undo1->setObjectName(QStringLiteral("Undo1"));
    c.Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The history reports only changes of this state, so the starting value is set by hand.
    c.Undo1->setEnabled(history.canUndo());
    QObject::connect(&history, &QUndoStack::canUndoChanged, c.Undo1, &QAction::setEnabled);
    c.Redo1 = c.Edit1->addAction(QString(), &history, &QUndoStack::redo);
    c.Redo1->setObjectName(QStringLiteral("Redo1"));
    c.Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    c.Redo1->setEnabled(history.canRedo());
    QObject::connect(&history, &QUndoStack::canRedoChanged, c.Redo1, &QAction::setEnabled);
    // The lambda refers to c itself, so c must live as long as this connection. Naming the item as
    // context ends the connection when the item is deleted.
    QObject::connect(&history, &QUndoStack::undoTextChanged, c.Undo1, [&c] { RetranslateEditItems(c); });
    QObject::connect(&history, &QUndoStack::redoTextChanged, c.Redo1, [&c] { RetranslateEditItems(c); });
    RetranslateEditItems(c);
}

void RetranslateEditItems(MainFormControls &c)
{
    // A step named after an area may hold a "&", which must not become a mnemonic.
    const QString undo = c.History->undoText().replace(QLatin1Char('&'), QStringLiteral("&&"));
    c.Undo1->setText(undo.isEmpty() ? TMainForm::tr("&Annuler") : TMainForm::tr("&Annuler %1").arg(undo));
    const QString redo = c.History->redoText().replace(QLatin1Char('&'), QStringLiteral("&&"));
    c.Redo1->setText(redo.isEmpty() ? TMainForm::tr("&Rétablir") : TMainForm::tr("&Rétablir %1").arg(redo));
}

void RetranslateControls(MainFormControls &c)
{
    c.File1->setTitle(TMainForm::tr("&Fichier"));
    c.Open1->setText(TMainForm::tr("&Ouvrir"));
    c.OpenSources1->setText(TMainForm::tr("Ouvrir un &désassemblage…"));
    c.Save1->setText(TMainForm::tr("&Sauvegarder"));
    c.SaveCopy1->setText(TMainForm::tr("Enregistrer une &copie sous…"));
    c.MapImport1->setText(TMainForm::tr("Importer &Worldmap"));
    c.MapExport1->setText(TMainForm::tr("&Exporter Worldmap"));
    c.PatchExport1->setText(TMainForm::tr("Exporter un &patch…"));
    c.Exit1->setText(TMainForm::tr("&Quitter"));
    c.Edit1->setTitle(TMainForm::tr("&Edition"));
    c.View1->setTitle(TMainForm::tr("&Affichage"));
    c.About1->setText(TMainForm::tr("A &propos"));
    c.RegionGroup1->setTitle(TMainForm::tr("Région"));
    c.AreaGroup1->setTitle(TMainForm::tr("Zone"));
    c.ModeGroup1->setTitle(TMainForm::tr("Mode"));
    c.TileGroup1->setTitle(TMainForm::tr("Tile"));
}

MainFormControls CreateControls(QMainWindow &window)
{
    MainFormControls c;
    // The status bar lays out its panels as it is made: with the layout's font already.
    window.setFont(LayoutFont());
    c.Form = new QWidget(&window);
    c.Form->setObjectName(QStringLiteral("Form"));
    c.Form->setFixedSize(ClientSize);
    window.setCentralWidget(c.Form);
    CreateMenu(window, c);

    c.MapBox1 = new MapCanvas(c.Form);
    Place(c.MapBox1, "MapBox1", QRect(MapOrigin, c.MapBox1->transform().mapRect().size()));
    c.MapBox1->hide();
    // This place holds only until PlaceForMapScale moves the palette beside the map.
    c.TileBox1 = Place(new TileBox(c.Form), "TileBox1", QRect(QPoint(336, 72), zol::PaletteSize));
    c.TileBox1->hide();

    c.RegionGroup1 = Group(c.Form, "RegionGroup1", {8, 8, 121, 48});
    // These names stand until an image is opened, when FillRegionList replaces them if the image's
    // regions differ.
    c.RegionCombo1 = PickList(c.RegionGroup1, "RegionCombo1", {6, 0}, {104, 23},
                              {QStringLiteral("Johto"), QStringLiteral("Kanto")});
    CreateStatusBar(c);

    c.AreaGroup1 = Group(c.Form, "AreaGroup1", {136, 8, 176, 48});
    c.AreaCombo1 = PickList(c.AreaGroup1, "AreaCombo1", {6, 0}, {160, 23}, zol::AreaNames(zol::Version::Or));
    // Both lists lie at the same place in the group, so the second starts hidden and only one
    // should be visible at a time.
    c.AreaCombo2 = PickList(c.AreaGroup1, "AreaCombo2", {6, 0}, {160, 23}, zol::AreaNames(zol::Version::Cristal));
    c.AreaCombo2->hide();
    CreateModeGroup(c);

    // Starts at the same corner as AreaGroup1, as the two belong to different modes and take turns
    // there.
    c.TileGroup1 = Group(c.Form, "TileGroup1", {136, 8, 41, 48});
    c.CurrentPaint1 = PlaceInGroup(new PictureBox(c.TileGroup1), "CurrentPaint1", {11, 4}, {16, 16});

    RetranslateControls(c);
    // Reaches only the controls that exist by now, so it must stay after the last of them is made.
    SetLayoutFont(window);
    SetFocusOrder(c);
    return c;
}
