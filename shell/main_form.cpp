#include "shell/main_form.h"

#include "editor/map_file.h"
#include "editor/status_text.h"
#include "resources/program_icon.h"
#include "shell/about.h"
#include "shell/area_panel.h"
#include "shell/colours_dialog.h"
#include "shell/file_handling.h"
#include "shell/language_menu.h"
#include "shell/location_keys.h"
#include "shell/manual_window.h"
#include "shell/map_canvas.h"
#include "shell/map_tools.h"
#include "shell/map_view.h"
#include "shell/picture_import_item.h"
#include "shell/rename_area.h"
#include "shell/status_panel.h"
#include "shell/tile_box.h"
#include "shell/tile_editor_dialog.h"
#include "shell/tile_panel.h"
#include "shell/tile_source_menu.h"
#include "shell/view_items.h"
#include "wording/document_texts.h"
#include "wording/file_errors.h"
#include "wording/game_texts.h"
#include "wording/status_texts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QLayout>
#include <QScreen>
#include <QSignalBlocker>
#include <QWheelEvent>

using namespace zol;

namespace {

const QString ProgramTitle = QStringLiteral("ZOL Town Map Editor");

// The title bar says whether the image can be edited, and names a disassembly's folder.
void ShowTitle(TMainForm &window)
{
    const Document &document = window.document();
    const bool readOnly = document.hasImage() && document.isReadOnly();
    const QString title = readOnly ? TMainForm::tr("%1 — lecture seule").arg(ProgramTitle) : ProgramTitle;
    window.setWindowTitle(document.isSources() ? TMainForm::tr("%1 — %2").arg(QDir(document.path()).dirName(), title)
                                               : title);
}

}  // namespace

