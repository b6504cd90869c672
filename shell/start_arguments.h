#pragma once
// The editor's command line: an image to open at start, --lang, --help and --version.

#include "editor/translations.h"

#include <QString>
#include <optional>

// Reads the command line before any application object exists, so that whatever ends the
// program at once needs no window nor display: --help and --version are answered on standard
// output, an unknown option is reported with status 2. Qt's own options (-platform, -style...)
// are left for the application. A second file, or one that cannot be read, is named on
// standard error and left out.
struct StartArguments {
    // The image to open, empty for none.
    QString image;
    // The status the program ends with at once; nothing when the window should start.
    std::optional<int> exitStatus;
    // The language asked for with --lang.
    std::optional<zol::UiLanguage> language;
};
StartArguments ReadStartArguments(int argc, char *argv[]);

// Names on standard error the image the window was started with and could not open; the
// window has said why.
void ReportImageNotOpened(const QString &path);
