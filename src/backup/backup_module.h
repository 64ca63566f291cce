#pragma once

#include "backup/backup_sets.h"
#include "backup/maintenance_cycle.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace tervona {

class D_Genel;

// What the backup feature asks of its windows and of the main window.
struct BackupHooks {
    // "Yedekleme": the manual backup dialog over the request it may edit.
    std::function<void(const BackupRequest& request)> showManualBackup;
    // The automatic backup window; it runs the request as soon as it is up.
    std::function<void(const BackupRequest& request)> showAutoBackup;
    // "Geri Yükleme": the restore dialog over the record folder.
    std::function<void()> showRestore;
    // The maintenance dialog over the files of the data folder.
    std::function<void(const QString& dataFolder, const QString& logFile)> showMaintenance;
    // Whether the login window is still open, and the session's log-off.
    std::function<bool()> loginOpen;
    std::function<void()> logOff;
};

// Backup, restore and the maintenance of old databases. Fills every backup
// and restore the same way: the data folder as source, the stored backup
// folder as target, "Data/BACKUPINF" for the records and the service
// reached as the main database is. While it exists, every connection of
// the main database has its structure checked by it. Messages go through
// the message interface.
class BackupModule {
public:
    explicit BackupModule(D_Genel& genel);
    ~BackupModule();
    BackupModule(const BackupModule&) = delete;
    BackupModule& operator=(const BackupModule&) = delete;

    D_Genel& genel() const { return genel_; }
    BackupHooks hooks;
    // The clock of the backups; tests set it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    QString dataFolder() const;      // without a trailing separator
    QString recordFolder() const;    // Data/BACKUPINF
    QString extension() const { return QStringLiteral("FDB"); }
    ServiceLogin serviceLogin() const;

    // The request the dialogs start from.
    BackupRequest backupRequest(BackupKind kind) const;
    // Runs a backup set now (the time of the request is set here).
    BackupResult runBackup(BackupRequest request, const ProgressSink& onStatus) const;
    RestoreResult runRestore(const BackupRecord& record, const ProgressSink& onStatus) const;
    // "Manuel Geri Yükleme": the set is the record file's folder.
    RestoreResult runRestoreFromFile(const QString& recordFile, const BackupRecord& record,
                                     const ProgressSink& onStatus) const;

    // "Yedekleme" in the menu.
    void manualBackup();
    // After the administrator's login: the automatic backup when due.
    void autoBackupCheck(const QDate& today);
    // "Geri Yükleme" in the menu and restore mode: both databases are
    // closed while the dialog runs, then opened again as the login does.
    void restore();

    // After a connection of the main database with an on-disk structure
    // older than 11.1.
    void structureCheck(int odsMajor, int odsMinor, bool serverMode);
    static bool needsMaintenance(int odsMajor, int odsMinor);

    // The maintenance dialog's cycle with the service of this session.
    QStringList runMaintenance(QList<MaintenanceFile>& files, const MaintenanceProgress& progress) const;

    // What the dialogs' buttons do, with their messages. The restore
    // list: nothing (after the message) when a record could not be read.
    std::optional<QList<BackupRecord>> restoreList() const;
    // "Tüm Yedekleme Bilgilerini Sıfırla": true when the records went.
    bool resetRecords() const;
    // "Geri Yükle" on either page; true when every file was restored. The
    // messages of a missing choice or a failure have been shown.
    bool restoreChosen(const QList<BackupRecord>& rows, int selectedRow, const ProgressSink& onStatus) const;
    bool restoreRecordFile(const QString& recordFile, const ProgressSink& onStatus) const;
    // "Bakım İşlemlerine Başla": the questions, the cycle, the log file
    // and the closing messages. False when a question stopped it.
    bool maintain(QList<MaintenanceFile>& files, const QString& logFile, const MaintenanceProgress& progress) const;
    // Opens a file with the desktop (the maintenance log).
    std::function<void(const QString& file)> openFile;

private:
    void reconnect();

    D_Genel& genel_;
    // kept while the databases are closed for a restore
    ServiceLogin closedLogin_;
    bool closed_ = false;
};

} // namespace tervona
