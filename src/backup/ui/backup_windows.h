#pragma once

// The windows of backup, restore and maintenance as the main window
// reaches them; they answer the module's hooks.

#include "backup/backup_module.h"

#include <functional>

class QWidget;

namespace tervona {

class BackupWindows {
public:
    explicit BackupWindows(BackupModule& module);
    BackupWindows(const BackupWindows&) = delete;
    BackupWindows& operator=(const BackupWindows&) = delete;

    BackupModule& module() const { return module_; }

    void showManualBackup(const BackupRequest& request, QWidget* parent);
    void showAutoBackup(const BackupRequest& request, QWidget* parent);
    void showRestore(QWidget* parent);
    void showMaintenance(const QString& dataFolder, const QString& logFile, QWidget* parent);

    // Dresses a window before it is shown (the main window's caption and
    // picture); by default only the program's caption.
    std::function<void(QWidget* window)> dress;

private:
    BackupModule& module_;
};

} // namespace tervona
