#include "cli/command_line.h"

#include "editor/area_names.h"
#include "rom/rom_file.h"
#include "wording/file_errors.h"
#include "wording/sources_reasons.h"
#include "wording/table_reasons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace cli {

namespace {

// Qt's parser takes "-1" for an option. No option of ours starts with a digit, so a negative
// number is handed to the parser behind this mark, which makes it a value, and taken back
// from it as it was given.
constexpr QChar NumberMark(0xE000);

// Only the start is tested: "-1" and "-12abc" get the mark, while "-h" and "--help" pass through
// unchanged.
QString MarkedNumber(const QString &argument)
{
    static const QRegularExpression negativeNumber(QStringLiteral("^-[0-9]"));
    return negativeNumber.match(argument).hasMatch() ? NumberMark + argument : argument;
}

// Undoes MarkedNumber() and leaves other values as they are, so each value read back from the
// parser can go through it.
QString Unmarked(const QString &value)
{
    return value.startsWith(NumberMark) ? value.mid(1) : value;
}

}  // namespace

CommandLine::CommandLine(const QString &command, const QString &description)
    : command_(command), help_({QStringLiteral("h"), QStringLiteral("help")}, Cli::tr("Affiche cette aide."))
{
    parser_.setApplicationDescription(description);
    parser_.addOption(help_);
    // The command's own name comes first among the positional arguments: an empty name keeps
    // it out of the argument list while the usage line shows it.
    parser_.addPositionalArgument(QString(), QString(), command);
}

// The parser uses the declaration only for its help text; the count kept here is what lets parse()
// check how many arguments were given.
void CommandLine::addArgument(const QString &name, const QString &description)
{
    parser_.addPositionalArgument(name, description, QString());
    ++argumentCount_;
}

void CommandLine::addOption(const QCommandLineOption &option)
{
    parser_.addOption(option);
}

void CommandLine::addImageArgument()
{
    addArgument(QStringLiteral("IMAGE"), Cli::tr("l'image de cartouche (.gb ou .gbc), ou le dossier d'un désassemblage"));
}

void CommandLine::addOutputOption()
{
    output_.emplace(QStringLiteral("output"),
                    Cli::tr("Écrit l'image modifiée dans FICHIER au lieu de la remplacer ; l'image lue ne change "
                            "pas."),
                    Cli::tr("FICHIER"));
    parser_.addOption(*output_);
}

QString CommandLine::output() const
{
    return output_ ? value(*output_) : QString();
}

std::optional<int> CommandLine::parse(const QStringList &programArguments)
{
    QStringList arguments;
    for (const QString &argument : programArguments)
        arguments.append(MarkedNumber(argument));
    // parse() is used rather than process(), which would print and exit by itself; here an error
    // becomes a returned status.
    if (!parser_.parse(arguments))
        return usageError(parser_.errorText());
    // Tested before the arguments are counted, so that --help works without them.
    if (parser_.isSet(help_)) {
        Out() << parser_.helpText();
        return Success;
    }
    // The command's own name is the first positional argument and is not counted: "info a.gbc" has
    // two positional arguments and gives 1.
    const qsizetype given = parser_.positionalArguments().size() - 1;
    if (given < argumentCount_)
        return usageError(Cli::tr("il manque des arguments."));
    if (given > argumentCount_)
        return usageError(Cli::tr("trop d'arguments."));
    return std::nullopt;
}

QString CommandLine::argument(int index) const
{
    // Index 0 is the first argument after the command's name. An index past the end gives an empty
    // string.
    return Unmarked(parser_.positionalArguments().value(index + 1));
}

bool CommandLine::isSet(const QCommandLineOption &option) const
{
    return parser_.isSet(option);
}

QString CommandLine::value(const QCommandLineOption &option) const
{
    return Unmarked(parser_.value(option));
}

int CommandLine::usageError(const QString &reason) const
{
    Err() << Cli::tr("%1 %2 : %3\nEssayez « %1 %2 --help ».\n")
                 .arg(QCoreApplication::applicationName(), command_, reason);
    return UsageError;
}

QTextStream &Out()
{
    // Created on first use and shared by all callers. The stream buffers its text, so output may
    // appear only when it is flushed or destroyed at exit.
    static QTextStream out(stdout);
    return out;
}