TMainForm::TMainForm(std::unique_ptr<Dialogs> dialogs, QString tilesetPath)
    : dialogs_(std::move(dialogs)), tilesetPath_(std::move(tilesetPath))
{
    setObjectName(QStringLiteral("MainForm"));
    document_.setStepNamer(StepText);
    setWindowIcon(zol::ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    c_ = CreateControls(*this);
    CreateEditItems(c_, document_.history());
    rename_ = new RenameAreaItem(c_.Edit1, document_, *dialogs_, this);
    graphicsItems_ = AddGraphicsItems(c_.Edit1);
    tileSource_ = new TileSourceMenu(c_.View1, tileset_, imageTiles_, document_);
    pictureImport_ = new PictureImportItem(c_.File1, c_.MapExport1, document_, *dialogs_, *tileSource_, tileset_, this);
    map_ = new MapView(document_, tileSource_->active(), c_.MapBox1);
    tiles_ = new TilePanel(tileSource_->active(), c_.TileBox1, c_.TileGroup1, c_.CurrentPaint1);
    areas_ = new AreaPanel(c_.AreaGroup1, c_.AreaCombo1, c_.AreaCombo2);
    map_->addAllAreasItem(c_.View1);
    tools_ = new MapTools(document_, tiles_, c_.MapBox1, *dialogs_, this);
    tools_->addItems(c_.Edit1);
    tools_->useTiles(tileSource_->active());
    viewItems_ = new ViewItems(c_.MapBox1);
    connect(viewItems_, &ViewItems::zoomChanged, this, &TMainForm::MapZoomed);
    viewItems_->addItems(c_.View1);
    keys_ = new LocationKeys(document_, c_.MapBox1);
    files_ = new FileHandling(document_, *dialogs_, this, c_.Open1, c_.MapImport1);
    setAcceptDrops(true);
    languageMenu_ = new LanguageMenu(c_.View1);
    new HelpMenu(*this, c_.About1);
    ConnectHandlers();
    showStatus(GamePanel, [] { return tr("Aucune Rom chargée"); });
    retranslate();
    MapZoomed(viewItems_->zoom());
    move(screen()->availableGeometry().center() - rect().center());
}

void TMainForm::MapZoomed(int zoom)
{
    PlaceForMapScale(c_, zoom);
    // The form has just been given a new fixed size, but the layout may still hold its old hint;
    // without this the window could be fixed to the size of the previous zoom.
    layout()->invalidate();
    setFixedSize(sizeHint());
}

TMainForm::~TMainForm() = default;

quint8 TMainForm::currentTile() const
{
    return tiles_->currentTile();
}

QString TMainForm::panelText(int panel) const
{
    return c_.Panels[panel]->text();
}

void TMainForm::setPanelText(int panel, const QString &text)
{
    // Forgets the text function of this panel, or the next language change would bring the older
    // status back over this text.
    statusTexts_[panel] = nullptr;
    c_.Panels[panel]->setText(text);
}

// The function is called at once and kept for later language changes, so whatever it captures must
// still be valid then. The lambdas passed from this window capture by value for that reason.
void TMainForm::showStatus(int panel, std::function<QString()> text)
{
    c_.Panels[panel]->setText(text());
    statusTexts_[panel] = std::move(text);
}

void TMainForm::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so the texts follow without
    // the menu calling the window.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

// Every text the window shows, in the language in use: the controls', the menus' and the
// status bar's.
void TMainForm::retranslate()
{
    ShowTitle(*this);
    RetranslateControls(c_);
    document_.nameStepsAgain();
    RetranslateEditItems(c_);
    rename_->retranslate();
    pictureImport_->retranslate();
    RetranslateGraphicsItems(graphicsItems_);
    tileSource_->retranslate();
    map_->retranslate();
    tools_->retranslate();
    viewItems_->retranslate();
    languageMenu_->retranslate();
    for (int panel = 0; panel < StatusPanelCount; ++panel)
        if (statusTexts_[panel])
            c_.Panels[panel]->setText(statusTexts_[panel]());
}

void TMainForm::ConnectHandlers()
{
    connect(c_.Open1, &QAction::triggered, files_, &FileHandling::chooseImage);
    connect(c_.OpenSources1, &QAction::triggered, files_, &FileHandling::chooseSources);
    connect(c_.Save1, &QAction::triggered, files_, &FileHandling::save);
    connect(c_.MapImport1, &QAction::triggered, this, &TMainForm::MapImport1Click);
    connect(c_.MapExport1, &QAction::triggered, this, &TMainForm::MapExport1Click);
    connect(c_.SaveCopy1, &QAction::triggered, files_, &FileHandling::saveCopy);
    connect(c_.PatchExport1, &QAction::triggered, files_, &FileHandling::exportPatch);
    connect(c_.Exit1, &QAction::triggered, this, &TMainForm::close);
    connect(c_.About1, &QAction::triggered, this, &TMainForm::About1Click);
    connect(c_.ModeButtons, &QButtonGroup::idClicked, this, &TMainForm::ModeGroup1Click);
    connect(c_.RegionCombo1, &QComboBox::currentIndexChanged, this, &TMainForm::RegionCombo1Change);
    connect(areas_, &AreaPanel::chosen, this, &TMainForm::AreaCombo1Change);
    connect(c_.MapBox1, &MapCanvas::chosen, this, &TMainForm::AreaCombo1Change);
    connect(keys_, &LocationKeys::failed, this, [this](const QString &message) { dialogs_->showError(this, message); });
    connect(tiles_, &TilePanel::tileHovered, this,
            [this](int tile) { setPanelText(ActionPanel, PaletteStatusText(tile)); });
    connect(c_.MapBox1, &MapCanvas::pressed, this, &TMainForm::MapBox1MouseDown);
    connect(c_.MapBox1, &MapCanvas::moved, this, &TMainForm::MapBox1MouseMove);
    connect(c_.MapBox1, &MapCanvas::released, this, &TMainForm::MapBox1MouseUp);
    connect(tools_, &MapTools::status, this,
            [this](const std::function<QString()> &text) { showStatus(ActionPanel, text); });
    connect(pictureImport_, &PictureImportItem::status, this,
            [this](const std::function<QString()> &text) { showStatus(ActionPanel, text); });
    connect(tools_, &MapTools::failed, this, [this](const QString &message) { dialogs_->showError(this, message); });
    connect(&document_, &Document::regionLoaded, this, &TMainForm::MapLoaded);
    connect(&document_, &Document::areaChanged, this, &TMainForm::AreaChanged);
    connect(&document_, &Document::namesChanged, this, &TMainForm::AreaNamesChanged);
    connect(&document_, &Document::reloaded, this, &TMainForm::ImageReloaded);
    connect(files_, &FileHandling::opened, this, &TMainForm::ImageOpened);
    connect(files_, &FileHandling::worldmapDropped, this, &TMainForm::ImportWorldmap);
    connect(files_, &FileHandling::status, this, &TMainForm::showStatus);
    connect(tileSource_, &TileSourceMenu::changed, this, &TMainForm::TilesChosen);
    connect(tiles_, &TilePanel::resized, this, [this] { MapZoomed(viewItems_->zoom()); });
    connect(&document_, &Document::graphicsChanged, this, &TMainForm::GraphicsRead);
    connect(graphicsItems_.editTile, &QAction::triggered, this, &TMainForm::EditTile1Click);
    connect(graphicsItems_.colours, &QAction::triggered, this, &TMainForm::Colours1Click);
    connect(tiles_, &TilePanel::tileDoubleClicked, this, &TMainForm::EditTile);
    c_.Form->installEventFilter(this);
}

// ---- Opening and saving the image ----

bool TMainForm::OpenFileAtStart(const QString &path, OpenMode mode)
{
    files_->openImage(path, mode);
    return document_.hasImage();
}

void TMainForm::ImageOpened()
{
    ShowOpenedImage();
    areas_->fill(document_);
    FillRegionList();
    imageTiles_.clear();
    tileSource_->imageOpened();
    tools_->imageOpened();
    UseChosenTiles();
    if (!LoadTileset())
        return;
    EnableEditing();
    files_->watchImage();
}

void TMainForm::ShowOpenedImage()
{
    ShowTitle(*this);
    if (document_.isSources()) {
        showStatus(GamePanel, [version = document_.version(), readOnly = document_.isReadOnly()] {
            return SourcesGameText(version, readOnly);
        });
        return;
    }
    if (!document_.isReadOnly()) {
        setPanelText(GamePanel, ShortGameText(document_.format()));
        return;
    }
    showStatus(GamePanel, [version = document_.version()] { return ReadOnlyGameText(version); });
}

// The region list names the image's regions, in its order.
void TMainForm::FillRegionList()
{
    QStringList names;
    for (const RegionFormat &region : document_.format().regions)
        names.append(region.name);
    QStringList shown;
    for (int item = 0; item < c_.RegionCombo1->count(); ++item)
        shown.append(c_.RegionCombo1->itemText(item));
    if (names == shown)
        return;
    const QSignalBlocker blocker(c_.RegionCombo1);
    c_.RegionCombo1->clear();
    c_.RegionCombo1->addItems(names);
    c_.RegionCombo1->setCurrentIndex(-1);
}

// Puts the window in its editing state once an image and the tile set are loaded.
void TMainForm::EnableEditing()
{
    c_.Open1->setEnabled(false);
    c_.OpenSources1->setEnabled(false);
    c_.Save1->setEnabled(true);
    // A disassembly, kept in git, is its own copy; a patch is made from images.
    c_.SaveCopy1->setEnabled(!document_.isSources());
    c_.PatchExport1->setEnabled(!document_.isSources());
    c_.RegionCombo1->setEnabled(true);
    c_.AreaCombo1->setEnabled(true);
    c_.ModeGroup1->setEnabled(true);
    c_.ModeButtons->button(0)->setChecked(true);
    c_.MapBox1->hide();
    c_.TileBox1->hide();
    c_.RegionGroup1->show();
    c_.ModeGroup1->show();
    ModeGroup1Click();
    const QSignalBlocker blocker(c_.RegionCombo1);
    c_.RegionCombo1->setCurrentIndex(-1);
}

// The window shows the image as the file holds it now, in the same region, area and mode.
void TMainForm::ImageReloaded()
{
    const bool hasMap = document_.region().has_value();
    ShowOpenedImage();
    areas_->fill(document_);
    FillRegionList();
    if (c_.RegionCombo1->currentIndex() < 0 && hasMap) {
        const QSignalBlocker blocker(c_.RegionCombo1);
        c_.RegionCombo1->setCurrentIndex(*document_.region());
    }
    c_.MapBox1->setVisible(hasMap);
    c_.MapImport1->setEnabled(hasMap);
    c_.MapExport1->setEnabled(hasMap);
    tileSource_->imageOpened();
    tools_->drop();
    ModeGroup1Click();
    TilesChosen();
    if (document_.area() >= 0)
        AreaChanged(document_.area());
    showStatus(ActionPanel, document_.isSources() ? SourcesReloadedText : ReloadedText);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (files_->askToSaveChanges())
        event->accept();
    else
        event->ignore();
}

void TMainForm::About1Click()
{
    TAboutForm about(this);
    dialogs_->runModal(about);
}

// ---- Modes ----

bool TMainForm::mapEditorMode() const
{
    // Button id 0 is the map editor mode and id 1 the area mode, as CreateModeGroup numbers them.
    return c_.ModeButtons->checkedId() == 0;
}

// Sets up everything that depends on the mode from the checked button alone, so it can be called
// without a click, as EnableEditing and ImageReloaded do. The tools are dropped first, so nothing
// half done is carried into the other mode.
void TMainForm::ModeGroup1Click()
{
    tools_->drop();
    map_->setAreaMode(!mapEditorMode());
    keys_->setAreaMode(!mapEditorMode());
    rename_->setAreaMode(!mapEditorMode());
    if (mapEditorMode()) {
        areas_->hide();
        tiles_->setVisible(true);
        c_.MapBox1->hideMarker();
    } else {
        tiles_->setVisible(false);
        // The list of areas depends on the image's version, so the panel is told which one to
        // show.
        areas_->showFor(document_.version());
    }
}

// ---- Tile set and palette ----

bool TMainForm::LoadTileset()
{
    if (auto error = tileset_.load(tilesetPath_)) {
        dialogs_->showError(this, FileErrorText(*error));
        return false;
    }
    tiles_->drawTiles();
    return true;
}

// Passes the active tiles on to the map, the palette and the tools. TilesChosen adds the redraw;
// OpenRomFile calls this alone because the tile set file has not been loaded at that point.
void TMainForm::UseChosenTiles()
{
    map_->useTiles(tileSource_->active());
    tiles_->useTiles(tileSource_->active());
    UpdateGraphicsItems();
    tools_->useTiles(tileSource_->active());
}

// Only the pictures change: no byte of the image, and not whether it has unsaved edits.
void TMainForm::TilesChosen()
{
    UseChosenTiles();
    // The source of the tiles can be switched before there is an image or a tile set; the choice
    // is then passed on, with nothing to draw yet.
    if (!document_.hasImage() || !tileset_.isLoaded())
        return;
    tiles_->redraw();
    if (document_.region())
        map_->drawAll();
}

// Read at first, then after every edit of the graphics: the map and the palette follow.
void TMainForm::GraphicsRead()
{
    imageTiles_.draw(*document_.readGraphics());
    tileSource_->imageTilesDrawn();
    TilesChosen();
}

void TMainForm::UpdateGraphicsItems()
{
    // The enabled state set here is more than looks: EditTile and Colours1Click test it before
    // they open their dialogs.
    const bool editable = document_.hasImage() && tileSource_->imageTilesShown() && document_.editableGraphics();
    graphicsItems_.editTile->setEnabled(editable);
    graphicsItems_.colours->setEnabled(editable);
}

void TMainForm::EditTile1Click()
{
    EditTile(tiles_->currentTile());
}

void TMainForm::EditTile(int tile)
{
    // A double click in the palette gets here without the menu, hence the check of the item. It
    // must come first, since an enabled item also means editableGraphics() had a value to
    // dereference. The palette may go beyond the image's editable tiles: with a tileCount of 96,
    // tiles 0 to 95 pass and 96 is turned away.
    if (!graphicsItems_.editTile->isEnabled() || tile >= document_.editableGraphics()->tileCount)
        return;
    TileEditorDialog editor(document_, tile, tileSource_->colourSet(), this);
    dialogs_->runModal(editor);
}

void TMainForm::Colours1Click()
{
    if (!graphicsItems_.colours->isEnabled())
        return;
    ColoursDialog colours(document_, *dialogs_, this);
    dialogs_->runModal(colours);
}

void TMainForm::FormMouseWheel(bool down)
{
    if (document_.hasImage() && tileset_.isLoaded())
        tiles_->stepTile(down);
}

// Wheel steps over the map, the palette or the bare window change the current tile;
// over any other control they do nothing here.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != c_.Form || event->type() != QEvent::Wheel)
        return QMainWindow::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    // A wheel event that a child ignores is passed up to the form, so the control it was meant for
    // is found by position; null is the bare form.
    QWidget *under = c_.Form->childAt(wheel->position().toPoint());
    const bool turned = !wheel->angleDelta().isNull();  // touchpads also send empty messages
    // Ctrl over the map zooms instead of changing the tile. An angle of -120 gives a step of -1,
    // and 120 a step of 1.
    if (turned && under == c_.MapBox1 && (wheel->modifiers() & Qt::ControlModifier))
        viewItems_->stepZoom(wheel->angleDelta().y() < 0 ? -1 : 1);
    else if (turned && (under == nullptr || under == c_.MapBox1 || under == c_.TileBox1))
        FormMouseWheel(wheel->angleDelta().y() < 0);
    // Consumed even when no branch applied, so a turn over another control goes no further.
    return true;
}

