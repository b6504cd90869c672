#pragma once
// The steps of the edit history: each holds the values an edit changed (cells, locations,
// names, graphics) both ways, and puts them into the document through HistoryTarget.

#include "editor/image_tiles.h"
#include "editor/locations.h"
#include "editor/town_map.h"
#include "rom/name_pool.h"

#include <QUndoCommand>
#include <functional>
#include <optional>
#include <vector>

namespace zol {

// What a step of the history did, for its name in the Edit menu. A step keeps it, so that it
// can be named again in another language.
struct StepName {
    enum class Kind {
        Paint, Paste, Fill, Rectangle, Cut, ClearSelection, ReplaceTile, ImportMap,
        Move, ImportLocations, Rename, ImportNames,
        EditTile, TilePalette, ChangeColour, ImportTiles, ImportPicture
    };

    StepName(Kind kind, QString area = {}, int tile = 0) : kind(kind), area(std::move(area)), tile(tile) {}

    Kind kind;
    // The area moved or renamed, as the area list names it.
    QString area;
    // The tile edited.
    int tile = 0;
};
// Words a step's name: the window gives wording/document_texts.h's.
using StepNamer = std::function<QString(const StepName &)>;

// An area's location before and after an edit.
struct LocationChange {
    int item;
    TMapLoc before;
    TMapLoc after;
};

// What the steps put their values into: the document, through these and nothing else. Each
// put gives false when the document refused a value.
class HistoryTarget {
public:
    // While the history is rebuilt its steps are put in place without touching the document,
    // which already holds what they leave.
    virtual bool rebuildingHistory() const = 0;
    virtual QString stepText(const StepName &name) const = 0;
    virtual bool putCells(const std::vector<CellChange> &changes, MapCell CellChange::*side) = 0;
    // Puts the area's location and makes it the chosen area.
    virtual bool placeArea(int item, TMapLoc location) = 0;
    virtual bool putLocations(const std::vector<LocationChange> &changes, TMapLoc LocationChange::*side) = 0;
    virtual bool putNames(const NamePool &names) = 0;
    virtual void putGraphicsContent(const MapGraphics &content) = 0;

protected:
    ~HistoryTarget() = default;
};

// Whether a step's changes are in the document already when the step is pushed: a stroke puts
// its cells as the pointer moves, so the history's first redo of it puts nothing.
enum class Applied { No, Yes };

// One step of the history, which puts its changes into the document both ways. A step that
// outlives a change of region gives a copy of itself for the history that follows.
class HistoryStep : public QUndoCommand {
public:
    HistoryStep(HistoryTarget &target, const StepName &name, Applied applied = Applied::No);
    void nameAgain();
    // A step the document refuses is no step: it leaves the history at once.
    void undo() final;
    void redo() final;
    // Nothing for a step that goes with the region it was taken in.
    virtual HistoryStep *keptCopy() const { return nullptr; }

protected:
    // Puts the step's changes, or takes them back; false when the document refused one.
    virtual bool put(bool forward) = 0;

    HistoryTarget &target_;
    const StepName name_;

private:
    // The first redo of a step already applied has nothing to put.
    bool applied_;
};

// Cells of the map changed by one stroke or one import, both ways.
class MapEdit : public HistoryStep {
public:
    MapEdit(HistoryTarget &target, std::vector<CellChange> changes, const StepName &name,
            Applied applied = Applied::No);

private:
    bool put(bool forward) override;

    const std::vector<CellChange> changes_;
};

// One area's location moved. Steps of one area in a row make one move.
class AreaMove : public HistoryStep {
public:
    enum Kind { Press = -1, Step = 1 };

    // `name` names the move, with the area as the area list shows it.
    AreaMove(HistoryTarget &target, LocationChange move, Kind kind, const StepName &name);
    int id() const override { return kind_; }
    bool mergeWith(const QUndoCommand *other) override;
    // A copy is a move of its own: the next step does not merge with it.
    HistoryStep *keptCopy() const override;

private:
    bool put(bool forward) override;

    LocationChange move_;
    const Kind kind_;
};

// Every entry's location replaced at once, as a landmarks file gives them.
class LocationsImport : public HistoryStep {
public:
    LocationsImport(HistoryTarget &target, std::vector<LocationChange> changes);
    HistoryStep *keptCopy() const override;

private:
    bool put(bool forward) override;

    const std::vector<LocationChange> changes_;
};

// Area names rewritten: the pool of names and every entry's name pointer, both ways.
class NamesEdit : public HistoryStep {
public:
    NamesEdit(HistoryTarget &target, NamePool before, NamePool after, const StepName &name);
    HistoryStep *keptCopy() const override;

private:
    bool put(bool forward) override;

    const NamePool before_;
    const NamePool after_;
};

// An edit of the graphics: their tiles, palette map and colours before and after. Such a step
// belongs to no region, so it outlives a change of region.
class GraphicsEdit : public HistoryStep {
public:
    GraphicsEdit(HistoryTarget &target, MapGraphics before, MapGraphics after, const StepName &name,
                 Applied applied = Applied::No);
    HistoryStep *keptCopy() const override;

private:
    bool put(bool forward) override;

    const MapGraphics before_;
    const MapGraphics after_;
};

// A picture imported: the map's cells and the graphics with its new tiles, both ways. Once
// the region changes, the cells go with it and the new tiles stay, as a graphics edit.
class PictureImportStep : public HistoryStep {
public:
    PictureImportStep(HistoryTarget &target, std::vector<CellChange> changes, std::optional<MapGraphics> before,
                      std::optional<MapGraphics> after);
    HistoryStep *keptCopy() const override;

private:
    bool put(bool forward) override;

    const std::vector<CellChange> changes_;
    const std::optional<MapGraphics> before_;
    const std::optional<MapGraphics> after_;
};

}  // namespace zol
