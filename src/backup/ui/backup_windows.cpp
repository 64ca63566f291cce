/*
 * Opens each backup, restore or maintenance window as a modal dialog on the stack, dressing it
 * through dress first; each call blocks in exec until the window closes, and then the dialog is
 * destroyed.
 */
#include "backup/ui/backup_windows.h"

#include "backup/ui/backup_dialog.h"
#include "backup/ui/maintenance_dialog.h"
#include "backup/ui/restore_dialog.h"
#include "uicore/window_parts.h"

namespace tervona {

BackupWindows::BackupWindows(BackupModule& module) : module_(module) {}

// Both backup calls build the same dialog; whether it acts as the automatic window depends on
// request.kind, not on which of the two is called.
void BackupWindows::showManualBackup(const BackupRequest& request, QWidget* parent)
{
    BackupDialog dialog(module_, request, parent);
    DressWindow(&dialog, dress);
    dialog.exec();
}

void BackupWindows::showAutoBackup(const BackupRequest& request, QWidget* parent)
{
    BackupDialog dialog(module_, request, parent);
    DressWindow(&dialog, dress);
    dialog.exec();
}

void BackupWindows::showRestore(QWidget* parent)
{
    RestoreDialog dialog(module_, parent);
    DressWindow(&dialog, dress);
    dialog.exec();
}

void BackupWindows::showMaintenance(const QString& dataFolder, const QString& logFile, QWidget* parent)
{
    MaintenanceDialog dialog(module_, dataFolder, logFile, parent);
    DressWindow(&dialog, dress);
    dialog.exec();
}

} // namespace tervona
