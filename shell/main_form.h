#pragma once

#include "editor/edit_history.h"
#include "editor/editor_state.h"
#include "shell/dialogs.h"
#include "shell/file_drop.h"
#include "shell/main_form_controls.h"

#include <QMainWindow>
#include <memory>

class QComboBox;

// The editor's main window: turns the user's commands and pointer events into edits.
class TMainForm : public QMainWindow, private zol::EditView {
    Q_OBJECT
public:
    explicit TMainForm(std::unique_ptr<Dialogs> dialogs = std::make_unique<QtDialogs>(),
                       QString tilesetPath = zol::DefaultTilesetPath());

    const zol::EditorState &editorState() const { return state_; }
    QString panelText(int panel) const;

    void Open1Click();
    // Opens the image the program was started with, as "Ouvrir" opens a chosen file.
    void OpenFileAtStart(const QString &path);
    void Save1Click();
    void MapImport1Click();
    void MapExport1Click();
    void Exit1Click();
    void About1Click();
    void ModeGroup1Click();
    void RegionCombo1Change();
    void AreaCombo1Change();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void FormCreate();
    void ConnectHandlers();
    void OpenRomFile(const QString &path);
    void ImportWorldmap(const QString &path);
    // The file a drag carries, when the window can take it now.
    std::optional<DroppedFile> UsableDrop(const QMimeData *data) const;
    void FileDropped(const DroppedFile &file);
    bool FormCloseQuery();
    // Asks before unsaved changes are lost; false when the user cancels or the save fails.
    bool AskToSaveChanges();
    bool SaveImage();
    void EnableEditing();
    bool LoadTileset();
    void DrawTiles();
    void UpdateCurrentTile();
    void LoadMap(zol::Region region);
    void DrawMap();
    void DrawCell(int cell);
    void ReadAreaNames();
    QComboBox *AreaList() const;
    void PlaceMarker();

    void TileBox1MouseDown(QPoint pixel);
    void TileBox1MouseMove(QPoint pixel);
    void FormMouseWheel(bool down);
    void MapBox1MouseDown(Qt::MouseButton button, QPoint pixel);
    void MapBox1MouseMove(QPoint pixel);
    void MapBox1MouseUp();
    void MapBox1MouseEnter();

    void showCells(const std::vector<zol::CellChange> &changes) override;
    void showArea(int item) override;

    void setPanelText(int panel, const QString &text);
    bool mapEditorMode() const;

    std::unique_ptr<Dialogs> dialogs_;
    QString tilesetPath_;
    zol::EditorState state_;
    zol::EditHistory history_{state_, *this};
    MainFormControls c_;
    zol::MapPicture mapPicture_;
    int loadedRegion_ = -1;
};