// ---- The town map ----

void TMainForm::RegionCombo1Change()
{
    const int region = c_.RegionCombo1->currentIndex();
    if (region < 0)
        return;
    if (!files_->askToSaveChanges()) {
        const QSignalBlocker blocker(c_.RegionCombo1);
        c_.RegionCombo1->setCurrentIndex(document_.region().value_or(-1));
        return;
    }
    document_.loadRegion(region);
}

void TMainForm::MapLoaded(int region)
{
    map_->drawAll();
    tools_->drop();
    c_.MapBox1->show();
    // An import is an edit, so a read-only image does not offer it; an export only reads the map.
    c_.MapImport1->setEnabled(!document_.isReadOnly());
    c_.MapExport1->setEnabled(true);
    // The region's name is copied now, so a later language change still names the region that was
    // loaded, whatever the list shows by then.
    showStatus(ActionPanel, [name = c_.RegionCombo1->itemText(region)] { return MapLoadedText(name); });
}

void TMainForm::MapBox1MouseDown(Qt::MouseButton button, QPoint pixel)
{
    const MapTransform &map = c_.MapBox1->transform();
    const auto cell = map.cellAt(pixel);
    if (!mapEditorMode()) {
        tools_->pressArea(areas_->list(document_.version())->currentIndex(), cell, map.locationAt(pixel));
        return;
    }
    if (!cell)
        return;
    // Picking a tile edits nothing, so it stays on a read-only image; an edit is refused there.
    if (button != Qt::LeftButton) {
        tiles_->setCurrentCell(document_.map()[*cell]);
        tools_->picked(document_.map()[*cell].tile);
    } else {
        tools_->press(cell);
    }
}

