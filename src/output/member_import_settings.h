#pragma once

#include <QString>

namespace tervona {

// What the import window remembers between openings, in Data/Ini/Excel.Ini.
struct ImportWindowState {
    bool firstRowHeadings = true;
    QString fileName;
    bool openOffice = false;
    int sheet = 1;
};

QString ImportWindowStatePath();
ImportWindowState LoadImportWindowState();
bool SaveImportWindowState(const ImportWindowState& state);

} // namespace tervona
