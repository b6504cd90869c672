#pragma once
// Where the town map that a document edits is kept: the store reads and writes the maps, the
// locations, the names and the graphics, and knows its files. The document holds every
// editing rule and edits through this alone.

#include "editor/image_tiles.h"
#include "editor/locations.h"
#include "editor/map_tools.h"
#include "editor/name_check.h"
#include "rom/file_io.h"
#include "rom/rom_file.h"
#include "rom/map_cell.h"
#include "rom/map_format.h"
#include "rom/sources/sources_save.h"

#include <QStringList>
#include <optional>
#include <span>
#include <variant>

namespace zol {

// A cell of a map as one byte, as the image and a .bin file hold it.
struct StoredCell {
    int cell;
    quint8 byte;
};

// Why what was opened only to be viewed is not written, whatever its files allow.
inline FileError OpenedReadOnlyError(const QString &path)
{
    return {FileError::Action::Write, path, FileProblem::ReadOnlyDocument};
}

// Why a store could not be read: an image that is none, a file that failed, sources refused.
using StoreProblem = std::variant<InvalidRom, FileError, SourcesProblem>;

// What a save does with a file another program wrote since it was read: refuses to write it,
// or replaces it, as the user chose once told.
enum class OutsideWrites { Refused, Replaced };

// What a save wrote.
struct StoreSave {
    // Why an image's save failed, or why a folder's could not start.
    std::optional<FileError> error = {};
    // A folder's save: the files written, and why it stopped if it did.
    std::optional<SourcesSaved> files = {};

    bool failed() const { return error || (files && files->problem); }
};

class TownMapStore {
public:
    virtual ~TownMapStore() = default;

    // What is edited, and the file or folder it is kept in.
    virtual const MapFormat &format() const = 0;
    virtual const QString &path() const = 0;
    // Why the store cannot be written back; nothing while it can.
    virtual const std::optional<FileError> &writeRefusal() const = 0;
    // The files another program may write under the document, and whether one did since the
    // store read or last saved them.
    virtual QStringList watchedPaths() const = 0;
    virtual bool changedOnDisk() const = 0;
    // Why an edit could not be put: it falls outside what the store holds.
    virtual FileError outsideError() const = 0;

    // The region's map; nothing when the store cannot hold it.
    virtual std::optional<MapCells> readMap(int region) const = 0;
    // The region's map one byte a cell, as a .map or .bin file holds it.
    virtual MapBlock mapBlock(int region) const = 0;
    // Puts one cell, as a stroke does at each cell it passes over; false when the value cannot be stored.
    [[nodiscard]] virtual bool writeCell(int region, int cell, MapCell value) = 0;
    // Puts the cells' bytes; the other cells keep what the store holds.
    [[nodiscard]] virtual bool writeCells(int region, std::span<const StoredCell> cells) = 0;
    // Puts a whole map; false, writing nothing, when a cell cannot be stored.
    [[nodiscard]] virtual bool writeMap(int region, const MapCells &cells) = 0;
    virtual std::optional<TMapLoc> readLocation(int item) const = 0;
    [[nodiscard]] virtual bool writeLocation(int item, TMapLoc location) = 0;

    // The names the area list shows, and whether they are the ones the store holds.
    virtual QStringList areaNames() const = 0;
    virtual bool showsStoredNames() const = 0;
    // The area's name as stored, its breaks shown as ¯ and ·; empty when it cannot be read.
    virtual QString storedNameText(int item) const = 0;
    // The names as they stand, or why none can be written; a check of a new name among them.
    virtual std::variant<NamePool, NameRefusal> namePool() const = 0;
    virtual NameCheck checkAreaName(const NamePool &pool, int item, const QString &text) const = 0;
    [[nodiscard]] virtual bool writeNames(const NamePool &names) = 0;

    // The town map's graphics as stored, and why their tiles cannot be edited if they cannot.
    virtual std::variant<MapGraphics, GraphicsProblem> readGraphics() = 0;
    virtual std::optional<GraphicsProblem> tileEditRefusal(const MapGraphics &graphics) const = 0;

    // Writes every edit back, with the graphics as edited (none when they were not read). An
    // image is written whole, the user told first of another program's write.
    virtual StoreSave save(const MapGraphics *graphics, OutsideWrites outsideWrites) = 0;
    // Writes the same to another place; the store still names its own.
    virtual std::optional<FileError> saveCopy(const QString &path, const MapGraphics *graphics) const = 0;
    // Reads the store again, dropping what was not saved; on failure it stays as it was.
    virtual std::optional<StoreProblem> reload() = 0;

    // Where the region's map and the area's entry lie in their file, as the status bar shows them.
    virtual qint32 mapPlace(int region) const = 0;
    virtual qint32 entryPlace(int item) const = 0;
};

}  // namespace zol
