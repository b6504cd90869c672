#pragma once
// The image or the disassembly's sources being edited, the region and area chosen in it, its
// town map graphics and the steps that can be undone: everything an edit changes, and every
// rule of it. Every edit is one step of the history; the map's, the locations' and the names' go
// into the store (the image held in memory, editor/image_store.h, or the sources' values,
// editor/sources_store.h) at once, the graphics' are held with the graphics read and written
// into it at the save. Views read the document and repaint from its signals.

#include "editor/area_locations.h"
#include "editor/history_steps.h"
#include "editor/image_store.h"
#include "editor/image_tiles.h"
#include "editor/sources_store.h"
#include "editor/locations.h"
#include "editor/name_check.h"
#include "editor/map_tools.h"
#include "editor/picture_import.h"
#include "editor/town_map.h"
#include "rom/file_io.h"
#include "rom/rom_file.h"

#include <QObject>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace zol {

// Where a save wrote the loaded map and the chosen area's entry (0 before any area was
// chosen), as the status bar reports them.
struct SavedPlaces {
    qint32 mapPos = 0;
    qint32 locPos = 0;
};

struct SaveOutcome : StoreSave {
    // Nothing when the save had no changes to report.
    std::optional<SavedPlaces> saved;
};

// Why an edit of the names was refused: the image cannot be written, or the names' checks.
using EditRefusal = std::variant<FileError, NameRefusal>;

class Document : public QObject, private HistoryTarget {
    Q_OBJECT
public:
    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    // The names of the steps the document makes itself; without it they have none.
    void setStepNamer(StepNamer namer) { stepNamer_ = std::move(namer); }
    QString stepText(const StepName &name) const override { return stepNamer_ ? stepNamer_(name) : QString(); }
    // Names every step of the history again, as the namer words it now: after a change of
    // language.
    void nameStepsAgain();

    // Opens the image at path in place of any other; on failure no image is left open.
    std::variant<Version, InvalidRom, FileError> open(const QString &path, OpenMode mode = OpenMode::Edit);
    // Opens the town map sources of the disassembly at root in the same way.
    std::variant<Version, SourcesProblem> openSources(const QString &root, OpenMode mode = OpenMode::Edit);
    bool hasImage() const { return store_ != nullptr; }
    // Whether what is open is a disassembly's sources rather than an image.
    bool isSources() const { return sources_ != nullptr; }
    // A read-only image is only viewed: every edit and every save is refused, with why.
    bool isReadOnly() const { return writeRefusal().has_value(); }
    // Why the open image cannot be written back; nothing while it can be.
    const std::optional<FileError> &writeRefusal() const;
    // The open image, for what only an image has (the bytes a patch starts from): only while
    // the store is an image. The game's version, from the format.
    const RomImage &rom() const { return image_->image(); }
    // The sources as read or last saved, for what only a tree has (its files): only while the
    // store is a folder's.
    const TownMapSources &sources() const { return sources_->sources(); }
    Version version() const { return format().version; }
    // What the document edits in the open image, and the image's file.
    const MapFormat &format() const { return store_->format(); }
    const QString &path() const { return store_->path(); }
    // The files to watch for writes by another program.
    QStringList watchedPaths() const { return store_->watchedPaths(); }
    // The names the area list shows (AreaNames), and whether they are the ones the image stores.
    QStringList areaNames() const;
    bool showsStoredNames() const;
    // The area's name as the image stores it, its breaks shown as ¯ and ·.
    QString storedNameText(int item) const;
    // The image's names as they stand, or why none can be written, and a check of a new name
    // among them (CheckAreaName).
    std::variant<NamePool, NameRefusal> namePool() const;
    NameCheck checkAreaName(const NamePool &pool, int item, const QString &text) const;
    // Every area, in list order, with the location its entry holds.
    QList<AreaLocation> areaLocations() const;
    // Whether another program wrote the file since the image was read or last saved.
    bool changedOnDisk() const;
    // Reads the file again in place of the image in memory, dropping every unsaved edit and
    // the history, and keeps the region and the area chosen while the new image has them.
    // On failure the image in memory stays as it was.
    std::variant<Version, InvalidRom, FileError, SourcesProblem> reload();

