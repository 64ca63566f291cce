/*
 * Runs the backup and restore commands. parse checks which options each command allows, and
 * loginFor builds the service login, using the workstation's stored password when none is given.
 * backup fills a BackupRequest for the data folder, or for the two database files on a server.
 * restore reads either a record file or a set folder. Both print the service's progress lines to
 * out and return kFailed with the service's status on err when the outcome is not Done.
 */
#include "maintenance/backup_commands.h"

#include "maintenance/command_frame.h"
#include "maintenance/exit_status.h"

#include "backup/backup_record.h"
#include "backup/backup_sets.h"
#include "backup/backup_service.h"
#include "common/folders.h"
#include "common/workstation_settings.h"
#include "data/administrator_account.h"
#include "data/database_names.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace tervona {

namespace {

const char* const kUsage =
    "Kullanım:\n"
    "  tervona-admin backup --program-folder KLASÖR [--target KLASÖR] [--password PAROLA]\n"
    "                       [--server SUNUCU[/PORT] --folder YOL [--user KULLANICI]]\n"
    "  tervona-admin restore --record DOSYA.IBD [--program-folder KLASÖR] [--password PAROLA]\n"
    "  tervona-admin restore --set KLASÖR --program-folder KLASÖR [--password PAROLA]\n";

// user defaults to SYSDBA unless --user is given.
struct Options {
    QString programFolder;
    QString target;
    QString password;
    QString server;
    QString folder;
    QString user = QStringLiteral("SYSDBA");
    QString record;
    QString set;
};

// Every option takes a value, and positional words are refused because RunAdminCommand already
// removed the command name.
bool parse(const QString& command, const QStringList& arguments, Options& o, QString& problem)
{
    QCommandLineParser p;
    for (const char* name : {"program-folder", "target", "password", "server", "folder", "user", "record", "set"})
        p.addOption({QString::fromLatin1(name), QString(), QStringLiteral("value")});
    if (!p.parse(QStringList{QStringLiteral("tervona-admin")} + arguments)) {
        problem = p.errorText();
        return false;
    }
    if (!p.positionalArguments().isEmpty()) {
        problem = QStringLiteral("Fazladan değişken: %1").arg(p.positionalArguments().join(u' '));
        return false;
    }
    o.programFolder = p.value(QStringLiteral("program-folder"));
    o.target = p.value(QStringLiteral("target"));
    o.password = p.value(QStringLiteral("password"));
    o.server = p.value(QStringLiteral("server"));
    o.folder = p.value(QStringLiteral("folder"));
    if (p.isSet(QStringLiteral("user")))
        o.user = p.value(QStringLiteral("user"));
    o.record = p.value(QStringLiteral("record"));
    o.set = p.value(QStringLiteral("set"));
    if (command == QLatin1String("backup")) {
        if (o.programFolder.isEmpty()) {
            problem = QStringLiteral("backup için --program-folder verilmeli.");
            return false;
        }
        // --server and --folder must come together: both empty or both set.
        if (o.server.isEmpty() != o.folder.isEmpty()) {
            problem = QStringLiteral("--server ile --folder birlikte verilmeli.");
            return false;
        }
        if (!o.record.isEmpty() || !o.set.isEmpty()) {
            problem = QStringLiteral("--record ve --set yalnızca restore ile çalışır.");
            return false;
        }
        return true;
    }
    // Exactly one of --record and --set must be given; both or neither are refused.
    if (o.record.isEmpty() == o.set.isEmpty()) {
        problem = QStringLiteral("restore için --record ya da --set verilmeli (biri).");
        return false;
    }
    // A set needs --program-folder because it is restored into that folder's data folder. A record
    // file carries its own source and target folders.
    if (!o.set.isEmpty() && o.programFolder.isEmpty()) {
        problem = QStringLiteral("--set ile --program-folder verilmeli.");
        return false;
    }
    if (!o.server.isEmpty() || !o.target.isEmpty()) {
        problem = QStringLiteral("--server, --folder ve --target yalnızca backup ile çalışır.");
        return false;
    }
    return true;
}

// The password the program keeps for the backups of this workstation when
// none was given.
ServiceLogin loginFor(const Options& o, bool programFolderKnown)
{
    ServiceLogin login;
    login.server = o.server;
    login.user = o.user;
    login.password = o.password;
    // The administrator account logs in with the administrator role, as OpenAdminDatabase also
    // does.
    if (IsAdministratorAccount(login.user))
        login.role = kAdministratorRole;
    // programFolderKnown is false only for a record restore without --program-folder. The password
    // then stays as given, possibly empty.
    if (login.password.isEmpty() && programFolderKnown)
        login.password = AdministratorPassword(LoadWorkstationSettings());
    return login;
}

// Joins a server folder and a file name using the separator the folder already uses, after
// removing trailing separators (a single-character folder is kept). For example, "D:\Data\" with
// "A.FDB" gives "D:\Data\A.FDB", and "/srv/db/" gives "/srv/db/A.FDB".
QString serverFile(const QString& folder, const QString& file)
{
    const QChar separator = folder.contains(u'\\') ? u'\\' : u'/';
    QString f = folder;
    while (f.size() > 1 && (f.endsWith(u'/') || f.endsWith(u'\\')))
        f.chop(1);
    return f + separator + file;
}

int backup(const Options& o, QTextStream& out, QTextStream& err)
{
    const WorkstationSettings settings = LoadWorkstationSettings();
    BackupRequest r;
    r.kind = BackupKind::Automatic;
    // A given --target is made absolute. Otherwise the workstation's configured backup folder is
    // used.
    r.backupFolder = o.target.isEmpty() ? settings.backupFolder : QFileInfo(o.target).absoluteFilePath();
    // DataFolder() is joined here without adding a separator and chopped by one character below,
    // so the code expects it to end with a separator.
    r.recordFolder = QDir::toNativeSeparators(DataFolder() + QStringLiteral("BACKUPINF"));
    r.when = QDateTime::currentDateTime();
    r.login = loginFor(o, true);
    if (o.server.isEmpty()) {
        QString data = DataFolder();
        // Removing the trailing separator makes the source the data folder itself.
        data.chop(1);
        r.source = data;
    } else {
        r.source = o.folder;
        // For a server, both database files are named explicitly with the server's own path style.
        r.sourceFiles = {serverFile(o.folder, kMainDatabaseFile), serverFile(o.folder, kDocumentsDatabaseFile)};
    }
    const BackupResult result = RunBackupSet(r, [&](const QString& line) {
        out << line << "\n";
        out.flush();
    });
    // On success, the folder of the new backup set is the last line printed on out.
    if (result.outcome != BackupOutcome::Done) {
        err << result.status << "\n";
        return kFailed;
    }
    out << QDir::toNativeSeparators(result.targetFolder) << "\n";
    return kDone;
}

int restore(const Options& o, QTextStream& out, QTextStream& err)
{
    const auto print = [&](const QString& line) {
        out << line << "\n";
        out.flush();
    };
    // The "FDB" argument given to both restore calls below is the same.
    const ServiceLogin login = loginFor(o, !o.programFolder.isEmpty());
    RestoreResult result;
    if (!o.record.isEmpty()) {
        QString problem;
        const auto record = ReadBackupRecord(o.record, &problem);
        if (!record) {
            err << "Geri Yükleme için Hedef bilgi dosyası bulunamadı...\n" << problem << "\n";
            return kFailed;
        }
        // A record that lacks either folder is refused as not being a backup record file.
        if (record->sourceFolder.isEmpty() || record->targetFolder.isEmpty()) {
            err << QDir::toNativeSeparators(o.record) << ": yedekleme bilgi dosyası değil.\n";
            return kFailed;
        }
        result = RunRestoreFromRecord(*record, QStringLiteral("FDB"), login, print);
    } else {
        QString data = DataFolder();
        data.chop(1);
        // A relative --set path is made absolute, and the data folder without its trailing
        // separator is the restore target.
        result = RunRestoreSet(QFileInfo(o.set).absoluteFilePath(), data, QStringLiteral("FDB"), login, print);
    }
    if (result.outcome != RestoreOutcome::Done) {
        err << result.status << "\n";
        return kFailed;
    }
    return kDone;
}

} // namespace

bool IsBackupCommand(const QString& command)
{
    return command == QLatin1String("backup") || command == QLatin1String("restore");
}

// Parse problems print the message and the usage here. The program folder is set before either
// command runs, and both streams are flushed whatever the outcome.
int RunBackupCommand(const QString& command, const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Options o;
    QString problem;
    int status = kFailed;
    if (!parse(command, arguments, o, problem)) {
        err << problem << "\n" << kUsage;
    } else if (UseProgramFolder(o.programFolder, err)) {
        status = command == QLatin1String("backup") ? backup(o, out, err) : restore(o, out, err);
    }
    out.flush();
    err.flush();
    return status;
}

} // namespace tervona
