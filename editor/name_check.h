#pragma once
// The checks a new area name goes through before it is written, as the user types it: every
// character in the image's table, the name within what the game copies, the pool able to hold
// every name; and what the user should know, a line the town map may cut, a shared name.

#include "rom/name_pool.h"
#include "rom/rom_image.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace zol {

// Why a name cannot be written: wording/name_checks.h words it.
struct NameRefusal {
    enum class Kind {
        Unreadable,        // the image's names cannot be read, so none is renamed
        MissingCharacter,  // `character`, at `position` (from 1), is not in the image's table
        TooLong,           // `bytes` with its end, when the game copies `limit`
        DoesNotFit,        // the pool lacks `bytes`
    };
    NameRefusal(Kind kind = Kind::Unreadable, QString character = {}, int position = 0, int bytes = 0,
                         int limit = 0)
        : kind(kind), character(std::move(character)), position(position), bytes(bytes), limit(limit)
    {
    }

    Kind kind;
    QString character;
    int position = 0;
    int bytes = 0;
    int limit = 0;

    bool operator==(const NameRefusal &) const = default;
};

// What the user should know before a name is written.
struct NameWarning {
    enum class Kind {
        LongLine,  // a line of `length` tiles, when the longest of the names has `longest`
        Shared,    // the entries `sharing`, named `names` in the image, change with it
    };
    NameWarning(Kind kind, int length, int longest, std::vector<int> sharing = {}, QStringList names = {})
        : kind(kind), length(length), longest(longest), sharing(std::move(sharing)), names(std::move(names))
    {
    }

    Kind kind;
    int length = 0;
    int longest = 0;
    std::vector<int> sharing;
    QStringList names;

    bool operator==(const NameWarning &) const = default;
};

struct NameCheck {
    // Why the name cannot be written; nothing when it can.
    std::optional<NameRefusal> refusal;
    // What to know before writing it.
    std::vector<NameWarning> warnings;
    // The pool with the new name in it, when it can be written.
    std::optional<NamePool> pool;
};

// The image's names as it holds them now, or why none can be written.
std::variant<NamePool, NameRefusal> CurrentNamePool(const RomImage &rom);
// Checks `text`, written with ¯ and · for its breaks, as the new name of entry `item` in the
// pool: the image's own, or the pool an earlier rename left.
NameCheck CheckAreaName(const RomImage &rom, const NamePool &pool, int item, const QString &text);
// What to know before entry `item` of the pool takes the name's bytes (its end included).
std::vector<NameWarning> NameWarnings(const NamePool &pool, int item, const QByteArray &name, NameText table,
                                      const QStringList &areaNames);

}  // namespace zol