    // Shows the region's map. Cell edits of the region shown before that were not saved are
    // dropped, with their steps; moves stay, and so do their steps. False for a region the
    // image lacks.
    bool loadRegion(int region);
    std::optional<int> region() const { return region_; }
    const MapCells &map() const { return map_; }
    // The loaded map as the image stores it.
    MapBlock mapBlock() const;
    // A region's map as the store holds it now, edits of the loaded one included.
    std::optional<MapCells> storedMap(int region) const { return store_->readMap(region); }
    // Where the loaded map lies in the image.
    qint32 mapPos() const { return mapPos_; }

    // A stroke puts one cell value on every cell the pointer passes over while it is held.
    // False, starting nothing, for a read-only image, without a loaded map, for a cell outside
    // it or for a value the image cannot store.
    bool startStroke(int cell, MapCell value);
    // Carries the stroke to the cell, painting every cell on the way from the cell painted
    // last, so a fast pointer leaves no gaps.
    void continueStroke(int cell);
    // The pointer left the map: the stroke goes on from wherever it comes back.
    void leaveMap();
    bool isPainting() const { return painting_; }
    // Ends the stroke in progress as one step; a stroke that changed nothing is no step.
    void endStroke();
    // Puts an imported Worldmap, as the image stores it, in place of the loaded map, as one
    // step; a map identical to the loaded one is no step. Refused, changing nothing, for a
    // cell the image cannot store.
    std::optional<FileError> importMap(const MapBlock &imported);
    // Puts each value on its cell as one step named `name`, as the tools do; returns how many
    // cells changed, and a change of none is no step. Refused, changing nothing, for a
    // read-only image, without a loaded map, or when a value cannot be stored.
    std::variant<int, FileError> editCells(const std::vector<CellValue> &values, const StepName &name);
    // Puts a picture's cells in place of the loaded map and its new tiles, with their palettes,
    // into the graphics, as one step; returns how many cells changed, and an import that
    // changes nothing is no step. Refused, changing nothing, for a read-only image, without a
    // loaded map, for a cell the image cannot store, or for new tiles where tiles cannot be edited.
    std::variant<int, FileError> importPicture(const PictureImport &import);

    // Makes area-list item `item` the chosen area and reads its location. Every move is
    // written into the image when it is made, so choosing writes nothing. False for an item
    // the image has no entry for.
    bool chooseArea(int item);
    int area() const { return area_; }
    const TMapLoc &location() const { return location_; }
    // Where the chosen area's entry lies in the image; 0 before any area was chosen.
    qint32 locPos() const { return locPos_; }
    // Moves area-list item `item` to this location and writes it into the image, as one step;
    // an item the image has no entry for is refused.
    std::optional<FileError> moveArea(int item, TMapLoc location);
    // The same for a step of the keyboard: steps of one area in a row make a single step.
    std::optional<FileError> stepArea(int item, TMapLoc location);
    // Puts one location into each entry, in entry order, as one step; returns how many entries
    // changed. Refused for a list that is not one location an entry.
    std::variant<int, FileError> importLocations(const QList<TMapLoc> &locations);

    // Renames area-list item `item` to `text`, its breaks written as ¯ and ·, in the image, as
    // one step; a name the checks refuse is not written, and the refusal says why.
    std::optional<EditRefusal> renameArea(int item, const QString &text);
    // Puts names the checks let through in place of the image's, as one step named `name`; a
    // pool equal to the image's is no step.
    std::optional<EditRefusal> replaceNames(const NamePool &names, const StepName &name);

    // Reads the image's own town map graphics on the first call for each image, signalling
    // graphicsChanged, and gives them; the views draw from them. Nothing before an image is open.
    const std::variant<MapGraphics, GraphicsProblem> *readGraphics();
    // The graphics as edited, once read, while they can be edited: nothing for a read-only
    // image. Their edits are held here, each one step, and written into the image on save.
    const MapGraphics *editableGraphics() const;
    // Why the tiles of the graphics read cannot be edited, when their palettes and colours can.
    const std::optional<GraphicsProblem> &tileEditRefusal() const { return tileEditRefusal_; }
    // A stroke of the tile editor puts one shade on every pixel of one map tile it passes over;
    // the whole stroke is one step. False, starting nothing, when the graphics cannot be
    // edited or for a tile, pixel or shade out of range.
    bool startTileStroke(int tile, int pixel, int shade);
    void continueTileStroke(int pixel);
    void endTileStroke();
    // Gives a map tile the palette, its nibble of the palette map, as one step.
    bool setTilePalette(int tile, int palette);
    // Changes one colour of a colour set, as the game stores it, as one step; in every set that
    // shares the palette's bytes.
    bool setColour(int set, int palette, int index, quint16 word);
    // Puts the shades of all the map's tiles at once, as one step; tiles that do not change
    // keep their bytes.
    bool importTiles(const std::vector<TileShades> &tiles);

