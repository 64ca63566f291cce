/*
 * Loads and saves the import window's remembered options as four keys in one section of an INI
 * file in the INI folder.
 */
#include "output/member_import_settings.h"

#include "common/folders.h"
#include "common/ini_file.h"

#include <QDir>

namespace tervona {

namespace {

const QString kSection = QStringLiteral("ExcelAktar");

} // namespace

QString ImportWindowStatePath()
{
    return QDir(IniFolder()).filePath(QStringLiteral("Excel.Ini"));
}

ImportWindowState LoadImportWindowState()
{
    ImportWindowState state;
    IniFile ini;
    // A missing or unloadable file returns the defaults of ImportWindowState.
    if (!ini.load(ImportWindowStatePath()))
        return state;
    state.firstRowHeadings = ini.boolValue(kSection, QStringLiteral("IlkSatirBaslik"), true);
    state.fileName = ini.value(kSection, QStringLiteral("DosyaAdi"));
    state.openOffice = ini.boolValue(kSection, QStringLiteral("OpenOffice"), false);
    // The sheet number is clamped to the range 1 to 100: 0 reads as 1, and 250 reads as 100.
    state.sheet = qBound(1, ini.intValue(kSection, QStringLiteral("Sayfa"), 1), 100);
    return state;
}

bool SaveImportWindowState(const ImportWindowState& state)
{
    IniFile ini;
    // The file is loaded first so its other sections are kept; only this section's four keys are
    // rewritten.
    ini.load(ImportWindowStatePath());
    ini.setBool(kSection, QStringLiteral("IlkSatirBaslik"), state.firstRowHeadings);
    ini.setValue(kSection, QStringLiteral("DosyaAdi"), state.fileName);
    ini.setBool(kSection, QStringLiteral("OpenOffice"), state.openOffice);
    ini.setInt(kSection, QStringLiteral("Sayfa"), state.sheet);
    return ini.save(ImportWindowStatePath());
}

} // namespace tervona
