/*
 * Builds the INI-folder paths of a list window's grid layout files from its form name, and the
 * export base path and message under the program folder. Grid layouts are stored and loaded
 * through these paths.
 */
#include "output/window_layouts.h"

#include "common/folders.h"
#include "output/layout_file.h"

#include <QDir>

namespace tervona {

QString SavedLayoutName(const QString& formName)
{
    return IniFolder() + formName + QStringLiteral(".ini");
}

QString DesignLayoutName(const QString& formName)
{
    return IniFolder() + formName + QStringLiteral("_o.ini");
}

// The design layout must be saved before the saved one is loaded; in the other order the design
// file would receive the user's layout.
void StoreDesignAndApplySaved(GridLayout& grid, const QString& formName)
{
    SaveGridLayout(grid, DesignLayoutName(formName));
    LoadGridLayout(grid, SavedLayoutName(formName));
}

void SaveCustomisedLayout(const GridLayout& grid, const QString& formName)
{
    SaveGridLayout(grid, SavedLayoutName(formName));
}

QString ExportBaseName()
{
    return ProgramFolder() + QDir::toNativeSeparators(QStringLiteral("TEMP/Temp"));
}

QString ExportDoneMessage()
{
    return ExportBaseName() + QStringLiteral(" dizinine aktarım yapılmıştır. Kontrol ediniz.");
}

} // namespace tervona