    QUndoStack &history() { return history_; }
    const QUndoStack &history() const { return history_; }
    // Whether the image in memory holds edits its file does not.
    bool isModified() const { return modified_; }
    // Writes the whole image back to its file, or a folder's changed files; a read-only
    // document's save is refused.
    SaveOutcome save(OutsideWrites outsideWrites = OutsideWrites::Refused);
    // The image as a save would write it now: the edited graphics in it, its global checksum
    // kept. Refused when the edited tiles do not fit.
    std::variant<QByteArray, FileError> bytesToSave() const;
    // Writes the image as a save would, to another file: the document still names its own,
    // which keeps its unsaved edits and history. Refused onto the image's own file, however
    // named. A read-only image is copied too.
    SaveOutcome saveCopy(const QString &path) const;

signals:
    void regionLoaded(int region);
    // The image was read again from its file.
    void reloaded();
    // Cells of the loaded map that changed.
    void cellsChanged(const std::vector<int> &cells);
    // The chosen area, or its location, changed.
    void areaChanged(int item);
    void modifiedChanged(bool modified);
    // Area names changed in the image.
    void namesChanged();
    // The image's graphics were read, or edited.
    void graphicsChanged();

private:
    // Forgets the store open, its region, area, graphics and history.
    void close();
    bool isArea(int item) const;
    bool putCell(int cell, MapCell value);
    StepName moveName(int item) const;
    // What the history's steps put into the document, each through the store.
    bool rebuildingHistory() const override { return rebuildingHistory_; }
    // Puts cell values into the store and the loaded map; false when the store refused one.
    bool putCells(const std::vector<CellChange> &changes, MapCell CellChange::*side) override;
    bool placeArea(int item, TMapLoc location) override;
    bool putLocations(const std::vector<LocationChange> &changes, TMapLoc LocationChange::*side) override;
    bool putNames(const NamePool &names) override;
    void putGraphicsContent(const MapGraphics &content) override;
    void setModified(bool modified);
    void updateModified();
    // Drops the steps that go with the region left, keeping the others where they stand.
    void keepStepsAcrossRegions();
    void dropEditsInProgress();
    // Takes the names from `before`, the store's now, to `names` as one step.
    std::optional<EditRefusal> pushNames(const NamePool &before, const NamePool &names, const StepName &name);
    MapGraphics *graphicsToEdit();
    // Takes the graphics from what they are now to `after` as one step.
    void pushGraphicsEdit(MapGraphics after, const StepName &name);
    // Where a save writes the loaded map and the chosen area's entry, when it has changes to report.
    std::optional<SavedPlaces> savedPlaces() const;

    StepNamer stepNamer_;
    std::unique_ptr<TownMapStore> store_;
    // The store, while it is an image, or while it is a folder's sources.
    ImageStore *image_ = nullptr;
    SourcesStore *sources_ = nullptr;
    std::optional<int> region_;
    MapCells map_{};
    // The loaded map as the file holds it, put back when another region is loaded.
    MapCells savedMap_{};
    qint32 mapPos_ = 0;
    int area_ = -1;
    TMapLoc location_;
    qint32 locPos_ = 0;
    std::optional<std::variant<MapGraphics, GraphicsProblem>> graphics_;
    std::optional<GraphicsProblem> tileEditRefusal_;
    // The graphics as they were when the tile stroke in progress began.
    std::optional<MapGraphics> tileStrokeStart_;
    int strokeTile_ = 0;
    int strokeShade_ = 0;

    MapCell strokeValue_;
    bool painting_ = false;
    // The cell the stroke in progress painted last; none once the pointer left the map.
    std::optional<int> strokeCell_;
    // The map as it was when the stroke in progress began.
    MapCells strokeStart_{};

    bool modified_ = false;
    // Whether the history's clean step is what the file holds.
    bool cleanStepSaved_ = true;
    // While the history is rebuilt its steps are put in place without touching the image,
    // which already holds what they leave.
    bool rebuildingHistory_ = false;
    // Declared last, so it goes first: its last signals still find every member above.
    QUndoStack history_;
};

}  // namespace zol
