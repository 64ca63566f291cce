/*
 * Maps the workstation settings' three backup values to and from BackupSettings; storing changes
 * only those three inside ChangeWorkstationSettings and returns its result.
 */
#include "shell/settings/backup_settings.h"

#include "shell/settings/workstation_file.h"

namespace tervona::settings {

BackupSettings LoadBackupSettings()
{
    const WorkstationSettings stored = LoadWorkstationSettings();
    return {stored.autoBackup, stored.backupFolder, stored.backupPeriod};
}

bool StoreBackupSettings(const BackupSettings& settings)
{
    return ChangeWorkstationSettings([&](WorkstationSettings& stored) {
        stored.autoBackup = settings.autoBackup;
        stored.backupFolder = settings.folder;
        stored.backupPeriod = settings.period;
    });
}

} // namespace tervona::settings
