#pragma once
// BPS patches, the format patchers read: the actions that turn one file (the source) into
// another (the target), with the CRC-32 of both and of the patch itself.

#include <QByteArray>
#include <QtGlobal>
#include <span>
#include <variant>

namespace zol {

// The CRC-32 of zip and PNG, which BPS uses.
quint32 Crc32(std::span<const quint8> bytes);

// A patch that turns source into target. Unchanged runs are read from the source where they
// stand, runs of one byte repeat the target, data moved in the source is copied from where
// it lies, and the rest is written out; one pass over the files.
QByteArray EncodeBps(std::span<const quint8> source, std::span<const quint8> target);

// Why a patch was not applied.
struct BpsRefusal {
    enum class Problem {
        NotBps,       // no "BPS1" at its start, or too short to hold its sizes and checksums
        Damaged,      // its own CRC-32 is wrong, or an action reaches outside the files
        TooLarge,     // the target it names is larger than allowed
        OtherSource,  // it was made for another source: sizes and CRC-32s below
        WrongTarget,  // what it gives has not the CRC-32 it names
    };
    Problem problem = Problem::NotBps;
    // The source the patch was made for, and the one given.
    quint64 expectedSize = 0;
    quint32 expectedCrc = 0;
    quint64 givenSize = 0;
    quint32 givenCrc = 0;

    bool operator==(const BpsRefusal &) const = default;
};

// The target the patch makes of source, refused unless source is the patch's own and the
// result has the CRC-32 the patch names; a target larger than maxTarget bytes is refused.
std::variant<QByteArray, BpsRefusal> ApplyBps(std::span<const quint8> source, std::span<const quint8> patch,
                                              qint64 maxTarget);

}  // namespace zol
