/*
 * Rebuilds database files one at a time through the backup service: each is backed up, restored
 * into a new file, and that file replaces the original. MaintenanceFilesIn builds the ticked list,
 * RunMaintenanceCycle walks it, reporting through the progress callbacks and gathering log lines,
 * and SaveMaintenanceLog writes those lines out.
 */
#include "backup/maintenance_cycle.h"

#include "backup/backup_texts.h"
#include "common/cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tervona {

QList<MaintenanceFile> MaintenanceFilesIn(const QString& dataFolder)
{
    const QDir dir(dataFolder);
    QList<MaintenanceFile> files;
    for (const QString& name : dir.entryList({QStringLiteral("*.GDB"), QStringLiteral("*.FDB")}, QDir::Files, QDir::Name))
        files << MaintenanceFile{QDir::toNativeSeparators(dir.filePath(name)), true};
    return files;
}

QString MaintenanceBackupFile(const QString& database)
{
    const QFileInfo info(database);
    // The suffix is compared in lower case, so "X.fdb" gives X.FBK, while any other suffix such as
    // "X.GDB" gives X.GBK, always beside the database.
    const QString extension = info.suffix().toLower() == QLatin1String("fdb") ? QStringLiteral(".FBK")
                                                                              : QStringLiteral(".GBK");
    return QDir(info.path()).filePath(info.completeBaseName() + extension);
}

QStringList RunMaintenanceCycle(QList<MaintenanceFile>& files, const ServiceLogin& login,
                                const MaintenanceProgress& progress)
{
    using namespace backup_texts;
    QStringList log;
    const auto status = [&](const QString& line) {
        if (progress.onStatus)
            progress.onStatus(IsGoingHomeLine(line) ? kMaintenanceClosingBackup : line);
    };
    for (MaintenanceFile& file : files) {
        if (!file.ticked)
            continue;
        const QString database = QDir::fromNativeSeparators(file.path);
        const QString backup = MaintenanceBackupFile(database);
        // The rebuilt file sits in the same folder, e.g. X.FDB gives X.FDB2.
        const QString rebuilt = database + u'2';
        if (progress.onFile)
            progress.onFile(file.path);
        log << QDir::toNativeSeparators(file.path);
        // step records the stage reached, so a failure's log line names the backup or the restore.
        QString step = kBackingUpStep;
        try {
            BackupDatabaseFile(login, database, backup, status);
            log << kBackingUpStep + QStringLiteral(" : OK...");
            step = kRestoringStep;
            RestoreDatabaseFile(login, backup, rebuilt, status);
            // The swap happens only after the restore succeeded, and the backup is removed only
            // after the swap.
            SwapInNewFile(rebuilt, database);
            QFile::remove(backup);
            log << kRestoringStep + QStringLiteral(" : OK...");
            // Only a success unticks the file, so running again over the same list repeats just
            // the failed ones.
            file.ticked = false;
        } catch (const BackupFailure& e) {
            log << step + QStringLiteral(" : ") + e.message();
            // Both leftovers are removed whichever step failed; a file that was never made is
            // simply not there to remove.
            QFile::remove(backup);
            QFile::remove(rebuilt);
        }
    }
    return log;
}

bool SaveMaintenanceLog(const QString& path, const QStringList& lines)
{
    // QSaveFile writes to a temporary file and replaces path only on commit; when open or write
    // fails, commit is skipped and any existing log stays as it was. Each line is encoded through
    // toCp1254 and ended with CRLF.
    QSaveFile out(path);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toCp1254(line) + "\r\n";
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace tervona