void TMainForm::MapBox1MouseMove(QPoint pixel)
{
    const MapTransform &map = c_.MapBox1->transform();
    const auto cell = map.cellAt(pixel);
    // Told even when the pointer is off the map, with an empty cell, so this has to stay before
    // the return below.
    tools_->move(cell);
    if (!cell)
        return;
    // A position is the same in every language, so the text is set directly. It also replaces the
    // last message in that panel.
    setPanelText(ActionPanel, CellStatusText(*cell, document_.mapPos()));
    if (mapEditorMode())
        c_.MapBox1->highlightCell(*cell);
    else
        c_.MapBox1->highlightLocation(map.locationAt(pixel));
}

void TMainForm::MapBox1MouseUp()
{
    tools_->release();
}

// ---- Area locations ----

void TMainForm::AreaCombo1Change(int item)
{
    // The list and the marker are not set here but in AreaChanged, once the document confirms the
    // choice.
    document_.chooseArea(item);
}

// A chosen area shows its marker; an undone or redone move shows its area again, and in the
// map editor mode its marker stays hidden.
void TMainForm::AreaChanged(int item)
{
    areas_->list(document_.version())->setCurrentIndex(item);
    if (!mapEditorMode())
        c_.MapBox1->showMarker(document_.location());
}

// The list shows the names as they are now, the chosen area still chosen.
void TMainForm::AreaNamesChanged()
{
    areas_->fill(document_);
    if (document_.area() >= 0)
        areas_->list(document_.version())->setCurrentIndex(document_.area());
}

