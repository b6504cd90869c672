#include "shell/start_arguments.h"

#include "rom/file_io.h"
#include "editor/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstring>
#include <variant>

namespace {

constexpr int UsageError = 2;
const char *const ProgramName = "zoltownmap";

// Parser and options live together: the options must outlive the parse.
struct Parser {
    Parser()
    {
        parser.setApplicationDescription(
            QStringLiteral("Éditeur de la Worldmap des images de cartouche Pokémon Or, Argent et Cristal : peint "
                           "la carte des régions Johto et Kanto et déplace les zones, puis sauve l'image dans son "
                           "fichier, qu'il remplace."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(QStringLiteral("IMAGE"),
                                     QStringLiteral("l'image de cartouche à ouvrir (.gb ou .gbc), comme « Ouvrir »"),
                                     QStringLiteral("[IMAGE]"));
    }

    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Affiche cette aide.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Affiche la version du programme.")};
};

bool HasOption(int argc, char *argv[])
{
    for (int index = 1; index < argc; ++index)
        if (argv[index][0] == '-')
            return true;
    return false;
}

QTextStream &Err()
{
    static QTextStream err(stderr);
    return err;
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char *argv[])
{
    // Most starts name no option at all, and skip this second application object.
    if (!HasOption(argc, argv))
        return std::nullopt;
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZOL_VERSION));
    InstallFrenchTranslations();
    Parser line;
    // Options of Qt's own (-platform, -style) are still there: they are not errors yet.
    line.parser.parse(QCoreApplication::arguments());
    QTextStream out(stdout);
    if (line.parser.isSet(line.help)) {
        out << line.parser.helpText();
        return 0;
    }
    if (line.parser.isSet(line.version)) {
        out << ProgramName << ' ' << ZOL_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}

StartArguments ReadStartArguments()
{
    Parser line;
    if (!line.parser.parse(QCoreApplication::arguments())) {
        Err() << QStringLiteral("%1 : %2\nEssayez « %1 --help ».\n").arg(QLatin1String(ProgramName), line.parser.errorText());
        return {{}, UsageError};
    }
    const QStringList files = line.parser.positionalArguments();
    for (const QString &ignored : files.mid(1))
        Err() << QStringLiteral("%1 : un seul fichier s'ouvre à la fois, « %2 » est laissé de côté.\n")
                     .arg(QLatin1String(ProgramName), ignored);
    if (files.isEmpty())
        return {};
    auto read = zol::ReadFileStart(files.first(), 1);
    if (const auto *error = std::get_if<zol::FileError>(&read)) {
        Err() << QStringLiteral("%1 : %2 La fenêtre s'ouvre sans image.\n").arg(QLatin1String(ProgramName), error->message());
        return {};
    }
    return {files.first(), std::nullopt};
}
