#include "editor/name_check.h"

#include "editor/area_names.h"
#include "rom/area_text.h"

#include <algorithm>

namespace zol {

namespace {

// The most tiles a line of the name takes on the town map: the breakable space starts a line
// there, and the word break shows nothing.
int LongestLine(const QByteArray &name, NameText table)
{
    int longest = 0, line = 0;
    for (const char byte : name) {
        if (quint8(byte) == table.end())
            break;
        // The count restarts here but the longest is kept: 3 tiles, a breakable space and 5 tiles
        // give 5.
        if (quint8(byte) == table.breakableSpace())
            line = 0;
        else if (!IsNameBreak(quint8(byte), table))
            longest = std::max(longest, ++line);
    }
    return longest;
}

int LongestLineOfAll(const NamePool &pool, NameText table)
{
    int longest = 0;
    for (int item = 0; item < int(pool.names.size()); ++item)
        longest = std::max(longest, LongestLine(NameBytes(pool, item), table));
    return longest;
}

NameWarning SharingWarning(const QStringList &names, const std::vector<int> &sharing)
{
    NameWarning warning{NameWarning::Kind::Shared, 0, 0, sharing, {}};
    for (const int other : sharing)
        warning.names.append(names.value(other));
    return warning;
}

}  // namespace

std::variant<NamePool, NameRefusal> CurrentNamePool(const RomImage &rom)
{
    // The pool's place is tested before it is dereferenced; an image without one ends in the same
    // refusal as a failed read.
    auto pool = rom.namePool() ? ReadNamePool(rom.data(), rom.tables(), *rom.namePool()) : std::nullopt;
    // A default NameRefusal has the kind Unreadable.
    if (!pool)
        return NameRefusal{};
    return *std::move(pool);
}

NameCheck CheckAreaName(const RomImage &rom, const NamePool &pool, int item, const QString &text)
{
    const auto encoded = EncodeStoredName(text, rom.nameText());
    if (const auto *missing = std::get_if<MissingCharacter>(&encoded))
        return {NameRefusal{NameRefusal::Kind::MissingCharacter, missing->character, missing->position}, {}, {}};
    const QByteArray &name = std::get<QByteArray>(encoded);
    const int limit = rom.tables().nameLength;
    if (name.size() > limit)
        return {NameRefusal{NameRefusal::Kind::TooLong, {}, 0, int(name.size()), limit}, {}, {}};
    const auto renamed = RenameInPool(pool, item, name);
    if (const auto *shortfall = std::get_if<PoolShortfall>(&renamed))
        return {NameRefusal{NameRefusal::Kind::DoesNotFit, {}, 0, int(shortfall->missing)}, {}, {}};
    return {std::nullopt, NameWarnings(pool, item, name, rom.nameText(), AreaNames(rom)), std::get<NamePool>(renamed)};
}

std::vector<NameWarning> NameWarnings(const NamePool &pool, int item, const QByteArray &name, NameText table,
                                      const QStringList &areaNames)
{
    std::vector<NameWarning> warnings;
    const int longest = LongestLineOfAll(pool, table), line = LongestLine(name, table);
    if (line > longest)
        warnings.push_back({NameWarning::Kind::LongLine, line, longest, {}, {}});
    if (const std::vector<int> sharing = SharingEntries(pool, item); !sharing.empty())
        warnings.push_back(SharingWarning(areaNames, sharing));
    return warnings;
}

}  // namespace zol
