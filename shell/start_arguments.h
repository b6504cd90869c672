#pragma once
// The editor's command line: an image to open at start, --help and --version.

#include <QString>
#include <optional>

// Answers --help and --version on standard output, before any window or display is needed;
// the status the program then ends with, or nothing when it should start. Call before the
// application object exists.
std::optional<int> AnswerInformationOptions(int argc, char *argv[]);

// The running application's arguments, once Qt has taken its own: the image to open (empty
// for none), or the status 2 the program ends with, an unknown option having been reported.
// A second file, or one that cannot be read, is reported on standard error and left out.
struct StartArguments {
    QString image;
    std::optional<int> exitStatus;
};
StartArguments ReadStartArguments();
