#pragma once
// The town map kept in a disassembly's sources: the maps are its .bin files, the locations its
// "landmark" lines, the names their string lines in the tree's own charmap, the graphics its
// PNG, palette map and .pal files. Edits are held in memory; a save rewrites only the lines,
// bytes and pixels that changed, each changed file once.

#include "editor/image_store.h"
#include "rom/sources/town_map_sources.h"

#include <memory>
#include <vector>

namespace zol {

class SourcesStore final : public TownMapStore {
public:
    // The sources of the tree at root; Edit opens them for editing when every file they are
    // read from could be saved back, and read-only otherwise; ReadOnly only to be viewed.
    static std::variant<std::unique_ptr<SourcesStore>, SourcesProblem> open(const QString &root, OpenMode mode);

    // The sources as read or last saved.
    const TownMapSources &sources() const { return sources_; }

    const MapFormat &format() const override { return format_; }
    const QString &path() const override { return sources_.root; }
    const std::optional<FileError> &writeRefusal() const override { return writeRefusal_; }
    QStringList watchedPaths() const override;
    bool changedOnDisk() const override;
    FileError outsideError() const override;

    std::optional<MapCells> readMap(int region) const override;
    MapBlock mapBlock(int region) const override;
    bool writeCell(int region, int cell, MapCell value) override;
    bool writeCells(int region, std::span<const StoredCell> cells) override;
    bool writeMap(int region, const MapCells &cells) override;
    std::optional<TMapLoc> readLocation(int item) const override;
    bool writeLocation(int item, TMapLoc location) override;

    QStringList areaNames() const override;
    bool showsStoredNames() const override { return true; }
    QString storedNameText(int item) const override;
    std::variant<NamePool, NameRefusal> namePool() const override;
    NameCheck checkAreaName(const NamePool &pool, int item, const QString &text) const override;
    bool writeNames(const NamePool &names) override;

    std::variant<MapGraphics, GraphicsProblem> readGraphics() override;
    std::optional<GraphicsProblem> tileEditRefusal(const MapGraphics &) const override { return std::nullopt; }

    StoreSave save(const MapGraphics *graphics, OutsideWrites outsideWrites) override;
    // A tree is its own copy: it is never written elsewhere.
    std::optional<FileError> saveCopy(const QString &path, const MapGraphics *graphics) const override;
    std::optional<StoreProblem> reload() override;

    // A map's cells are the first bytes of its .bin file; an entry has no place of its own.
    qint32 mapPlace(int) const override { return 0; }
    qint32 entryPlace(int) const override { return 0; }

private:
    SourcesStore(TownMapSources sources, std::optional<FileError> writeRefusal);
    // Takes the values of the sources as read or saved as the ones edited.
    void takeValues();
    // The edits that take the sources as saved to the values held now.
    std::variant<std::map<QString, QByteArray>, SourcesProblem> changedFiles(const MapGraphics *graphics) const;
    // After a save, the values written become the sources' own.
    // Takes the values the written files now hold as the ones read: every file's after a
    // whole save, those written before it stopped otherwise.
    void keepSaved(const MapGraphics *graphics, const QStringList &written);

    TownMapSources sources_;
    MapFormat format_;
    std::optional<FileError> writeRefusal_;
    // The values as edited: each map's bytes, each entry's location bytes and name.
    std::array<MapBlock, 2> maps_{};
    std::vector<TMapLoc> locations_;
    std::vector<QString> names_;
};

}  // namespace zol
