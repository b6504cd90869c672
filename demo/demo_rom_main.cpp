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

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto version = VersionNamed(arguments.value(1, QStringLiteral("or")));
    if (arguments.isEmpty() || arguments.size() > 2 || !version) {
        err << "Usage : ZOLDemoRom <image.gbc> [or|argent|cristal]\n";
        return 2;
    }
    if (const auto error = zol::WriteFileAtomically(arguments[0], zol::MakeDemoRom(*version))) {
        err << error->message() << '\n';
        return 1;
    }
    out << QStringLiteral("Image de démonstration %1 écrite dans « %2 ».\n").arg(zol::GameText(*version), arguments[0]);
    return 0;
}
