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

namespace zol {

struct NameCheck {
    // Why the name cannot be written; nothing when it can.
    std::optional<QString> refusal;
    // What to know before writing it.
    QStringList warnings;
    // The pool with the new name in it, when it can be written.
    std::optional<NamePool> pool;
};

// The image's names as it holds them now, or why none can be written.
std::variant<NamePool, QString> CurrentNamePool(const RomImage &rom);
// Checks `text`, written with ¯ and · for its breaks, as the new name of entry `item` in the
// pool: the image's own, or the pool an earlier rename left.
NameCheck CheckAreaName(const RomImage &rom, const NamePool &pool, int item, const QString &text);

}  // namespace zol
