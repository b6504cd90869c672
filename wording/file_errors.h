#pragma once
// The sentences of the files' errors: why a file could not be read or written.

#include "rom/file_io.h"

#include <QString>

namespace zol {

// "Impossible de lire le fichier « … » : why." and its writing counterpart.
QString FileErrorText(const FileError &error);
// Why, alone: what the sentence says after the file's name.
QString FileReasonText(const FileError &error);

}  // namespace zol
