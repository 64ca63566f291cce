#pragma once

#include <QRect>
#include <QString>

namespace tervona {

// What a search dialog keeps between openings, in Data/Ini/<form name>.ini:
// which of its seven search buttons is checked and where the window was.
struct SearchDialogSettings {
    int checkedSlot = -1;   // 0..6; -1 when none is stored
    QRect geometry;         // empty when none is stored
    bool maximized = false;
};

inline constexpr int kSearchSlotCount = 7;

QString SearchDialogSettingsPath(const QString& formName);

// A missing or unreadable file, or one that does not check exactly one of
// the first usableSlots buttons, gives no checked slot.
SearchDialogSettings LoadSearchDialogSettings(const QString& formName, int usableSlots);
bool SaveSearchDialogSettings(const QString& formName, const SearchDialogSettings& settings);
void RemoveSearchDialogSettings(const QString& formName);

} // namespace tervona
