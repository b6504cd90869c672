#pragma once
// An area as a command names it: by its number in the list or by its name.

#include "cli/command_line.h"

#include <QStringList>
#include <variant>

namespace cli {

// The list item `text` names among `names`: the item of that number, or the one of that name
// whatever the case and the accents. An unknown or ambiguous name is reported as a malformed
// call, whose status is returned instead.
struct EndStatus {
    int status;
};
std::variant<int, EndStatus> AreaArgument(const CommandLine &line, const zol::MapFormat &format, const QStringList &names,
                                          const QString &text);

}  // namespace cli
