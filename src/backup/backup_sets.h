#pragma once

#include "backup/backup_record.h"
#include "backup/backup_service.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tervona {

enum class BackupKind { Manual, Automatic };

struct BackupRequest {
    BackupKind kind = BackupKind::Manual;
    // The folder of the database files, or (automatic backup) one file.
    QString source;
    QString backupFolder;      // the backup sets are made under it
    QString recordFolder;      // where every backup leaves its record file
    QString extension = QStringLiteral("FDB");
    bool overwrite = false;    // a manual backup into a set folder that exists
    QDateTime when;
    ServiceLogin login;
    // The database files when the source folder is a server's and cannot
    // be listed from here; empty means the files "*.<extension>" of it.
    QStringList sourceFiles;
};

enum class BackupOutcome { Done, TargetExists, NothingToBackUp, Failed };

struct BackupResult {
    BackupOutcome outcome = BackupOutcome::Failed;
    QString status;        // the status line's last text
    QString targetFolder;  // the backup set
    QStringList backupFiles;
};

// A backup set: every database file of the source backed up as NAME.IBK
// into the set folder, then the record file written into the set and the
// record folder. A failing file stops the set, and no record is written.
BackupResult RunBackupSet(const BackupRequest& request, const ProgressSink& onStatus);

enum class RestoreOutcome { Done, NoBackupFiles, Failed };

struct RestoreResult {
    RestoreOutcome outcome = RestoreOutcome::Failed;
    QString status;   // the status line's last text
    QString error;    // Failed: what went wrong
    QStringList restoredFiles;
};

// Restores every "*.IBK" of the set folder into the source folder as
// NAME.<extension>, in name order. Lines saying the server is going home
// are shown as the closing of the backup file.
RestoreResult RunRestoreSet(const QString& setFolder, const QString& sourceFolder, const QString& extension,
                            const ServiceLogin& login, const ProgressSink& onStatus);

// The set folder and source folder of a record: its lines, never its name.
RestoreResult RunRestoreFromRecord(const BackupRecord& record, const QString& extension, const ServiceLogin& login,
                                   const ProgressSink& onStatus);

} // namespace tervona
