#pragma once

#include "members/dues_import_values.h"

#include <QString>

namespace tervona {

// What the deduction list window remembers on this workstation between
// openings, in Data/Ini/KesintiAktar.Ini: the last list, its sheet, and
// which columns hold the identity and the amount. The year and the month
// start at the current ones, and overwriting is never remembered.
struct DuesImportWindowState {
    QString fileName;
    int sheet = 1;
    bool firstRowHeadings = true;
    DuesKey key = DuesKey::Tc;
    QString keyColumn = QStringLiteral("A");
    QString amountColumn = QStringLiteral("B");
};

QString DuesImportWindowStatePath();
DuesImportWindowState LoadDuesImportWindowState();
bool SaveDuesImportWindowState(const DuesImportWindowState& state);

} // namespace tervona
