#pragma once

#include <QString>

namespace tervona::settings {

// The automatic backup settings of this workstation, as the settings
// window's "Yedekleme" page shows them.
struct BackupSettings {
    bool autoBackup = true;  // OTOYEDEK
    QString folder;          // YEDEKDIZIN
    int period = 0;          // YEDEKTURU: 0 daily, 1 weekly, 2 monthly

    friend bool operator==(const BackupSettings&, const BackupSettings&) = default;
};

BackupSettings LoadBackupSettings();

// Stores the three keys in Ayar.Ini, keeping the others. False (after the
// message) when the file could not be written.
bool StoreBackupSettings(const BackupSettings& settings);

} // namespace tervona::settings
