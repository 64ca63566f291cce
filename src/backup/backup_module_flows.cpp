// What the buttons of the restore and maintenance dialogs do.
#include "backup/backup_module.h"

#include "backup/backup_texts.h"
#include "common/user_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace tervona {

namespace {

const QString kInfo = QStringLiteral("Bilgi");
const QString kWarning = QStringLiteral("Dikkat");

// Done counts as finished, and NoBackupFiles gets its own message. Failed, like any other outcome,
// falls through to the warning that carries the error text.
bool finished(const RestoreResult& r)
{
    using namespace backup_texts;
    switch (r.outcome) {
    case RestoreOutcome::Done:
        return true;
    case RestoreOutcome::NoBackupFiles:
        userDialogs().information(kInfo, kNoBackupFiles);
        return false;
    case RestoreOutcome::Failed:
        break;
    }
    userDialogs().information(kWarning, kRestoreFailed + r.error);
    return false;
}

} // namespace

std::optional<QList<BackupRecord>> BackupModule::restoreList() const
{
    QString problem;
    // problem receives the reason for the first unreadable record; after the message the caller
    // gets nothing rather than an empty list.
    auto rows = ListBackupRecords(recordFolder(), &problem);
    if (!rows)
        userDialogs().information(kWarning, backup_texts::kRecordsUnreadable + problem);
    return rows;
}

bool BackupModule::resetRecords() const
{
    // Yes is the default answer; any other answer leaves the records in place.
    if (userDialogs().askYesNo(QuestionCaption(), backup_texts::kResetQuestion, DialogAnswer::Yes) != DialogAnswer::Yes)
        return false;
    return DeleteBackupRecords(recordFolder());
}

bool BackupModule::restoreChosen(const QList<BackupRecord>& rows, int selectedRow, const ProgressSink& onStatus) const
{
    using namespace backup_texts;
    // An empty list and a missing selection, such as row -1, get different messages.
    if (rows.isEmpty()) {
        userDialogs().information(kInfo, kNoBackupRows);
        return false;
    }
    if (selectedRow < 0 || selectedRow >= rows.size()) {
        userDialogs().information(kInfo, kNoRowChosen);
        return false;
    }
    return finished(runRestore(rows.at(selectedRow), onStatus));
}

bool BackupModule::restoreRecordFile(const QString& recordFile, const ProgressSink& onStatus) const
{
    using namespace backup_texts;
    const QString path = QDir::fromNativeSeparators(recordFile);
    // A missing path and an unreadable record give the same message.
    const auto record = QFileInfo(path).isFile() ? ReadBackupRecord(path) : std::nullopt;
    if (!record) {
        userDialogs().information(kInfo, kRecordFileMissing);
        return false;
    }
    return finished(runRestoreFromFile(path, *record, onStatus));
}

bool BackupModule::maintain(QList<MaintenanceFile>& files, const QString& logFile,
                            const MaintenanceProgress& progress) const
{
    using namespace backup_texts;
    if (userDialogs().askYesNo(QuestionCaption(), kMaintenanceStartQuestion, DialogAnswer::Yes) != DialogAnswer::Yes)
        return false;
    // Both questions must be answered Yes before the cycle starts.
    if (userDialogs().askYesNo(QuestionCaption(), kMaintenanceUsersQuestion, DialogAnswer::Yes) != DialogAnswer::Yes)
        return false;
    const QStringList log = runMaintenance(files, progress);
    SaveMaintenanceLog(logFile, log);
    // Any file still ticked after the cycle makes the run incomplete, which brings the warning and
    // opens the log.
    const bool incomplete = std::any_of(files.begin(), files.end(), [](const MaintenanceFile& f) { return f.ticked; });
    if (incomplete) {
        userDialogs().information(kWarning, kMaintenanceIncomplete);
        if (openFile)
            openFile(logFile);
    }
    // Shown after complete and incomplete runs alike.
    userDialogs().information(kInfo, kMaintenanceDone + kMaintenanceLogSaved.arg(QDir::toNativeSeparators(logFile)));
    return true;
}

} // namespace tervona
