#include "shell/main_form.h"

#include "editor/area_names.h"
#include "editor/editing.h"
#include "editor/map_file.h"
#include "editor/palette.h"
#include "editor/status_text.h"
#include "resources/program_icon.h"
#include "rom/rom_file.h"
#include "shell/about.h"
#include "shell/hilight_shape.h"
#include "shell/map_box.h"
#include "shell/picture_box.h"
#include "shell/status_panel.h"
#include "shell/tile_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QWheelEvent>

using namespace zol;

namespace {
constexpr int HilightSize = 17;

// Shows the area names an image stores in place of the French games' list.
void FillAreaList(QComboBox *list, const QStringList &names)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(names);
    list->setCurrentIndex(-1);
}
}

TMainForm::TMainForm(std::unique_ptr<Dialogs> dialogs, QString tilesetPath)
    : dialogs_(std::move(dialogs)), tilesetPath_(std::move(tilesetPath))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("ZOL Town Map Editor"));
    setWindowIcon(zol::ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    c_ = CreateControls(*this);
    CreateEditItems(c_, history_.stack());
    setAcceptDrops(true);
    c_.MapBox1->showPicture(&mapPicture_.image());
    ConnectHandlers();
    FormCreate();
    setFixedSize(sizeHint());
    move(screen()->availableGeometry().center() - rect().center());
}

QString TMainForm::panelText(int panel) const
{
    return c_.Panels[panel]->text();
}

void TMainForm::setPanelText(int panel, const QString &text)
{
    c_.Panels[panel]->setText(text);
}

void TMainForm::ConnectHandlers()
{
    connect(c_.Open1, &QAction::triggered, this, &TMainForm::Open1Click);
    connect(c_.Save1, &QAction::triggered, this, &TMainForm::Save1Click);
    connect(c_.MapImport1, &QAction::triggered, this, &TMainForm::MapImport1Click);
    connect(c_.MapExport1, &QAction::triggered, this, &TMainForm::MapExport1Click);
    connect(c_.Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);
    connect(c_.About1, &QAction::triggered, this, &TMainForm::About1Click);
    connect(c_.ModeButtons, &QButtonGroup::idClicked, this, &TMainForm::ModeGroup1Click);
    connect(c_.RegionCombo1, &QComboBox::currentIndexChanged, this, &TMainForm::RegionCombo1Change);
    // Choosing the area already chosen shows its marker again, after mode "1" hid it.
    connect(c_.AreaCombo1, &QComboBox::activated, this, &TMainForm::AreaCombo1Change);
    connect(c_.AreaCombo2, &QComboBox::activated, this, &TMainForm::AreaCombo1Change);
    connect(c_.TileBox1, &TileBox::pressed, this, &TMainForm::TileBox1MouseDown);
    connect(c_.TileBox1, &TileBox::moved, this, &TMainForm::TileBox1MouseMove);
    connect(c_.MapBox1, &MapBox::pressed, this, &TMainForm::MapBox1MouseDown);
    connect(c_.MapBox1, &MapBox::moved, this, &TMainForm::MapBox1MouseMove);
    connect(c_.MapBox1, &MapBox::released, this, &TMainForm::MapBox1MouseUp);
    connect(c_.MapBox1, &MapBox::entered, this, &TMainForm::MapBox1MouseEnter);
    c_.Form->installEventFilter(this);
}

void TMainForm::FormCreate()
{
    c_.MapPosBox1->setPicture(QPixmap::fromImage(SeeThroughMarker()));
}

// ---- Opening and saving the image ----

void TMainForm::Open1Click()
{
    const QString path = dialogs_->chooseRomToOpen(this);
    if (!path.isEmpty())
        OpenRomFile(path);
}

void TMainForm::OpenFileAtStart(const QString &path)
{
    if (const QFileInfo info(path); info.exists() && !CanBeSavedInPlace(info)) {
        dialogs_->warnReadOnlyRom(this, info.fileName());
        return;
    }
    OpenRomFile(path);
}

void TMainForm::OpenRomFile(const QString &path)
{
    state_.Rom.reset();
    auto opened = OpenRom(path);
    if (auto *error = std::get_if<FileError>(&opened)) {
        dialogs_->showError(this, error->message());
        return;
    }
    if (const auto *invalid = std::get_if<InvalidRom>(&opened)) {
        state_.Game.reset();
        dialogs_->warnInvalidRom(this, invalid->detail);
        setPanelText(1, QStringLiteral("Rom non valide"));
        return;
    }
    state_.Rom = std::get<RomImage>(std::move(opened));
    state_.Game = state_.Rom->version();
    setPanelText(1, GameText(*state_.Rom));
    if (ShowsStoredNames(*state_.Rom))
        FillAreaList(state_.Game == Version::Cristal ? c_.AreaCombo2 : c_.AreaCombo1, AreaNames(*state_.Rom));
    if (!LoadTileset())
        return;
    EnableEditing();
}

