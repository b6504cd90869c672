#pragma once
// Cartridge images and files made by the tests themselves.

#include "rom/game_language.h"
#include "rom/layout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

inline constexpr qint64 TestRomSize = 2 * 1024 * 1024;

// A 2 MiB French image (no town map code: it opens at the French games' offsets) with the
// given version byte, a Game Boy header declaring the largest size the image holds,
// recognisable map bytes each map followed by $FF (cell i of the Johto map holds i % 48, of
// the Kanto map (i + 7) % 48) and location entries (item k holds XPos = k + 20, YPos = k + 40
// in the first two bytes).
QByteArray MakeTestRom(char versionByte, qint64 size = TestRomSize);

// The global checksum an image holds at $14E-$14F (big-endian), the sum of its other bytes it
// should be, and the image with it made right or, on purpose, wrong (one more than right).
quint16 HeldGlobalChecksum(const QByteArray &image);
quint16 SummedGlobalChecksum(const QByteArray &image);
QByteArray WithGlobalChecksum(QByteArray image, bool right);

// "Johto" or "Kanto", as the games' region list names them.
QString TestRegionName(int region);

// The byte the test image holds at a map cell.
quint8 TestMapByte(int region, int cell);

// Writes bytes to a file in dir and returns its path.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
QByteArray ReadFile(const QString &path);

// The lines of `after` that differ from `before`'s, by number from 1.
QList<int> ChangedLines(const QByteArray &before, const QByteArray &after);

// While it lives, files this process writes cannot grow past `bytes`: a full disk, for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();

private:
    qint64 previous_;
};

// Lets test failures print texts readably.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