// ---- Worldmap files ----

void TMainForm::MapExport1Click()
{
    const QString path = dialogs_->chooseMapToExport(this);
    if (path.isEmpty())
        return;
    if (auto error = ExportMap(path, document_.mapBlock(), document_.path(), MapFileKindFor(path)))
        dialogs_->showError(this, FileErrorText(*error));
}

void TMainForm::MapImport1Click()
{
    const QString path = dialogs_->chooseMapToImport(this);
    if (!path.isEmpty())
        ImportWorldmap(path);
}

void TMainForm::ImportWorldmap(const QString &path)
{
    MapBlock imported = document_.mapBlock();
    const auto read = ImportMap(path, imported, document_.format().cellFormat);
    if (const auto *error = std::get_if<FileError>(&read)) {
        dialogs_->showError(this, FileErrorText(*error));
        return;
    }
    if (const auto error = document_.importMap(imported)) {
        dialogs_->showError(this, FileErrorText(*error));
        return;
    }
    showStatus(ActionPanel, [bytes = std::get<int>(read)] { return MapImportedText(bytes); });
}

// ---- Files dropped on the window ----

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    // Entering and moving are judged by the same test, so the pointer's sign does not change on
    // the way.
    dragMoveEvent(event);
}

// A drag the window cannot take is left ignored, so the pointer shows it would not be accepted.
void TMainForm::dragMoveEvent(QDragMoveEvent *event)
{
    if (files_->usableDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The file is opened once the drop has returned, so the program it was dragged from is not
// held up while a dialog of ours waits for an answer.
void TMainForm::dropEvent(QDropEvent *event)
{
    const auto file = files_->usableDrop(event->mimeData());
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QMetaObject::invokeMethod(this, [this, file = *file] { files_->dropped(file); }, Qt::QueuedConnection);
}
