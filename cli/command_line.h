#pragma once
// What every command shares: its arguments, parsed with Qt's parser, and its answers.

#include "editor/document.h"
#include "rom/file_io.h"
#include "rom/layout.h"
#include "rom/rom_image.h"
#include "wording/sources_reasons.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <optional>

// The context of the companion's texts: Cli::tr("...").
class Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

namespace cli {

enum ExitStatus { Success = 0, Refused = 1, UsageError = 2 };

// One command's arguments. --help and malformed calls are answered by parse(), which
// reports how the program ends in those cases. A negative number ("-1") is a value, never
// an option, wherever it stands.
class CommandLine {
public:
    CommandLine(const QString &command, const QString &description);

    void addArgument(const QString &name, const QString &description);
    // The IMAGE argument that comes first: an image's file or a disassembly's folder.
    void addImageArgument();
    void addOption(const QCommandLineOption &option);
    // The --output option of a command that edits the image.
    void addOutputOption();
    // Nothing when the command should run; otherwise the status the program ends with.
    std::optional<int> parse(const QStringList &programArguments);

    QString argument(int index) const;
    bool isSet(const QCommandLineOption &option) const;
    QString value(const QCommandLineOption &option) const;
    // The file --output names; empty when the image is written back in place.
    QString output() const;
    // Reports a malformed call on standard error, with where to find help.
    int usageError(const QString &reason) const;

private:
    QString command_;
    QCommandLineParser parser_;
    QCommandLineOption help_;
    int argumentCount_ = 0;
    std::optional<QCommandLineOption> output_;
};

QTextStream &Out();
QTextStream &Err();
// Reports why the command refused its input or could not write, on standard error.
int Refuse(const QString &message);

// The image's region of that name, without regard to case or accents ("johto", "kanto",
// "iles-orange", or the name's last word, "orange"), or of that number from 1.
std::optional<int> RegionNamed(const zol::MapFormat &format, const QString &name);
// The image at path, or nothing once the reason it cannot be opened has been reported.
std::optional<zol::RomImage> OpenImage(const QString &path);
// Opens the image at path into the document, for a command that edits it and saves at once;
// false once the reason it cannot be opened, or could not be saved back, has been reported.
// Edits written to an output file need no write where the image lies, and never go onto the
// image itself.
// A disassembly's folder opens its sources; edits go back into their files, never elsewhere.
bool OpenForEditing(zol::Document &document, const QString &path, const QString &output);
// The image, or the sources of a disassembly's folder, opened only to be read; false once the
// reason it cannot be has been reported.
bool OpenForReading(zol::Document &document, const QString &path);
// Refuses, saying why, a command that takes images only; true when path is a folder.
bool RefuseFolder(const QString &path, const QString &what);
// Writes the edited image back in place, or to the output file when there is one.
zol::SaveOutcome SaveEdits(zol::Document &document, const QString &output);
// What a save that succeeded wrote, to end a command's line: "image sauvée", or for a folder
// how many of its files.
QString SavedText(const zol::SaveOutcome &outcome);

}  // namespace cli
