#include "tests/fixtures.h"

#include "rom/cartridge_header.h"

#include <QFile>
#include <algorithm>

#include <csignal>
#include <sys/resource.h>

QByteArray MakeTestRom(char versionByte, qint64 size)
{
    QByteArray rom(size, '\0');
    // 31 is odd, so any 256 bytes in a row all differ: 7, 38, 69 and so on.
    for (qint64 i = 0; i < size; ++i)
        rom[i] = char((i * 31 + 7) & 0xFF);
    if (size > zol::VersionByteOffset)
        rom[zol::VersionByteOffset] = versionByte;
    if (size > zol::LanguageByteOffset)
        rom[zol::LanguageByteOffset] = zol::LanguageByte(zol::Language::French);
    zol::WriteGameBoyHeader(rom);
    // An unknown version byte has no known offsets: the image keeps its filler and header, without
    // maps or entries.
    const auto version = zol::VersionFromByte(quint8(versionByte));
    if (!version)
        return rom;
    for (int region : {zol::Johto, zol::Kanto}) {
        const qint64 map = zol::KnownMapOffset(*version, region);
        // Checked cell by cell, so a short image holds the part of the map that fits.
        for (int cell = 0; cell < zol::MapBytes; ++cell)
            if (map + cell < size)
                rom[map + cell] = char(TestMapByte(region, cell));
        if (map + zol::MapBytes < size)
            rom[map + zol::MapBytes] = char(zol::MapEndByte);
    }
    const int items = zol::KnownAreaCount(*version);
    for (int item = 0; item < items; ++item) {
        const qint64 entry = zol::KnownLocationEntryOffset(*version, item);
        if (entry + 1 < size) {
            rom[entry] = char(item + 20);
            rom[entry + 1] = char(item + 40);
        }
    }
    return rom;
}

quint16 HeldGlobalChecksum(const QByteArray &image)
{
    return quint16(quint8(image.at(0x14E)) << 8 | quint8(image.at(0x14F)));
}

// The sum wraps at 65536. The casts to quint8 keep bytes from $80 up from counting as negative.
quint16 SummedGlobalChecksum(const QByteArray &image)
{
    quint16 sum = 0;
    for (qsizetype at = 0; at < image.size(); ++at)
        if (at != 0x14E && at != 0x14F)
            sum = quint16(sum + quint8(image[at]));
    return sum;
}

// The sum skips the two bytes written here, so storing them does not change it.
QByteArray WithGlobalChecksum(QByteArray image, bool right)
{
    const quint16 checksum = quint16(SummedGlobalChecksum(image) + (right ? 0 : 1));
    image[0x14E] = char(checksum >> 8);
    image[0x14F] = char(checksum & 0xFF);
    return image;
}

quint8 TestMapByte(int region, int cell)
{
    return quint8((cell + (region == zol::Kanto ? 7 : 0)) % 48);
}

QString TestRegionName(int region)
{
    return region == zol::Kanto ? QStringLiteral("Kanto") : QStringLiteral("Johto");
}

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<int> ChangedLines(const QByteArray &before, const QByteArray &after)
{
    const QList<QByteArray> old = before.split('\n'), now = after.split('\n');
    QList<int> changed;
    for (qsizetype i = 0; i < std::max(old.size(), now.size()); ++i)
        if (old.value(i) != now.value(i))
            changed.append(int(i) + 1);
    return changed;
}

// Only the soft limit moves; the hard one stays, so the destructor can raise the soft limit again.
FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previous_ = qint64(limit.rlim_cur);
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of ending the process
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(previous_);
    setrlimit(RLIMIT_FSIZE, &limit);
}
