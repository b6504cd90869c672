#include "editor/image_store.h"

#include "editor/area_names.h"
#include "editor/graphics_edits.h"
#include "editor/town_map.h"
#include "rom/lz_encode.h"

#include <array>

namespace zol {

std::variant<std::unique_ptr<ImageStore>, InvalidRom, FileError> ImageStore::open(const QString &path, OpenMode mode)
{
    auto opened = OpenIdentifiedRom(path);
    if (auto *error = std::get_if<FileError>(&opened))
        return *error;
    if (auto *invalid = std::get_if<InvalidRom>(&opened))
        return *invalid;
    std::optional<FileError> refusal;
    if (mode != OpenMode::Copy)
        refusal = mode == OpenMode::ReadOnly ? OpenedReadOnlyError(path) : CheckSavableInPlace(path);
    auto &[rom, identity] = std::get<IdentifiedRom>(opened);
    return std::unique_ptr<ImageStore>(new ImageStore(std::move(rom), identity, std::move(refusal)));
}

ImageStore::ImageStore(RomImage rom, const FileIdentity &read, std::optional<FileError> writeRefusal)
    : rom_(std::move(rom)), writeRefusal_(std::move(writeRefusal)), disk_(read, rom_.bytes())
{
}

bool ImageStore::changedOnDisk() const
{
    return disk_.changedOn(rom_.path(), MaxRomSize);
}

std::optional<MapCells> ImageStore::readMap(int region) const
{
    return ReadMap(rom_, region);
}

MapBlock ImageStore::mapBlock(int region) const
{
    MapBlock block{};
    rom_.read(MapOffset(rom_, region), block);
    return block;
}

bool ImageStore::writeCell(int region, int cell, MapCell value)
{
    disk_.settle();
    return WriteCell(rom_, region, cell, value);
}

// The cells' bytes go into the image in one write: a fill puts hundreds of cells, and every
// write checks where it lands. The other cells keep the bytes the image holds. The file's
// bytes as recorded are digested before the image first changes, so it need not copy them.
bool ImageStore::writeCells(int region, std::span<const StoredCell> cells)
{
    disk_.settle();
    const qint32 offset = MapOffset(rom_, region);
    MapBlock block{};
    if (rom_.read(offset, block) != MapBytes)
        return false;
    for (const StoredCell &cell : cells)
        block[cell.cell] = cell.byte;
    return rom_.write(offset, block);
}

bool ImageStore::writeMap(int region, const MapCells &cells)
{
    disk_.settle();
    return WriteMap(rom_, region, cells);
}

std::optional<TMapLoc> ImageStore::readLocation(int item) const
{
    return ReadLocation(rom_, entryPlace(item));
}

bool ImageStore::writeLocation(int item, TMapLoc location)
{
    disk_.settle();
    return WriteLocation(rom_, entryPlace(item), location);
}

QStringList ImageStore::areaNames() const
{
    return AreaNames(rom_);
}

bool ImageStore::showsStoredNames() const
{
    return ShowsStoredNames(rom_);
}

QString ImageStore::storedNameText(int item) const
{
    return StoredNameText(rom_, item);
}

std::variant<NamePool, NameRefusal> ImageStore::namePool() const
{
    return CurrentNamePool(rom_);
}

NameCheck ImageStore::checkAreaName(const NamePool &pool, int item, const QString &text) const
{
    return CheckAreaName(rom_, pool, item, text);
}

// The pool of names, and every entry's name pointer.
bool ImageStore::writeNames(const NamePool &names)
{
    disk_.settle();
    const auto bytes = std::span(reinterpret_cast<const quint8 *>(names.bytes.constData()), size_t(names.bytes.size()));
    bool put = rom_.write(names.range.start, bytes);
    for (int item = 0; item < int(names.names.size()); ++item) {
        const quint16 pointer = NamePointer(names, item);
        const std::array<quint8, 2> word = {quint8(pointer & 0xFF), quint8(pointer >> 8)};
        put = rom_.write(entryPlace(item) + NamePointerInEntry, word) && put;
    }
    return put;
}

std::variant<MapGraphics, GraphicsProblem> ImageStore::readGraphics()
{
    auto graphics = ReadMapGraphics(rom_.data(), rom_.code());
    if (const auto *read = std::get_if<MapGraphics>(&graphics)) {
        rom_.allowGraphicsWrites(GraphicsPlaces(*read));
        readTileData_ = streamTileData_ = read->tileData;
        const auto stream = rom_.data().subspan(size_t(read->tileStream), size_t(read->tileStreamBytes));
        readStream_.assign(stream.begin(), stream.end());
    }
    return graphics;
}

std::optional<GraphicsProblem> ImageStore::tileEditRefusal(const MapGraphics &graphics) const
{
    return TileEditRefusal(graphics);
}

std::optional<FileError> ImageStore::putGraphics(RomImage &image, const MapGraphics *graphics) const
{
    if (!graphics)
        return std::nullopt;
    std::optional<std::vector<quint8>> stream;
    if (graphics->tileData != streamTileData_) {
        stream = graphics->tileData == readTileData_ ? readStream_ : CompressLz(graphics->tileData, graphics->tileFlavour);
        const qsizetype over = qsizetype(stream->size()) - graphics->tileStreamBytes;
        if (over > 0)
            return FileError{FileError::Action::Write, rom_.path(), FileProblem::TilesTooLong, {},
                             {over, graphics->tileStreamBytes}};
    }
    bool put = image.write(graphics->paletteMapOffset, graphics->paletteMap);
    for (size_t set = 0; set < graphics->colourSets.size(); ++set)
        for (size_t palette = 0; palette < graphics->colourSets[set].size(); ++palette)
            put = image.write(graphics->paletteOffsets[set][palette], EncodePalette(graphics->colourSets[set][palette])) &&
                  put;
    if (stream)
        put = image.write(graphics->tileStream, *stream) && put;
    if (!put)
        return OutsideImageError(image);
    return std::nullopt;
}

StoreSave ImageStore::save(const MapGraphics *graphics, OutsideWrites)
{
    if (writeRefusal_)
        return {writeRefusal_};
    disk_.settle();
    if (auto error = putGraphics(rom_, graphics))
        return {error};
    if (graphics)
        streamTileData_ = graphics->tileData;
    if (auto error = SaveRom(rom_))
        return {error};
    // What was just written is what the file holds.
    disk_ = DiskCopy(rom_.path(), rom_.bytes());
    return {};
}

std::variant<QByteArray, FileError> ImageStore::bytesToSave(const MapGraphics *graphics) const
{
    RomImage image = rom_;
    if (auto error = putGraphics(image, graphics))
        return *error;
    image.keepGlobalChecksum();
    return image.bytes();
}

std::optional<FileError> ImageStore::saveCopy(const QString &path, const MapGraphics *graphics) const
{
    if (auto refusal = CheckReplaceable(path, rom_.path()))
        return refusal;
    const auto bytes = bytesToSave(graphics);
    if (const auto *error = std::get_if<FileError>(&bytes)) {
        FileError copyError = *error;
        copyError.file = path;
        return copyError;
    }
    return WriteFileAtomically(path, std::get<QByteArray>(bytes));
}

std::optional<StoreProblem> ImageStore::reload()
{
    auto opened = OpenIdentifiedRom(rom_.path());
    if (auto *error = std::get_if<FileError>(&opened))
        return *error;
    if (auto *invalid = std::get_if<InvalidRom>(&opened))
        return *invalid;
    auto &[rom, identity] = std::get<IdentifiedRom>(opened);
    rom_ = std::move(rom);
    disk_ = DiskCopy(identity, rom_.bytes());
    return std::nullopt;
}

}  // namespace zol
