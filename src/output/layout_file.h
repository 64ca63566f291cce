#pragma once

#include "output/grid_layout.h"

#include <QString>

namespace tervona {

// Column layouts of the list grids, kept per window in the INI folder:
// "<form>.agr" is the user's saved layout and "<form>_o.agr" the design.
// Callers name the file with the ".ini" extension of the older binary
// form; both operations turn it into the ".agr" name.

// The ".agr" name for a given layout file name.
QString LayoutFileName(const QString& givenName);

// Writes the layout of every column with a field name and the fixed column
// count, keeping the sections of fields the grid no longer has. A given
// ".ini" file (older form) is deleted. False when the file could not be
// written.
bool SaveGridLayout(const GridLayout& grid, const QString& givenName);

// Applies a layout file to the grid. An older-form ".ini" file is read
// first (when its record count matches the column count, else deleted) and
// replaced by the current form. A file that cannot be read leaves the
// layout as it is; values that cannot be read keep their defaults.
void LoadGridLayout(GridLayout& grid, const QString& givenName);

} // namespace tervona
