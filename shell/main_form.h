#pragma once

#include "editor/document.h"
#include "shell/dialogs.h"
#include "shell/graphics_items.h"
#include "shell/main_form_controls.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class AreaPanel;
class FileHandling;
class LanguageMenu;
class LocationKeys;
class MapTools;
class MapView;
class PictureImportItem;
class RenameAreaItem;
class TilePanel;
class TileSourceMenu;
class ViewItems;

// The editor's main window: wires the menu, the map view and the panel of each mode to the
// document, which every edit goes through.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(std::unique_ptr<Dialogs> dialogs = std::make_unique<QtDialogs>(),
                       QString tilesetPath = zol::DefaultTilesetPath());
    ~TMainForm() override;

    const zol::Document &document() const { return document_; }
    const zol::TileSet &tileset() const { return tileset_; }
    quint8 currentTile() const;
    QString panelText(int panel) const;
    // Opens the image the program was started with, as "Ouvrir" opens a chosen file; false
    // when it could not be opened, the reason having been shown.
    bool OpenFileAtStart(const QString &path, zol::OpenMode mode = zol::OpenMode::Edit);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void ConnectHandlers();
    void MapImport1Click();
    void MapExport1Click();
    void About1Click();
    void ModeGroup1Click();
    void RegionCombo1Change();
    void AreaCombo1Change(int item);

    // An image was opened: the window shows it and puts itself in its editing state.
    void ImageOpened();
    // The title bar and the game panel say whether the image can be edited.
    void ShowOpenedImage();
    void ImportWorldmap(const QString &path);
    void ImageReloaded();
    void FillRegionList();
    void EnableEditing();
    bool LoadTileset();
    // Gives the map and the palette the tiles the user chose.
    void UseChosenTiles();
    void TilesChosen();
    // The image's graphics were read: its tiles are drawn for "Affichage" to offer.
    void GraphicsRead();
    // "Éditer la tile…" and "Couleurs…" work while the image's own tiles are shown and can be edited.
    void UpdateGraphicsItems();
    void EditTile1Click();
    void EditTile(int tile);
    void Colours1Click();
    void MapLoaded(int region);
    void AreaChanged(int item);
    void AreaNamesChanged();

    void FormMouseWheel(bool down);
    // The map is drawn at another zoom: the window is laid out around it.
    void MapZoomed(int zoom);
    void MapBox1MouseDown(Qt::MouseButton button, QPoint pixel);
    void MapBox1MouseMove(QPoint pixel);
    void MapBox1MouseUp();

    void retranslate();
    // A text the same in every language.
    void setPanelText(int panel, const QString &text);
    // A text made again in the new language when the language changes.
    void showStatus(int panel, std::function<QString()> text);
    bool mapEditorMode() const;

    std::unique_ptr<Dialogs> dialogs_;
    QString tilesetPath_;
    zol::Document document_;
    zol::TileSet tileset_;
    zol::ImageTilePictures imageTiles_;
    MainFormControls c_;
    MapView *map_ = nullptr;
    TilePanel *tiles_ = nullptr;
    AreaPanel *areas_ = nullptr;
    LocationKeys *keys_ = nullptr;
    TileSourceMenu *tileSource_ = nullptr;
    RenameAreaItem *rename_ = nullptr;
    PictureImportItem *pictureImport_ = nullptr;
    GraphicsItems graphicsItems_;
    MapTools *tools_ = nullptr;
    ViewItems *viewItems_ = nullptr;
    FileHandling *files_ = nullptr;
    LanguageMenu *languageMenu_ = nullptr;
    std::function<QString()> statusTexts_[StatusPanelCount];
};
