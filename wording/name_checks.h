#pragma once
// The sentences of the name checks: why a new area name is refused, what to know before
// writing it.

#include "editor/document.h"
#include "editor/name_check.h"

#include <QString>

namespace zol {

QString NameRefusalText(const NameRefusal &refusal);
QString NameWarningText(const NameWarning &warning);
// Each warning on its own line.
QString NameWarningsText(const std::vector<NameWarning> &warnings);
// Why the document refused to change the names.
QString EditRefusalText(const EditRefusal &refusal);

}  // namespace zol
