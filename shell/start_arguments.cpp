#include "shell/start_arguments.h"

#include "editor/translations.h"
#include "rom/file_io.h"
#include "rom/process_setup.h"
#include "wording/file_errors.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <variant>

namespace {

constexpr int UsageError = 2;

// The context of the command line's texts.
class StartText {
    Q_DECLARE_TR_FUNCTIONS(StartText)
};
const char *const ProgramName = "zoltownmap";

// The options the application and its display take for themselves, which it reads once it
// exists: known to the parser, so they are not refused, and left out of the help.
constexpr const char *QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "geometry", "qwindowicon", "qwindowtitle",
                                          "title", "session", "style", "stylesheet", "display", "name", "visual"};
constexpr const char *QtFlagOptions[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};

// Parser and options live together: the options must outlive the parse.
struct Parser {
    Parser()
    {
        parser.setApplicationDescription(
            StartText::tr("Éditeur de la Worldmap des images de cartouche Pokémon Or, Argent et Cristal : peint "
                           "la carte des régions Johto et Kanto et déplace les zones, puis sauve l'image dans son "
                           "fichier, qu'il remplace."));
        // Qt's options are single words after a single dash, as in "-platform offscreen".
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(lang);
        for (const char *name : QtValueOptions)
            addQtOption(name, StartText::tr("valeur"));
        for (const char *name : QtFlagOptions)
            addQtOption(name, QString());
        parser.addPositionalArgument(QStringLiteral("IMAGE"),
                                     StartText::tr("l'image de cartouche à ouvrir (.gb ou .gbc), comme « Ouvrir »"),
                                     QStringLiteral("[IMAGE]"));
    }

    void addQtOption(const char *name, const QString &valueName)
    {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, StartText::tr("Affiche cette aide.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     StartText::tr("Affiche la version du programme.")};
    // Taken out of the arguments before they are parsed: here for the help alone.
    const QCommandLineOption lang{QStringLiteral("lang"), StartText::tr("La langue de la fenêtre : fr ou en."),
                                  QStringLiteral("fr|en")};
};

bool HasOption(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1))
        if (argument.startsWith(QLatin1Char('-')))
            return true;
    return false;
}

// Written at once: the program may end without returning from main, as when no display is found.
void Complain(const QString &text)
{
    static QTextStream err(stderr);
    err << text << Qt::flush;
}

// The image to open among the files named: the first, when it can be read.
QString ImageToOpen(const QStringList &files)
{
    for (const QString &ignored : files.mid(1))
        Complain(StartText::tr("%1 : un seul fichier s'ouvre à la fois, « %2 » est laissé de côté.\n")
                     .arg(QLatin1String(ProgramName), ignored));
    if (files.isEmpty())
        return {};
    // A disassembly's folder: its sources say at the open what they hold.
    if (QFileInfo(files.first()).isDir())
        return files.first();
    auto read = zol::ReadFileStart(files.first(), 1);
    if (const auto *error = std::get_if<zol::FileError>(&read)) {
        Complain(StartText::tr("%1 : %2 La fenêtre s'ouvre sans image.\n").arg(QLatin1String(ProgramName), FileErrorText(*error)));
        return {};
    }
    return files.first();
}

}  // namespace

StartArguments ReadStartArguments(int argc, char *argv[])
{
    // The help and the parser's refusals are written in French by an application object; most
    // starts name no option at all, and need none before the window's own.
    QStringList arguments = ProgramArguments(argc, argv);
    const zol::LanguageArgument language = zol::TakeLanguageArgument(arguments);
    std::optional<QCoreApplication> application;
    if (HasOption(arguments) || language.given) {
        application.emplace(argc, argv);
        QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
        QCoreApplication::setApplicationVersion(QStringLiteral(ZOL_VERSION));
        zol::UseLanguage(zol::CommandLineLanguage(language));
    }
    if (language.given && !language.language) {
        Complain(StartText::tr("%1 : langue inconnue « %2 » : fr ou en.\nEssayez « %1 --help ».\n")
                     .arg(QLatin1String(ProgramName), language.code));
        return {{}, UsageError, {}};
    }
    Parser line;
    if (!line.parser.parse(arguments)) {
        Complain(StartText::tr("%1 : %2\nEssayez « %1 --help ».\n").arg(QLatin1String(ProgramName), line.parser.errorText()));
        return {{}, UsageError, {}};
    }
    QTextStream out(stdout);
    if (line.parser.isSet(line.help)) {
        out << line.parser.helpText();
        return {{}, 0, {}};
    }
    if (line.parser.isSet(line.version)) {
        out << ProgramName << ' ' << ZOL_VERSION << '\n';
        return {{}, 0, {}};
    }
    return {ImageToOpen(line.parser.positionalArguments()), std::nullopt, language.language};
}

void ReportImageNotOpened(const QString &path)
{
    Complain(StartText::tr("%1 : « %2 » n'a pas pu être ouvert, la fenêtre reste sans image.\n")
                 .arg(QLatin1String(ProgramName), path));
}
