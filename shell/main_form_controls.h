#pragma once
// The main window's controls, menu and status bar, laid out as the user sees them.

class MapCanvas;
class PictureBox;
class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QMainWindow;
class QMenu;
class QStatusBar;
class QUndoStack;
class StatusPanel;
class QWidget;
class TileBox;

// The status bar's panels: what the last action did, and which game is open.
enum StatusPanelIndex { ActionPanel = 0, GamePanel = 1, StatusPanelCount };

struct MainFormControls {
    QWidget *Form = nullptr;  // the client area below the menu bar, 392 x 392 at the map's usual size
    // The map with the pointer highlight and the area markers over it.
    MapCanvas *MapBox1 = nullptr;
    TileBox *TileBox1 = nullptr;
    QGroupBox *RegionGroup1 = nullptr;
    QComboBox *RegionCombo1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    StatusPanel *Panels[StatusPanelCount] = {};
    QGroupBox *AreaGroup1 = nullptr;
    QComboBox *AreaCombo1 = nullptr;
    QComboBox *AreaCombo2 = nullptr;
    QGroupBox *ModeGroup1 = nullptr;
    QButtonGroup *ModeButtons = nullptr;
    QGroupBox *TileGroup1 = nullptr;
    PictureBox *CurrentPaint1 = nullptr;

    QMenu *File1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *OpenSources1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveCopy1 = nullptr;
    QAction *MapImport1 = nullptr;
    QAction *MapExport1 = nullptr;
    QAction *PatchExport1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Edit1 = nullptr;
    // "Affichage": how the map is drawn; its items are added by the views they change.
    QMenu *View1 = nullptr;
    // The history the undo and redo items name the steps of.
    QUndoStack *History = nullptr;
    QAction *Undo1 = nullptr;
    QAction *Redo1 = nullptr;
    QAction *About1 = nullptr;
};

// Creates every control in its place and initial state, in drawing order.
MainFormControls CreateControls(QMainWindow &window);
// Places the palette, at the size its tiles give it, and the status bar around the map drawn at
// this scale, and sizes the client area to hold them; at scale 2 everything lies where it always did.
void PlaceForMapScale(MainFormControls &c, int scale);
// Fills the "Edition" menu with the history's undo and redo items.
void CreateEditItems(MainFormControls &c, QUndoStack &history);
// Gives every control its text in the language in use.
void RetranslateControls(MainFormControls &c);
void RetranslateEditItems(MainFormControls &c);
