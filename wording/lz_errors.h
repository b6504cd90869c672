#pragma once
// The sentences telling why compressed data cannot be read.

#include "rom/lz.h"

#include <QString>

namespace zol {

QString LzErrorText(LzError error);

}  // namespace zol
