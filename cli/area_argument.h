#pragma once
// An area as a command names it: by its number in the list or by its name.

#include "cli/command_line.h"

#include <QStringList>
#include <variant>

namespace cli {

// What a command ends with, once it has reported why it stops.
struct EndStatus {
    int status;
};

// The area names as the image holds them, and the one a command edits.
struct ChosenArea {
    QStringList names;
    int item;
};
// Opens the image the command's first argument names for editing, and picks among its areas
// the one its second names: the item of that number, or the one of that name whatever the
// case and the accents. An unknown or ambiguous name is reported as a malformed call, whose
// status is returned instead, as is the status once the image could not be opened.
std::variant<ChosenArea, EndStatus> OpenAreaForEditing(zol::Document &document, const CommandLine &line);

}  // namespace cli
