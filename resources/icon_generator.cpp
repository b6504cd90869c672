// Draws the program icon as PNG files of the freedesktop hicolor theme at build time:
//   zol_icon_generator <theme directory> <icon name>
// writes <theme directory>/<size>x<size>/apps/<icon name>.png for each of the icon's sizes.

#include "resources/program_icon.h"

#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zol_icon_generator <theme directory> <icon name>\n");
        return 1;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : zol::InstalledIconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = theme.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!theme.mkpath(folder) || !zol::ProgramIconImage(size).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