QTextStream &Err()
{
    static QTextStream err(stderr);
    return err;
}

int Refuse(const QString &message)
{
    Err() << message << Qt::endl;
    return Refused;
}

std::optional<int> RegionNamed(const zol::MapFormat &format, const QString &name)
{
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= format.regionCount() ? std::optional<int>(number - 1) : std::nullopt;
    const QString folded = zol::FoldedName(name).replace(QLatin1Char('-'), QLatin1Char(' '));
    for (int region = 0; region < format.regionCount(); ++region) {
        const QString regionName = zol::FoldedName(format.regions[size_t(region)].name);
        if (folded == regionName || folded == regionName.section(QLatin1Char(' '), -1))
            return region;
    }
    return std::nullopt;
}

namespace {

// Reports why the image at path could not be opened; true when it was.
template <typename Opened>
bool ReportOpening(const Opened &opened, const QString &path)
{
    if (auto *error = std::get_if<zol::FileError>(&opened)) {
        Refuse(FileErrorText(*error));
        return false;
    }
    if (const auto *invalid = std::get_if<zol::InvalidRom>(&opened)) {
        QString message = Cli::tr("Rom non valide. La Rom « %1 » ne peut pas être chargée.").arg(path);
        if (const QString detail = zol::InvalidRomText(*invalid); !detail.isEmpty())
            message += QLatin1Char('\n') + detail;
        Refuse(message);
        return false;
    }
    return true;
}

}  // namespace

std::optional<zol::RomImage> OpenImage(const QString &path)
{
    auto opened = zol::OpenRom(path);
    if (!ReportOpening(opened, path))
        return std::nullopt;
    // The image is moved out only after ReportOpening() has ruled out both error alternatives;
    // std::get would throw on either of them.
    return std::get<zol::RomImage>(std::move(opened));
}

namespace {

bool OpenFolder(zol::Document &document, const QString &path, zol::OpenMode mode)
{
    const auto opened = document.openSources(path, mode);
    if (const auto *problem = std::get_if<zol::SourcesProblem>(&opened)) {
        Refuse(zol::SourcesProblemText(*problem));
        return false;
    }
    return true;
}

}  // namespace

bool RefuseFolder(const QString &path, const QString &what)
{
    if (!QFileInfo(path).isDir())
        return false;
    Refuse(Cli::tr("« %1 » est un dossier de désassemblage : %2 ne s'applique qu'à une image.").arg(path, what));
    return true;
}

bool OpenForReading(zol::Document &document, const QString &path)
{
    if (QFileInfo(path).isDir())
        return OpenFolder(document, path, zol::OpenMode::ReadOnly);
    return ReportOpening(document.open(path, zol::OpenMode::ReadOnly), path);
}

bool OpenForEditing(zol::Document &document, const QString &path, const QString &output)
{
    if (QFileInfo(path).isDir()) {
        if (!output.isEmpty() && RefuseFolder(path, QStringLiteral("--output")))
            return false;
        if (!OpenFolder(document, path, zol::OpenMode::Edit))
            return false;
        if (const auto &refusal = document.writeRefusal()) {
            Refuse(FileErrorText(*refusal));
            return false;
        }
        return true;
    }
    if (!output.isEmpty())
        if (const auto refusal = zol::CheckReplaceable(output, path)) {
            Refuse(FileErrorText(*refusal));
            return false;
        }
    if (!ReportOpening(document.open(path, output.isEmpty() ? zol::OpenMode::Edit : zol::OpenMode::Copy), path))
        return false;
    if (const auto &refusal = document.writeRefusal()) {
        Refuse(FileErrorText(*refusal));
        return false;
    }
    return true;
}

zol::SaveOutcome SaveEdits(zol::Document &document, const QString &output)
{
    return output.isEmpty() ? document.save() : document.saveCopy(output);
}

QString SavedText(const zol::SaveOutcome &outcome)
{
    return outcome.files ? Cli::tr("sources sauvées (%1)").arg(zol::SourcesSavedText(*outcome.files))
                         : Cli::tr("image sauvée");
}

}  // namespace cli
