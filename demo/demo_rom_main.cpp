// ZOLDemoRom: writes a demo cartridge image to try the editor without a game.

#include "demo/demo_rom.h"
#include "rom/file_io.h"

#include <QCoreApplication>
#include <QTextStream>
#include <optional>

namespace {

std::optional<zol::Version> VersionNamed(const QString &name)
{
    if (name == QLatin1String("or"))
        return zol::Version::Or;
    if (name == QLatin1String("argent"))
        return zol::Version::Argent;
    if (name == QLatin1String("cristal"))
        return zol::Version::Cristal;
    return std::nullopt;
}

// The options after the version: a language's game-code letter (F, E, D, I, S) and
// "deplacee" for tables moved within their banks.
std::optional<zol::DemoOptions> OptionsNamed(zol::Version version, const QStringList &names)
{
    zol::DemoOptions options{version};
    for (const QString &name : names) {
        if (name == QLatin1String("deplacee"))
            options.movedTables = true;
        else if (name.size() == 1 && name[0].isUpper())
            options.language = zol::LanguageFromByte(quint8(name[0].toLatin1()));
        else
            return std::nullopt;
    }
    return options;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto version = VersionNamed(arguments.value(1, QStringLiteral("or")));
    const auto options = version ? OptionsNamed(*version, arguments.mid(2)) : std::nullopt;
    if (arguments.isEmpty() || !options) {
        err << "Usage : ZOLDemoRom <image.gbc> [or|argent|cristal] [F|E|D|I|S] [deplacee]\n";
        return 2;
    }
    if (const auto error = zol::WriteFileAtomically(arguments[0], zol::MakeDemoRom(*options))) {
        err << error->message() << '\n';
        return 1;
    }
    out << QStringLiteral("Image de démonstration %1 écrite dans « %2 ».\n").arg(zol::GameText(*version), arguments[0]);
    return 0;
}
