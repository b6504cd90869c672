#pragma once
// The image being edited, the region and area chosen in it, and the steps that can be undone:
// everything an edit changes. Views read it and repaint from its signals.

#include "editor/locations.h"
#include "editor/town_map.h"
#include "rom/file_io.h"
#include "rom/rom_file.h"

#include <QObject>
#include <QUndoStack>
#include <optional>
#include <variant>
#include <vector>

namespace zol {

struct SaveOutcome {
    std::optional<FileError> error;
    // What the status bar reports, empty when the save had no changes to report.
    QString status;
};

class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject *parent = nullptr);

    // Opens the image at path in place of any other; on failure no image is left open.
    // An image that could not be saved back where it lies is refused.
    std::variant<Version, InvalidRom, FileError> open(const QString &path);
    bool hasImage() const { return rom_.has_value(); }
    // The open image and its version; only while there is one.
    const RomImage &rom() const { return *rom_; }
    Version version() const { return rom_->version(); }

    // Reads the region's map from the image and forgets the steps of the map before it.
    void loadRegion(Region region);
    std::optional<Region> region() const { return region_; }
    const MapCells &map() const { return map_; }
    // Where the loaded map lies in the image.
    qint32 mapPos() const { return mapPos_; }

    // A stroke puts one tile on every cell the pointer passes over while it is held.
    void startStroke(int cell, quint8 tile);
    // Carries the stroke to the cell, painting every cell on the way from the cell painted
    // last, so a fast pointer leaves no gaps.
    void continueStroke(int cell);
    // The pointer left the map: the stroke goes on from wherever it comes back.
    void leaveMap();
    bool isPainting() const { return painting_; }
    // Ends the stroke in progress as one step; a stroke that changed nothing is no step.
    void endStroke();
    // Puts an imported Worldmap in place of the loaded map, as one step.
    void importMap(const MapCells &imported);

    // Makes area-list item `item` the chosen area and reads its location. Every move is
    // written into the image when it is made, so choosing writes nothing.
    void chooseArea(int item);
    int area() const { return area_; }
    const TMapLoc &location() const { return location_; }
    // Where the chosen area's entry lies in the image; 0 before any area was chosen.
    qint32 locPos() const { return locPos_; }
    // Moves area-list item `item` to this location and writes it into the image, as one step;
    // an entry the image is too short to hold is refused.
    std::optional<FileError> moveArea(int item, TMapLoc location);
    // The same for a step of the keyboard: steps of one area in a row make a single step.
    std::optional<FileError> stepArea(int item, TMapLoc location);

    QUndoStack &history() { return history_; }
    // Whether the image in memory holds edits its file does not.
    bool isModified() const { return modified_; }
    // Puts unsaved edits into the image and writes the whole image back to its file.
    SaveOutcome save();

signals:
    void regionLoaded(zol::Region region);
    // Cells of the loaded map whose tile changed.
    void cellsChanged(const std::vector<int> &cells);
    // The chosen area, or its location, changed.
    void areaChanged(int item);
    void modifiedChanged(bool modified);

private:
    friend class MapEdit;
    friend class AreaMove;

    qint32 mapOffset(Region region) const;
    qint32 entryOffset(int item) const;
    void putCells(const std::vector<CellChange> &changes, quint8 CellChange::*side);
    bool placeArea(int item, TMapLoc location);
    void setModified(bool modified);
    void updateModified();

    std::optional<RomImage> rom_;
    std::optional<Region> region_;
    MapCells map_{};
    qint32 mapPos_ = 0;
    int area_ = -1;
    TMapLoc location_;
    qint32 locPos_ = 0;

    quint8 strokeTile_ = 0;
    bool painting_ = false;
    // The cell the stroke in progress painted last; none once the pointer left the map.
    std::optional<int> strokeCell_;
    // The map as it was when the stroke in progress began.
    MapCells strokeStart_{};

    QUndoStack history_;
    bool modified_ = false;
    // Whether the history's clean step is what the file holds.
    bool cleanStepSaved_ = true;
};

}  // namespace zol
