#pragma once
// A compressor for the games' LZ format, so tiles are stored as the games store theirs.

#include "rom/lz.h"

#include <QtGlobal>
#include <span>
#include <vector>

namespace zol {

// The shortest stream in the given flavour, end byte included, that DecompressLz turns back
// into data, for data of at most LzMaxOutput bytes (the decoder gives no more back). Every
// command the flavour has is weighed at every position, at every length, in its short and long
// form and with either kind of source, and the cheapest way to the end of the data is kept.
std::vector<quint8> CompressLz(std::span<const quint8> data, LzFlavour flavour = LzFlavour::Vanilla);

// The end of such a stream when other commands have already written data[0, from): the same
// shortest parse of the rest, end byte included, its copies free to reach into what is written.
std::vector<quint8> CompressLzFrom(std::span<const quint8> data, qsizetype from, LzFlavour flavour);

}  // namespace zol
