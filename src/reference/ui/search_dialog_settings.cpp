/*
 * Reads, writes and deletes the ini file of a search dialog, one file per form name in
 * IniFolder(). The RadioButtons section holds one boolean per button, RadioButton1 to
 * RadioButton7. The Placement section holds Left, Top, Width, Height and Maximized.
 */
#include "reference/ui/search_dialog_settings.h"

#include "common/folders.h"
#include "common/ini_file.h"

#include <QFile>

namespace tervona {

namespace {

const QString kButtons = QStringLiteral("RadioButtons");
const QString kPlacement = QStringLiteral("Placement");

QString buttonKey(int slot)
{
    // Slots count from 0 and keys from 1: slot 0 is RadioButton1 and slot 6 is RadioButton7.
    return QStringLiteral("RadioButton%1").arg(slot + 1);
}

} // namespace

QString SearchDialogSettingsPath(const QString& formName)
{
    return IniFolder() + formName + QStringLiteral(".ini");
}

SearchDialogSettings LoadSearchDialogSettings(const QString& formName, int usableSlots)
{
    SearchDialogSettings s;
    IniFile ini;
    if (!ini.load(SearchDialogSettingsPath(formName)))
        return s;
    int checked = -1;
    int count = 0;
    for (int slot = 0; slot < kSearchSlotCount; ++slot) {
        if (ini.boolValue(kButtons, buttonKey(slot), false)) {
            checked = slot;
            ++count;
        }
    }
    // If RadioButton2 and RadioButton5 are both true, count is 2 and no slot is taken. A single
    // true key beyond usableSlots is dropped too.
    if (count == 1 && checked < usableSlots)
        s.checkedSlot = checked;
    const int width = ini.intValue(kPlacement, QStringLiteral("Width"), 0);
    const int height = ini.intValue(kPlacement, QStringLiteral("Height"), 0);
    // A placement is taken only with a positive width and height; Left and Top default to 0.
    if (width > 0 && height > 0)
        s.geometry = QRect(ini.intValue(kPlacement, QStringLiteral("Left"), 0),
                           ini.intValue(kPlacement, QStringLiteral("Top"), 0), width, height);
    s.maximized = ini.boolValue(kPlacement, QStringLiteral("Maximized"), false);
    return s;
}

bool SaveSearchDialogSettings(const QString& formName, const SearchDialogSettings& settings)
{
    const QString path = SearchDialogSettingsPath(formName);
    IniFile ini;
    // A failed load is not checked; the keys below are set and saved either way.
    ini.load(path);
    for (int slot = 0; slot < kSearchSlotCount; ++slot)
        ini.setBool(kButtons, buttonKey(slot), slot == settings.checkedSlot);
    ini.setInt(kPlacement, QStringLiteral("Left"), settings.geometry.x());
    ini.setInt(kPlacement, QStringLiteral("Top"), settings.geometry.y());
    ini.setInt(kPlacement, QStringLiteral("Width"), settings.geometry.width());
    ini.setInt(kPlacement, QStringLiteral("Height"), settings.geometry.height());
    ini.setBool(kPlacement, QStringLiteral("Maximized"), settings.maximized);
    return ini.save(path);
}

void RemoveSearchDialogSettings(const QString& formName)
{
    // The result of QFile::remove is ignored, so a missing file is not an error.
    QFile::remove(SearchDialogSettingsPath(formName));
}

} // namespace tervona
