#pragma once

#include "backup/backup_service.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tervona {

// A database file of the maintenance list; ticked files are rebuilt.
struct MaintenanceFile {
    QString path;
    bool ticked = true;
};

// Every "*.GDB" and "*.FDB" of the folder, ticked, in name order.
QList<MaintenanceFile> MaintenanceFilesIn(const QString& dataFolder);

struct MaintenanceProgress {
    std::function<void(const QString& file)> onFile;  // "Veritabanı"
    ProgressSink onStatus;                             // "Durum"
};

// Rebuilds every ticked file through a backup and a restore: F is backed
// up to F.FBK (F.GBK for other than ".fdb"), restored into F + "2", which
// then takes F's place (F renamed aside first and removed last), and the
// backup removed. A rebuilt file is unticked; one that failed stays ticked
// and intact. Returns the log lines.
QStringList RunMaintenanceCycle(QList<MaintenanceFile>& files, const ServiceLogin& login,
                                const MaintenanceProgress& progress);

// The maintenance backup file of a database file.
QString MaintenanceBackupFile(const QString& database);

bool SaveMaintenanceLog(const QString& path, const QStringList& lines);

} // namespace tervona
