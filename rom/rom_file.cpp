#include "rom/rom_file.h"

#include "rom/cartridge_header.h"
#include "rom/code_pattern.h"
#include "rom/town_map_graphics.h"

namespace zol {

namespace {

// The French games' own offsets, for an image long enough to hold every table there.
std::optional<TownMapTables> KnownTables(std::span<const quint8> image, Version version)
{
    const qint64 johto = KnownMapOffset(version, Johto), kanto = KnownMapOffset(version, Kanto);
    // The length test comes first, so the maps are looked at only in an image long enough for the
    // known offsets.
    if (qint64(image.size()) < RequiredRomSize(version) || !HoldsMapAt(image, johto) || !HoldsMapAt(image, kanto))
        return std::nullopt;
    const int areaCount = KnownAreaCount(version);
    return TownMapTables{TwoRegions(johto, kanto, FoundBy::KnownOffset, KnownFirstKantoArea(version), areaCount),
                         CellFormat::Tile,
                         {KnownLocationEntryOffset(version, 0), FoundBy::KnownOffset},
                         areaCount,
                         GameNameLength};
}

// Every piece of code an open looks for.
std::span<const CodePattern *const> ProgramCode()
{
    // Built on the first call and kept, so the returned span stays valid. begin() and end() come
    // from separate calls, so each list must return the same storage every time, as GraphicsCode
    // does with its static array.
    static const std::vector<const CodePattern *> patterns = [] {
        std::vector<const CodePattern *> all(TablesCode().begin(), TablesCode().end());
        all.insert(all.end(), GraphicsCode().begin(), GraphicsCode().end());
        return all;
    }();
    return patterns;
}

}  // namespace

std::variant<ImageLayout, InvalidRom> LayoutOf(std::span<const quint8> image)
{
    if (auto problem = GameBoyImageProblem(image))
        return InvalidRom{*problem};
    const auto version = VersionFromByte(ByteAt(image, VersionByteOffset).value_or(0));
    if (!version)
        return InvalidRom{};
    Language language = LanguageFromByte(ByteAt(image, LanguageByteOffset).value_or(0));
    // The graphics are read only once asked for, but one pass over the image finds their code
    // with the tables'.
    CodeMatches code(ProgramCode(), image);
    auto found = FindTownMapTables(image, code);
    if (auto *tables = std::get_if<TownMapTables>(&found)) {
        // Where the game code names no language, the table the names are read with tells it.
        if (language == Language::Other)
            language = CharsetLanguage(tables->nameCharset).value_or(Language::Other);
        return ImageLayout{*version, language, *tables, std::move(code)};
    }
    const TablesNotFound &failure = std::get<TablesNotFound>(found);
    if (language == Language::French && failure.codeMissing())
        if (const auto known = KnownTables(image, *version))
            return ImageLayout{*version, language, *known, std::move(code)};
    return InvalidRom{failure};
}

std::variant<IdentifiedRom, InvalidRom, FileError> OpenIdentifiedRom(const QString &path)
{
    auto read = ReadIdentifiedFile(path, MaxRomSize);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    auto &[bytes, identity] = std::get<IdentifiedBytes>(read);
    auto layout = LayoutOf(std::span(reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())));
    if (auto *invalid = std::get_if<InvalidRom>(&layout))
        return *invalid;
    return IdentifiedRom{RomImage(path, std::move(bytes), std::get<ImageLayout>(layout)), identity};
}

std::variant<RomImage, InvalidRom, FileError> OpenRom(const QString &path)
{
    auto opened = OpenIdentifiedRom(path);
    if (auto *rom = std::get_if<IdentifiedRom>(&opened))
        return std::move(rom->rom);
    if (auto *invalid = std::get_if<InvalidRom>(&opened))
        return std::move(*invalid);
    return std::get<FileError>(std::move(opened));
}

std::optional<FileError> SaveRom(RomImage &rom)
{
    rom.keepGlobalChecksum();
    // A failed write returns before noteSaved, so the checksum state still describes the file as
    // last read or saved, and a later attempt compares against that.
    if (auto error = WriteFileAtomically(rom.path(), rom.bytes()))
        return error;
    rom.noteSaved();
    return std::nullopt;
}

std::optional<FileError> CheckSavableInPlace(const QString &path)
{
    if (IsWritableInPlace(path))
        return std::nullopt;
    return FileError{FileError::Action::Write, path, FileProblem::ReadOnlyPlace};
}

FileError OutsideImageError(const RomImage &rom)
{
    return {FileError::Action::Write, rom.path(), FileProblem::OutsideImage};
}

}  // namespace zol
