// Draws "tileset.bmp" from resources/tileset.txt at build time:
//   zol_tileset_generator <tileset.txt> <tileset.bmp>

#include "editor/bmp_header.h"
#include "resources/tileset_source.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

namespace {

// The bits per pixel of a true-colour BMP.
constexpr quint16 TrueColourBits = 24;

// Returns the exit code, so main can report a problem and leave in a single statement.
int Fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

// Reads no further than the end of the bit count. A shorter file fails the size check before the
// field is touched.
bool IsTrueColourBmp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(zol::bmp::BitsField + 2);
    return header.size() == zol::bmp::BitsField + 2 && header.startsWith("BM")
        && qFromLittleEndian<quint16>(header.constData() + zol::bmp::BitsField) == TrueColourBits;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return Fail(QStringLiteral("usage: zol_tileset_generator <tileset.txt> <tileset.bmp>"));
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString bmpPath = QString::fromLocal8Bit(argv[2]);

    QFile source(sourcePath);
    // Text mode turns Windows line ends into plain newlines before the source is split into lines.
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(QStringLiteral("%1: %2").arg(sourcePath, source.errorString()));
    const auto drawn = zol::DrawTilesetSource(QString::fromUtf8(source.readAll()));
    if (const auto *error = std::get_if<zol::TilesetSourceError>(&drawn))
        return Fail(QStringLiteral("%1:%2: %3").arg(sourcePath).arg(error->line).arg(error->message));

    if (!std::get<QImage>(drawn).save(bmpPath, "BMP"))
        return Fail(QStringLiteral("%1: cannot be written").arg(bmpPath));
    // Reads the file back because a successful save does not tell which depth Qt's writer chose. A
    // file of another depth is removed, so that no later build step finds it and takes it for a
    // finished tileset.
    if (!IsTrueColourBmp(bmpPath)) {
        QFile::remove(bmpPath);
        return Fail(QStringLiteral("%1: was not written as a 24-bit BMP").arg(bmpPath));
    }
    return 0;
}
