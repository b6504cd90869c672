#pragma once
// The texts the status bar shows.

#include "editor/status_text.h"
#include "rom/layout.h"

#include <QString>

namespace zol {

QString CellStatusText(int cell, qint32 mapPos);
QString PaletteStatusText(int tile);
QString MapLoadedText(const QString &regionName);
// The game panel's text for a read-only image: the version alone, so it fits the panel.
QString ReadOnlyGameText(Version version);
// The game panel's text for a disassembly's sources: what they build, in a few words.
QString SourcesGameText(Version version, bool readOnly);
// How many of a Worldmap's bytes an imported file gave.
QString MapImportedText(int bytes);
// Another program wrote the image's file and the window shows what it holds now.
QString ReloadedText();
QString SourcesReloadedText();
// A block of cells copied to the clipboard.
QString CopiedText(int columns, int rows);
QString NothingToPasteText();
// How many cells "Remplacer la tile" changed.
QString ReplacedText(int cells);
// The tool chosen.
QString ToolText(const QString &tool);
// The file "Enregistrer une copie sous…" wrote the image to, and "Exporter un patch…" its
// patch, named without its folder, which the user has just chosen: the panel is narrow.
QString CopySavedText(const QString &path);
QString PatchExportedText(const QString &path);
// locPos 0 means no area location to report.
QString SavedText(qint32 mapPos, qint32 locPos);

}  // namespace zol
