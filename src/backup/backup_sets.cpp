/*
 * Turns backup and restore requests into runs over whole sets of database files. RunBackupSet
 * picks the target folder (a stamped subfolder of the backup folder, or the backup folder itself
 * for one automatic file), lists the databases, backs each up through BackupDatabaseFile and then
 * writes the record file. RunRestoreSet restores every .IBK of a set folder through
 * RestoreDatabaseFile. Both send their steps to the optional status sink and turn a BackupFailure
 * into a result with the Failed outcome. Paths are native on the outside and in '/' form where
 * QDir uses them.
 */
#include "backup/backup_sets.h"

#include "backup/backup_stamp.h"
#include "backup/backup_texts.h"

#include <QDir>
#include <QFileInfo>

namespace tervona {

namespace {

// Accepts the folder in either separator form and returns folder plus name with native separators,
// e.g. "Yedek" and "STOK.IBK" give "Yedek\STOK.IBK" on Windows.
QString joined(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(QDir(QDir::fromNativeSeparators(folder)).filePath(name));
}

// Only regular files matching "*.<extension>", sorted by name, each as a full native path; a
// folder that does not exist gives an empty list.
QStringList filesIn(const QString& folder, const QString& extension)
{
    const QDir dir(QDir::fromNativeSeparators(folder));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Name))
        files << joined(folder, name);
    return files;
}

// The sink is optional; an empty std::function is skipped rather than called.
void show(const ProgressSink& onStatus, const QString& text)
{
    if (onStatus)
        onStatus(text);
}

} // namespace

BackupResult RunBackupSet(const BackupRequest& r, const ProgressSink& onStatus)
{
    using namespace backup_texts;
    BackupResult result;
    // Every exit goes through finish so the outcome, the returned status and the last text sent to
    // the sink agree; it returns a copy of result with the folder and files gathered so far.
    const auto finish = [&](BackupOutcome outcome, const QString& text) {
        result.outcome = outcome;
        result.status = text;
        show(onStatus, text);
        return result;
    };
    show(onStatus, kBackupStarting);

    const QFileInfo source(QDir::fromNativeSeparators(r.source));
    // The single-file case applies only to an automatic backup without sourceFiles whose source is
    // an existing file; that file goes straight into backupFolder with no stamped set folder, and
    // its own folder is recorded as the source.
    const bool singleFile = r.kind == BackupKind::Automatic && r.sourceFiles.isEmpty() && source.isFile();
    const QString stamp = BackupStamp(r.when);
    // For a set, e.g. backupFolder "Yedek" gives "Yedek" joined with the yyyyMMdd_HHmm stamp, so
    // runs in different minutes get different folders.
    result.targetFolder = singleFile ? QDir::toNativeSeparators(r.backupFolder) : joined(r.backupFolder, stamp);
    const QString sourceFolder = singleFile ? QDir::toNativeSeparators(source.absolutePath())
                                            : QDir::toNativeSeparators(r.source);

    // Only a manual backup without overwrite is refused over an existing set; an automatic one, or
    // one with overwrite, goes on into it.
    if (r.kind == BackupKind::Manual && !r.overwrite && QFileInfo::exists(QDir::fromNativeSeparators(result.targetFolder)))
        return finish(BackupOutcome::TargetExists, kTargetExists);

    // The order of choice is the single file, then the listed server files, then whatever the
    // source folder holds.
    QStringList databases;
    if (singleFile)
        databases << QDir::toNativeSeparators(source.absoluteFilePath());
    else if (!r.sourceFiles.isEmpty())
        databases = r.sourceFiles;
    else
        databases = filesIn(r.source, r.extension);
    if (databases.isEmpty())
        return finish(BackupOutcome::NothingToBackUp, kNothingToBackUp);

    // A set this run starts and cannot finish is taken away again, so that
    // a second attempt in the same minute is not refused.
    const bool madeHere = !singleFile && !QFileInfo::exists(QDir::fromNativeSeparators(result.targetFolder));
    // madeHere was computed before mkpath, so a set folder that existed already (an overwrite) is
    // never removed, and in the single-file case backupFolder is never removed.
    const auto failed = [&](const QString& why) {
        if (madeHere)
            QDir(QDir::fromNativeSeparators(result.targetFolder)).removeRecursively();
        return finish(BackupOutcome::Failed, kBackupFailed + why);
    };
    // mkpath also succeeds for an existing folder, so only a folder that cannot be made stops
    // here; this goes to finish rather than failed, so no removal is tried.
    if (!QDir().mkpath(QDir::fromNativeSeparators(result.targetFolder)))
        return finish(BackupOutcome::Failed,
                      kBackupFailed + QStringLiteral("%1 oluşturulamadı.").arg(result.targetFolder));
    try {
        // The first BackupFailure stops the loop; backupFiles then holds only the files finished
        // before it, and any other exception type leaves this function.
        for (const QString& database : databases) {
            const QString backupFile = joined(result.targetFolder, BackupFileNameFor(database));
            BackupDatabaseFile(r.login, database, backupFile, onStatus);
            result.backupFiles << backupFile;
        }
    } catch (const BackupFailure& e) {
        return failed(e.message());
    }

    // The record is made only after every file has been backed up.
    const BackupRecord record = MakeBackupRecord(r.kind == BackupKind::Manual ? kManualType : kAutomaticType, r.when,
                                                 sourceFolder, result.targetFolder);
    const QString recordName = BackupRecordFileName(stamp);
    QString problem;
    // For a set, stamp S gives BACKUP_S.IBD both inside the set and in recordFolder; the
    // single-file case writes it only to recordFolder.
    if (!singleFile && !WriteBackupRecord(joined(result.targetFolder, recordName), record, &problem))
        return failed(problem);
    // problem stays empty when mkpath of recordFolder fails, which is why a message naming that
    // folder stands in for it.
    if (!QDir().mkpath(QDir::fromNativeSeparators(r.recordFolder))
        || !WriteBackupRecord(joined(r.recordFolder, recordName), record, &problem))
        return failed(problem.isEmpty() ? QStringLiteral("%1 oluşturulamadı.").arg(QDir::toNativeSeparators(r.recordFolder))
                                        : problem);
    return finish(BackupOutcome::Done, kBackupDone);
}

