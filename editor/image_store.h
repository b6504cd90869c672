#pragma once
// The town map kept in a cartridge image: the image held in memory, the file as it was read,
// the area names in the image's pool and the tiles' stream fitted back into its room.

#include "editor/town_map_store.h"
#include "rom/disk_copy.h"
#include "rom/rom_image.h"

#include <memory>
#include <vector>

namespace zol {

// Edit opens an image for editing when it could be saved back where it lies, and read-only
// otherwise; ReadOnly opens it only to be viewed whatever its file allows; Copy opens it for
// editing whatever its file allows, for edits that saveCopy() writes to another file.
enum class OpenMode { Edit, ReadOnly, Copy };

class ImageStore final : public TownMapStore {
public:
    static std::variant<std::unique_ptr<ImageStore>, InvalidRom, FileError> open(const QString &path, OpenMode mode);

    const RomImage &image() const { return rom_; }
    // The image as a save would write it now, with the graphics as edited, its global checksum
    // kept. Refused when the edited tiles do not fit.
    std::variant<QByteArray, FileError> bytesToSave(const MapGraphics *graphics) const;

    const MapFormat &format() const override { return rom_.format(); }
    const QString &path() const override { return rom_.path(); }
    const std::optional<FileError> &writeRefusal() const override { return writeRefusal_; }
    QStringList watchedPaths() const override { return {rom_.path()}; }
    bool changedOnDisk() const override;
    FileError outsideError() const override { return OutsideImageError(rom_); }

    std::optional<MapCells> readMap(int region) const override;
    MapBlock mapBlock(int region) const override;
    bool writeCell(int region, int cell, MapCell value) override;
    bool writeCells(int region, std::span<const StoredCell> cells) override;
    bool writeMap(int region, const MapCells &cells) override;
    std::optional<TMapLoc> readLocation(int item) const override;
    bool writeLocation(int item, TMapLoc location) override;

    QStringList areaNames() const override;
    bool showsStoredNames() const override;
    QString storedNameText(int item) const override;
    std::variant<NamePool, NameRefusal> namePool() const override;
    NameCheck checkAreaName(const NamePool &pool, int item, const QString &text) const override;
    bool writeNames(const NamePool &names) override;

    std::variant<MapGraphics, GraphicsProblem> readGraphics() override;
    std::optional<GraphicsProblem> tileEditRefusal(const MapGraphics &graphics) const override;

    StoreSave save(const MapGraphics *graphics, OutsideWrites outsideWrites) override;
    std::optional<FileError> saveCopy(const QString &path, const MapGraphics *graphics) const override;
    std::optional<StoreProblem> reload() override;

    qint32 mapPlace(int region) const override { return MapOffset(rom_, region); }
    qint32 entryPlace(int item) const override { return LocationEntryOffset(rom_, item); }

private:
    // The image as read from the file `read` names.
    ImageStore(RomImage rom, const FileIdentity &read, std::optional<FileError> writeRefusal);
    // Writes the edited graphics into `image`; refused, writing nothing, when the tiles
    // compressed do not fit in the room their stream had.
    std::optional<FileError> putGraphics(RomImage &image, const MapGraphics *graphics) const;

    RomImage rom_;
    std::optional<FileError> writeRefusal_;
    // The file as it was read or last saved.
    DiskCopy disk_;
    // The tiles as read, with the stream they were read from, and as the image's stream holds
    // them now: tiles back as read take their first bytes again, tiles unchanged keep theirs.
    std::vector<quint8> readTileData_;
    std::vector<quint8> readStream_;
    std::vector<quint8> streamTileData_;
};

}  // namespace zol