// Puts the window in its editing state once an image and the tile set are loaded.
void TMainForm::EnableEditing()
{
    c_.Open1->setEnabled(false);
    c_.Save1->setEnabled(true);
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
    state_.Modified = false;
}

void TMainForm::Save1Click()
{
    SaveImage();
}

bool TMainForm::SaveImage()
{
    const SaveOutcome outcome = SaveEdits(state_);
    if (outcome.error) {
        dialogs_->showError(this, outcome.error->message());
        return false;
    }
    if (!outcome.status.isEmpty())
        setPanelText(0, outcome.status);
    history_.markSaved();
    return true;
}

bool TMainForm::AskToSaveChanges()
{
    if (!state_.Modified)
        return true;
    switch (dialogs_->askSaveChanges(this)) {
    case Dialogs::SaveAnswer::Yes: return SaveImage();
    case Dialogs::SaveAnswer::No: return true;
    case Dialogs::SaveAnswer::Cancel: return false;
    }
    return false;
}

bool TMainForm::FormCloseQuery()
{
    return AskToSaveChanges();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::About1Click()
{
    TAboutForm about(this);
    dialogs_->runModal(about);
}

// ---- Modes ----

bool TMainForm::mapEditorMode() const
{
    return c_.ModeButtons->checkedId() == 0;
}

void TMainForm::ModeGroup1Click()
{
    if (mapEditorMode()) {
        c_.AreaGroup1->hide();
        c_.TileBox1->show();
        c_.TileGroup1->show();
        c_.MapPosBox1->hide();
    } else {
        c_.TileBox1->hide();
        c_.TileGroup1->hide();
        c_.AreaGroup1->show();
        ReadAreaNames();
    }
}

void TMainForm::ReadAreaNames()
{
    const bool cristal = state_.Game == Version::Cristal;
    if (!cristal)
        c_.AreaCombo1->show();
    c_.AreaCombo1->setEnabled(true);
    if (cristal) {
        c_.AreaCombo2->show();
        // The Or and Argent list lies unseen beneath the Cristal list: it must not take
        // the keyboard focus, where it could change without the user seeing it.
        c_.AreaCombo1->setFocusPolicy(Qt::NoFocus);
    }
    c_.AreaCombo2->setEnabled(true);
}

// ---- Tile set and palette ----

bool TMainForm::LoadTileset()
{
    if (auto error = state_.Tileset.load(tilesetPath_)) {
        dialogs_->showError(this, error->message());
        return false;
    }
    DrawTiles();
    // The preview shows the current tile from the start rather than staying blank
    // until a region is loaded.
    UpdateCurrentTile();
    return true;
}

void TMainForm::DrawTiles()
{
    c_.TileBox1->setPicture(RenderPalette(state_.Tileset));
    c_.TileBox1->show();
}

void TMainForm::UpdateCurrentTile()
{
    c_.CurrentPaint1->setPicture(QPixmap::fromImage(state_.Tileset.tile(state_.CurTile)));
}

// While a button is held the palette also receives positions outside itself; they choose nothing.
void TMainForm::TileBox1MouseDown(QPoint pixel)
{
    if (const auto tile = PaletteTileAt(pixel)) {
        state_.CurTile = *tile;
        UpdateCurrentTile();
    }
}

void TMainForm::TileBox1MouseMove(QPoint pixel)
{
    if (const auto tile = PaletteTileAt(pixel))
        setPanelText(0, PaletteStatusText(*tile));
}

void TMainForm::FormMouseWheel(bool down)
{
    if (!state_.Rom || !state_.Tileset.isLoaded())
        return;
    state_.CurTile = down ? PreviousTile(state_.CurTile) : NextTile(state_.CurTile);
    UpdateCurrentTile();
}

// Wheel steps over the map, the palette or the bare window change the current tile;
// over any other control they do nothing here.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != c_.Form || event->type() != QEvent::Wheel)
        return QMainWindow::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    QWidget *under = c_.Form->childAt(wheel->position().toPoint());
    const bool turned = !wheel->angleDelta().isNull();  // touchpads also send empty messages
    if (turned && (under == nullptr || under == c_.MapBox1 || under == c_.TileBox1))
        FormMouseWheel(wheel->angleDelta().y() < 0);
    return true;
}

// ---- The town map ----

void TMainForm::RegionCombo1Change()
{
    const int region = c_.RegionCombo1->currentIndex();
    if (region < 0)
        return;
    if (!AskToSaveChanges()) {
        const QSignalBlocker blocker(c_.RegionCombo1);
        c_.RegionCombo1->setCurrentIndex(loadedRegion_);
        return;
    }
    LoadMap(Region(region));
}

void TMainForm::LoadMap(Region region)
{
    LoadRegionMap(state_, region);
    history_.clear();
    loadedRegion_ = region;
    DrawMap();
    c_.MapBox1->show();
    c_.MapImport1->setEnabled(true);
    c_.MapExport1->setEnabled(true);
    UpdateCurrentTile();
    setPanelText(0, MapLoadedText(c_.RegionCombo1->itemText(region)));
}