RestoreResult RunRestoreSet(const QString& setFolder, const QString& sourceFolder, const QString& extension,
                            const ServiceLogin& login, const ProgressSink& onStatus)
{
    using namespace backup_texts;
    RestoreResult result;
    show(onStatus, kRestoreStarting);
    // Only "*.IBK" files of the set, in name order; an empty or missing set folder returns
    // NoBackupFiles before anything is restored.
    const QStringList backups = filesIn(setFolder, QStringLiteral("IBK"));
    if (backups.isEmpty()) {
        result.outcome = RestoreOutcome::NoBackupFiles;
        result.status = kNoBackupFiles;
        return result;
    }
    // The server's going-home line is shown as the closing of the backup file; every other line
    // passes through unchanged.
    const auto lines = [&](const QString& line) {
        show(onStatus, IsGoingHomeLine(line) ? kClosingBackupFile : line);
    };
    // The first failure stops the loop; databases restored before it stay restored and are listed
    // in restoredFiles.
    try {
        for (const QString& backup : backups) {
            // completeBaseName drops only the last suffix, e.g. "STOK.IBK" gives "STOK" and then
            // sourceFolder joined with "STOK.FDB" when extension is "FDB".
            const QString name = QFileInfo(QDir::fromNativeSeparators(backup)).completeBaseName();
            const QString database = joined(sourceFolder, name + u'.' + extension);
            // The service gets '/' form paths, while restoredFiles keeps the native form.
            RestoreDatabaseFile(login, QDir::fromNativeSeparators(backup), QDir::fromNativeSeparators(database), lines);
            result.restoredFiles << database;
        }
    } catch (const BackupFailure& e) {
        // error keeps the bare message, while status carries the prefixed text; neither is sent to
        // onStatus here.
        result.outcome = RestoreOutcome::Failed;
        result.error = e.message();
        result.status = kRestoreFailed + e.message();
        return result;
    }
    result.outcome = RestoreOutcome::Done;
    result.status = kRestoreDone;
    show(onStatus, kRestoreDone);
    return result;
}

RestoreResult RunRestoreFromRecord(const BackupRecord& record, const QString& extension, const ServiceLogin& login,
                                   const ProgressSink& onStatus)
{
    // The record's targetFolder is the set that is read, and its sourceFolder is where the
    // databases are written.
    return RunRestoreSet(record.targetFolder, record.sourceFolder, extension, login, onStatus);
}

} // namespace tervona
