#pragma once

#include "output/grid_layout.h"

#include <QString>

namespace tervona {

// Layout files of a list window's grid, in the INI folder, named after the
// window's form name; given with the ".ini" extension of the older form.
QString SavedLayoutName(const QString& formName);   // <form>.ini  -> <form>.agr
QString DesignLayoutName(const QString& formName);  // <form>_o.ini -> <form>_o.agr

// When a list window opens: its grid still has the design layout, which is
// stored as the design layout; then the user's saved layout is applied.
void StoreDesignAndApplySaved(GridLayout& grid, const QString& formName);

// After the user customised the grid: its layout becomes the saved one.
void SaveCustomisedLayout(const GridLayout& grid, const QString& formName);

// The base name the context menu's exports write to ("TEMP/Temp" under the
// program folder) and the message shown after them.
QString ExportBaseName();
QString ExportDoneMessage();

} // namespace tervona
