/*
 * Connects the backup, restore and maintenance routines to the main database held by D_Genel and
 * to the windows behind BackupHooks. serviceLogin derives the service credentials from the
 * connection's parameters and the workstation settings, backupRequest fills a request from them,
 * and the run methods hand their work to RunBackupSet, RunRestoreFromRecord, RunRestoreSet and
 * RunMaintenanceCycle. restore and structureCheck disconnect the database before opening their
 * dialogs, so they first save the login in closedLogin_ and set closed_. While closed_ is set,
 * serviceLogin returns that saved copy. The constructor hooks structureCheck into D_Genel's
 * connection callback and the destructor clears it.
 */
#include "backup/backup_module.h"

#include "backup/auto_backup.h"
#include "backup/backup_texts.h"
#include "common/folders.h"
#include "common/silent_abort.h"
#include "common/user_dialogs.h"
#include "common/workstation_settings.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_names.h"
#include "data/session_state.h"

#include <QDir>

namespace tervona {

namespace {

// The first parameter that starts with the key and '=' wins, compared case-insensitively; for
// example, "user_name=SYSDBA" with key user_name gives "SYSDBA". A missing key and an empty value
// both give an empty string.
QString paramValue(const QStringList& params, const QString& key)
{
    for (const QString& p : params)
        if (p.startsWith(key + u'=', Qt::CaseInsensitive))
            return p.mid(key.size() + 1);
    return {};
}

QString withoutTrailingSeparator(QString folder)
{
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    return folder;
}

// A folder on the server joined with the separator it already uses.
QString serverFile(const QString& folder, const QString& file)
{
    const QChar separator = folder.contains(u'\\') ? u'\\' : u'/';
    return withoutTrailingSeparator(folder) + separator + file;
}

} // namespace

BackupModule::BackupModule(D_Genel& genel) : genel_(genel)
{
    genel_.onNeedsMaintenance = [this](int major, int minor, bool serverMode) {
        structureCheck(major, minor, serverMode);
    };
}

BackupModule::~BackupModule()
{
    genel_.onNeedsMaintenance = nullptr;
}

QString BackupModule::dataFolder() const
{
    return withoutTrailingSeparator(DataFolder());
}

QString BackupModule::recordFolder() const
{
    return QDir::toNativeSeparators(DataFolder() + QStringLiteral("BACKUPINF"));
}

ServiceLogin BackupModule::serviceLogin() const
{
    // The connection's parameters are gone while the databases are closed, so the login saved
    // before disconnecting stands in.
    if (closed_)
        return closedLogin_;
    ServiceLogin login;
    const QStringList params = genel_.Tervona_DB.params();
    login.user = paramValue(params, QStringLiteral("user_name"));
    login.password = paramValue(params, QStringLiteral("password"));
    login.role = paramValue(params, QStringLiteral("sql_role_name"));
    if (login.user.isEmpty())
        login.user = QStringLiteral("SYSDBA");
    // In server mode the server stays empty, which lets runService retry through localhost when
    // the file is already held open. The administrator password is used only when the connection
    // gave none. A client names the configured server instead.
    if (session().ServerMode) {
        // the engine of this process on the local files; a server of this
        // machine that holds them is found by the service itself
        if (login.password.isEmpty())
            login.password = AdministratorPassword(LoadWorkstationSettings());
    } else {
        login.server = LoadWorkstationSettings().serverName;
    }
    return login;
}

BackupRequest BackupModule::backupRequest(BackupKind kind) const
{
    const WorkstationSettings settings = LoadWorkstationSettings();
    BackupRequest r;
    r.kind = kind;
    r.backupFolder = settings.backupFolder;
    r.recordFolder = recordFolder();
    r.extension = extension();
    r.login = serviceLogin();
    if (session().ServerMode) {
        r.source = QDir::toNativeSeparators(dataFolder());
    } else {
        // the files are the server's; its folder cannot be listed from here
        r.source = settings.databaseFolder;
        r.sourceFiles = {serverFile(settings.databaseFolder, kMainDatabaseFile),
                         serverFile(settings.databaseFolder, kDocumentsDatabaseFile)};
    }
    return r;
}

BackupResult BackupModule::runBackup(BackupRequest request, const ProgressSink& onStatus) const
{
    // The time is stamped when the backup runs, not when the dialog built the request.
    request.when = now();
    return RunBackupSet(request, onStatus);
}

RestoreResult BackupModule::runRestore(const BackupRecord& record, const ProgressSink& onStatus) const
{
    return RunRestoreFromRecord(record, extension(), serviceLogin(), onStatus);
}

RestoreResult BackupModule::runRestoreFromFile(const QString& recordFile, const BackupRecord& record,
                                               const ProgressSink& onStatus) const
{
    const QString setFolder = QFileInfo(QDir::fromNativeSeparators(recordFile)).absolutePath();
    return RunRestoreSet(setFolder, record.sourceFolder, extension(), serviceLogin(), onStatus);
}

void BackupModule::manualBackup()
{
    if (hooks.showManualBackup)
        hooks.showManualBackup(backupRequest(BackupKind::Manual));
}

void BackupModule::autoBackupCheck(const QDate& today)
{
    const WorkstationSettings settings = LoadWorkstationSettings();
    if (!settings.autoBackup)
        return;
    const QString stampPath = AutoBackupStampPath(IniFolder());
    if (!AutoBackupDue(stampPath, settings.backupPeriod, today))
        return;
    if (hooks.showAutoBackup)
        hooks.showAutoBackup(backupRequest(BackupKind::Automatic));
    // Written after the hook returns, whatever became of the backup, so the next interval counts
    // from now.
    WriteAutoBackupStamp(stampPath, AutoBackupStampOf(now()));
}

void BackupModule::restore()
{
    // Must come before Disconnect, because serviceLogin reads the live connection's parameters.
    closedLogin_ = serviceLogin();
    const SessionState& s = session();
    const bool serverMode = s.ServerMode;
    // The session's credentials are copied before disconnecting, so Connect gets the same ones
    // back.
    const QString user = s.LoginUserName;
    const QString password = s.LoginPassword;
    genel_.Disconnect();
    closed_ = true;
    // Resets closed_ even when the dialog throws; on a normal return it is also reset below.
    struct Reopen {
        BackupModule& m;
        ~Reopen() { m.closed_ = false; }
    } reopen{*this};
    if (hooks.showRestore)
        hooks.showRestore();
    // Cleared before Connect so that a structure check run during the connection reads a live
    // login, not the saved one.
    closed_ = false;
    genel_.Connect(serverMode ? ConnectMode::Server : ConnectMode::Client, user, password);
    // the structure check of the connection may have ended the session
    if (genel_.isConnected())
        reconnect();
}

void BackupModule::reconnect()
{
    // Reopens what the login opens: the settings, the full PERSONEL list, then the defaults.
    genel_.RefreshSettingsQuery();
    if (!genel_.Ayar_Ds.isActive())
        genel_.Ayar_Ds.open();
    genel_.Personel_Ds.close();
    genel_.Personel_Ds.setSelectSql(QStringLiteral("SELECT * FROM PERSONEL"));
    genel_.Personel_Ds.open();
    genel_.Varsayilan();
}

bool BackupModule::needsMaintenance(int odsMajor, int odsMinor)
{
    // For example, 10.1 and 11.0 need maintenance; 11.1 and 12.0 do not.
    return odsMajor < 11 || (odsMajor == 11 && odsMinor < 1);
}

void BackupModule::structureCheck(int odsMajor, int odsMinor, bool serverMode)
{
    using namespace backup_texts;
    if (!needsMaintenance(odsMajor, odsMinor))
        return;
    if (serverMode) {
        userDialogs().information(QStringLiteral("Dikkat"), kMaintenanceNeededServer);
        // Saved before Disconnect so that runMaintenance, called from the maintenance dialog,
        // still has a login.
        closedLogin_ = serviceLogin();
        genel_.Disconnect();
        closed_ = true;
        struct Reopen {
            BackupModule& m;
            ~Reopen() { m.closed_ = false; }
        } reopen{*this};
        if (hooks.showMaintenance)
            hooks.showMaintenance(dataFolder(), QDir(dataFolder()).filePath(kMaintenanceLogFile));
    } else {
        userDialogs().information(QStringLiteral("Dikkat"), kMaintenanceNeededClient);
        genel_.Disconnect();
    }
    // Either way the session ends. If the login window is still up, SilentAbort unwinds the login;
    // otherwise the session logs off.
    if (hooks.loginOpen && hooks.loginOpen())
        throw SilentAbort{};
    if (hooks.logOff)
        hooks.logOff();
}

QStringList BackupModule::runMaintenance(QList<MaintenanceFile>& files, const MaintenanceProgress& progress) const
{
    return RunMaintenanceCycle(files, serviceLogin(), progress);
}

} // namespace tervona