void TMainForm::DrawMap()
{
    mapPicture_.drawAll(state_.Map, state_.Tileset);
    c_.MapBox1->refresh(c_.MapBox1->rect());
}

void TMainForm::showCells(const std::vector<CellChange> &changes)
{
    for (const CellChange &change : changes)
        DrawCell(change.cell);
}

void TMainForm::DrawCell(int cell)
{
    mapPicture_.drawCell(state_.Map, state_.Tileset, cell);
    c_.MapBox1->refresh(QRect(CellOrigin(cell), QSize(TileSize, TileSize)));
}

void TMainForm::MapBox1MouseDown(Qt::MouseButton button, QPoint pixel)
{
    if (!mapEditorMode()) {
        const int item = AreaList()->currentIndex();
        if (item < 0 || !CellAt(pixel))
            return;
        history_.moveArea(item, pixel);
        return;
    }
    if (button != Qt::LeftButton) {
        if (PickAt(state_, pixel))
            UpdateCurrentTile();
        return;
    }
    if (const auto cell = StartStroke(state_, pixel))
        DrawCell(*cell);
}

void TMainForm::MapBox1MouseMove(QPoint pixel)
{
    const std::vector<int> painted = ContinueStroke(state_, pixel);
    const auto cell = CellAt(pixel);
    if (!cell)
        return;
    setPanelText(0, CellStatusText(*cell, state_.MapPos));
    const QPoint origin = c_.MapBox1->pos();
    const QPoint step = mapEditorMode() ? QPoint(pixel.x() / 16 * 16, pixel.y() / 16 * 16)
                                        : QPoint(pixel.x() / 2 * 2 - 8, pixel.y() / 2 * 2 - 8);
    c_.Hilight->setGeometry(QRect(origin + step, QSize(HilightSize, HilightSize)));
    for (int changed : painted)
        DrawCell(changed);
}

void TMainForm::MapBox1MouseUp()
{
    history_.recordStroke(EndStroke(state_));
}

void TMainForm::MapBox1MouseEnter()
{
    c_.Hilight->show();
}

// ---- Area locations ----

QComboBox *TMainForm::AreaList() const
{
    return state_.Game == Version::Cristal ? c_.AreaCombo2 : c_.AreaCombo1;
}

void TMainForm::AreaCombo1Change()
{
    const int item = AreaList()->currentIndex();
    if (item < 0)
        return;
    ChooseArea(state_, item);
    PlaceMarker();
}

// An undone or redone move shows its area again; in the map editor mode its marker stays hidden.
void TMainForm::showArea(int item)
{
    AreaList()->setCurrentIndex(item);
    if (!mapEditorMode())
        PlaceMarker();
}

void TMainForm::PlaceMarker()
{
    c_.MapPosBox1->move(MarkerTopLeft(state_.MapLoc, c_.MapBox1->pos()));
    c_.MapPosBox1->show();
}

// ---- Worldmap files ----

void TMainForm::MapExport1Click()
{
    const QString path = dialogs_->chooseMapToExport(this);
    if (path.isEmpty())
        return;
    if (auto error = ExportMap(path, state_.Map, state_.Rom->path(), MapFileKindFor(path)))
        dialogs_->showError(this, error->message());
}

void TMainForm::MapImport1Click()
{
    const QString path = dialogs_->chooseMapToImport(this);
    if (!path.isEmpty())
        ImportWorldmap(path);
}

void TMainForm::ImportWorldmap(const QString &path)
{
    MapCells imported = state_.Map;
    if (auto error = ImportMap(path, imported)) {
        dialogs_->showError(this, error->message());
        return;
    }
    history_.importMap(imported);
}

// ---- Files dropped on the window ----

// An image is taken even once one is open, to say why it cannot be; a Worldmap needs a loaded map.
std::optional<DroppedFile> TMainForm::UsableDrop(const QMimeData *data) const
{
    auto file = DroppedFileIn(data);
    if (file && file->kind == DroppedFile::Kind::Worldmap && !c_.MapImport1->isEnabled())
        return std::nullopt;
    return file;
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

// A drag the window cannot take is left ignored, so the pointer shows it would not be accepted.
void TMainForm::dragMoveEvent(QDragMoveEvent *event)
{
    if (UsableDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The file is opened once the drop has returned, so the program it was dragged from is not
// held up while a dialog of ours waits for an answer.
void TMainForm::dropEvent(QDropEvent *event)
{
    const auto file = UsableDrop(event->mimeData());
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QMetaObject::invokeMethod(this, [this, file = *file] { FileDropped(file); }, Qt::QueuedConnection);
}

void TMainForm::FileDropped(const DroppedFile &file)
{
    if (file.kind == DroppedFile::Kind::Worldmap)
        ImportWorldmap(file.path);
    else if (c_.Open1->isEnabled())
        OpenRomFile(file.path);
    else
        dialogs_->showError(this, QStringLiteral("Une Rom est déjà ouverte. Relancez le programme pour en éditer une autre."));
}
