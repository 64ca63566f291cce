// Backups and restores of real databases on the embedded engine and on the
// tests' private server: the round trip, corrupt backup files, the failing
// backup, the maintenance cycle and the structure check.
#include "backup/backup_module.h"
#include "backup/backup_record.h"
#include "backup/backup_sets.h"
#include "backup/backup_stamp.h"
#include "backup/backup_texts.h"
#include "backup/maintenance_cycle.h"
#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/silent_abort.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/fb/shared_engine.h"
#include "data/session_state.h"
#include "file_bytes.h"
#include "member_seed.h"
#include "temp_program_folder.h"
#include "test_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <gtest/gtest.h>

#include <map>

using namespace tervona;
using test::readBytes;
using test::writeBytes;

namespace {

// The SYSDBA password the databases are created with; every attach and backup request uses it.
const QString kPassword = QStringLiteral("masterkey");

// Every user table of a database: its row count and a checksum of its rows.
using Snapshot = std::map<QString, std::pair<qlonglong, QByteArray>>;

// Opens a SYSDBA connection with the WIN1254 character set; the caller closes it.
std::unique_ptr<fb::Connection> attach(const QString& path)
{
    auto c = std::make_unique<fb::Connection>();
    c->setDatabaseName(path);
    c->setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + kPassword,
                  QStringLiteral("lc_ctype=WIN1254")});
    c->open();
    return c;
}

// Lists the user tables (system flag 0, not views), reads every row of each, and joins each row's
// values with a 0x1f separator. It sorts those row strings so the storage order does not matter,
// then hashes them with SHA-256. Two snapshots are equal only when every table has the same row
// count and the same row contents.
Snapshot snapshot(const QString& path)
{
    auto c = attach(path);
    fb::Transaction t(*c);
    QStringList tables;
    {
        fb::Statement s(*c, t);
        s.prepare(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                 "AND RDB$VIEW_BLR IS NULL"));
        auto cur = s.openCursor();
        while (cur->fetch())
            tables << cur->value(0).toString();
    }
    Snapshot result;
    for (const QString& table : tables) {
        fb::Statement s(*c, t);
        s.prepare(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        auto cur = s.openCursor();
        QStringList rows;
        while (cur->fetch()) {
            QString row;
            for (int i = 0; i < cur->layout().size(); ++i)
                row += cur->value(i).toString() + u'\x1f';
            rows << row;
        }
        rows.sort();
        result[table] = {rows.size(), QCryptographicHash::hash(rows.join(u'\n').toUtf8(), QCryptographicHash::Sha256)};
    }
    t.commit();
    c->close();
    return result;
}

// Runs one statement over its own connection and transaction, committing it before closing.
void exec(const QString& path, const QString& sql)
{
    auto c = attach(path);
    fb::Transaction t(*c);
    fb::Statement::run(*c, t, sql);
    t.commit();
    c->close();
}

// Files matching these patterns count as restore leftovers; several tests expect the data folder
// to hold none.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.yeni"), QStringLiteral("*.eski"), QStringLiteral("*2")},
                                  QDir::Files);
}

class BackupDatabaseTest : public ::testing::Test {
protected:
    // Each test starts with both databases created and holding data in Turkish characters: 500
    // members and one branch in the main database, and one file record in the documents database.
    void SetUp() override
    {
        // as the programs do: a damaged backup file fails instead of
        // waiting for the next volume on the terminal
        fb::DetachStandardInputFromEngine();
        setProgramFolder(program.path());
        ASSERT_TRUE(CreateDatabasesIfMissing(program.dataPath(), kPassword));
        auto c = attach(mainDb());
        SeedMembers(*c, 500);
        c->close();
        exec(docsDb(), QStringLiteral("INSERT INTO DOSYA (BLKODU, BAGKODU, DOSYAADI) VALUES (1, '7', 'Şişli üye kartı')"));
        exec(mainDb(), QStringLiteral("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI) VALUES (1, 'S1', 'ÇANKAYA')"));
    }
    void TearDown() override { setProgramFolder({}); }

    QString mainDb() const { return program.dataPath() + QStringLiteral("/TERVONA.FDB"); }
    QString docsDb() const { return program.dataPath() + QStringLiteral("/DOSYA.FDB"); }
    QString backups() const { return program.filePath(QStringLiteral("YEDEK")); }
    QString records() const { return program.dataPath() + QStringLiteral("/BACKUPINF"); }

    // A manual backup of the whole data folder into YEDEK, with records kept in BACKUPINF. Only
    // the time and the overwrite box change between calls.
    BackupRequest request(const QDateTime& when, bool overwrite = false) const
    {
        BackupRequest r;
        r.kind = BackupKind::Manual;
        r.source = program.dataPath();
        r.backupFolder = backups();
        r.recordFolder = records();
        r.overwrite = overwrite;
        r.when = when;
        r.login.password = kPassword;
        return r;
    }

    TempProgramFolder program;
};

// A fixed time makes the set folder name and the record file name predictable.
const QDateTime kMorning(QDate(2026, 12, 13), QTime(9, 5));

} // namespace

TEST_F(BackupDatabaseTest, RoundTripBringsBackEveryRowOfBothDatabases)
{
    const Snapshot mainBefore = snapshot(mainDb());
    const Snapshot docsBefore = snapshot(docsDb());
    ASSERT_EQ(mainBefore.at(QStringLiteral("UYE")).first, 500);

    QStringList lines;
    // The progress callback collects every line, so the order of the status texts and the server's
    // own output can be checked.
    const BackupResult b = RunBackupSet(request(kMorning), [&](const QString& l) { lines << l; });
    ASSERT_EQ(b.outcome, BackupOutcome::Done) << b.status.toStdString();
    EXPECT_EQ(lines.first(), backup_texts::kBackupStarting);
    EXPECT_EQ(lines.last(), backup_texts::kBackupDone);
    EXPECT_TRUE(lines.filter(QStringLiteral("gbak:")).size() > 10) << "the server's own lines are shown";
    const QString set = backups() + QStringLiteral("/20261213_0905");
    EXPECT_EQ(b.targetFolder, set);
    // The set holds one backup file per database plus the record, and the record is also copied
    // into the records folder byte for byte.
    EXPECT_EQ(QDir(set).entryList(QDir::Files, QDir::Name),
              (QStringList{"BACKUP_20261213_0905.IBD", "DOSYA.IBK", "TERVONA.IBK"}));
    EXPECT_EQ(readBytes(set + "/BACKUP_20261213_0905.IBD"), readBytes(records() + "/BACKUP_20261213_0905.IBD"));

    // Rows are deleted and changed in both databases so that the restore has something to bring
    // back.
    exec(mainDb(), QStringLiteral("DELETE FROM UYE WHERE BLUYEKODU > 100"));
    exec(mainDb(), QStringLiteral("UPDATE UYE SET ADI = 'DEĞİŞTİ'"));
    exec(mainDb(), QStringLiteral("DELETE FROM SUBE"));
    exec(docsDb(), QStringLiteral("DELETE FROM DOSYA"));
    ASSERT_NE(snapshot(mainDb()), mainBefore);

    const auto rows = ListBackupRecords(records());
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1);
    lines.clear();
    // The restore goes through the single record, as the program offers it, with the "FDB"
    // extension and an empty login.
    const RestoreResult r = RunRestoreFromRecord(rows->first(), QStringLiteral("FDB"), {}, [&](const QString& l) { lines << l; });
    ASSERT_EQ(r.outcome, RestoreOutcome::Done) << r.status.toStdString();
    EXPECT_EQ(lines.last(), backup_texts::kRestoreDone);
    EXPECT_TRUE(lines.contains(backup_texts::kClosingBackupFile));
    EXPECT_TRUE(lines.filter(QStringLiteral("going home")).isEmpty());
    // Equal snapshots mean every table's row count and contents are back as they were before the
    // changes.
    EXPECT_EQ(snapshot(mainDb()), mainBefore);
    EXPECT_EQ(snapshot(docsDb()), docsBefore);
    EXPECT_TRUE(leftovers(program.dataPath()).isEmpty()) << leftovers(program.dataPath()).join(' ').toStdString();
}

TEST_F(BackupDatabaseTest, ACorruptBackupFileLeavesTheDatabaseAsItWas)
{
    ASSERT_EQ(RunBackupSet(request(kMorning), {}).outcome, BackupOutcome::Done);
    const QString set = backups() + QStringLiteral("/20261213_0905");
    const QByteArray good = readBytes(set + "/TERVONA.IBK");
    // The database is changed after the backup, so the check below shows it keeps its current rows
    // rather than the backup's.
    exec(mainDb(), QStringLiteral("DELETE FROM UYE WHERE BLUYEKODU > 250"));
    const Snapshot now = snapshot(mainDb());

    QByteArray flipped = good;
    // Inverts every 97th byte from a third of the file onward. For a 9700-byte file, that starts
    // at byte 3233, then 3330, and so on.
    for (int i = good.size() / 3; i < good.size(); i += 97)
        flipped[i] = char(~flipped[i]);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"truncated", good.left(good.size() / 2)}, {"bytes flipped", flipped}, {"empty", {}}};
    for (const auto& c : cases) {
        // Each case overwrites the same backup file in the same set before its restore.
        writeBytes(set + "/TERVONA.IBK", c.bytes);
        const RestoreResult r = RunRestoreSet(set, program.dataPath(), QStringLiteral("FDB"), {}, {});
        EXPECT_EQ(r.outcome, RestoreOutcome::Failed) << c.what;
        EXPECT_TRUE(r.status.startsWith(backup_texts::kRestoreFailed)) << c.what;
        EXPECT_FALSE(r.error.isEmpty()) << c.what;
        // A failed restore must leave the existing database openable and unchanged, with no
        // temporary files beside it.
        EXPECT_EQ(snapshot(mainDb()), now) << c.what << ": the old database opens with all its rows";
        EXPECT_TRUE(leftovers(program.dataPath()).isEmpty()) << c.what;
    }
}

TEST_F(BackupDatabaseTest, ASecondBackupInTheSameMinuteNeedsTheOverwriteBox)
{
    ASSERT_EQ(RunBackupSet(request(kMorning), {}).outcome, BackupOutcome::Done);
    // Thirty seconds later is still the same minute, so the set folder already exists and nothing
    // is written without the overwrite box.
    const BackupResult again = RunBackupSet(request(kMorning.addSecs(30)), {});
    EXPECT_EQ(again.outcome, BackupOutcome::TargetExists);
    EXPECT_EQ(again.status, backup_texts::kTargetExists);

    exec(mainDb(), QStringLiteral("DELETE FROM UYE"));
    // The members are deleted first, so the overwriting backup stores different contents in the
    // same set.
    const BackupResult overwritten = RunBackupSet(request(kMorning.addSecs(30), true), {});
    ASSERT_EQ(overwritten.outcome, BackupOutcome::Done) << overwritten.status.toStdString();
    EXPECT_TRUE(leftovers(overwritten.targetFolder).isEmpty());

    // 14 January and 4 November: sets of their own
    ASSERT_EQ(RunBackupSet(request(QDateTime(QDate(2010, 1, 14), QTime(9, 5))), {}).outcome, BackupOutcome::Done);
    ASSERT_EQ(RunBackupSet(request(QDateTime(QDate(2010, 11, 4), QTime(9, 5))), {}).outcome, BackupOutcome::Done);
    // Set folder names sort in time order. The overwritten set keeps a single record, so four
    // successful backups give three sets and three records.
    EXPECT_EQ(QDir(backups()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"20100114_0905", "20101104_0905", "20261213_0905"}));
    EXPECT_EQ(ListBackupRecords(records())->size(), 3);
}

TEST_F(BackupDatabaseTest, ABackupThatFailsWritesNoRecord)
{
    // A 64 KiB file of 'x' with the database extension is not a database, so backing up the folder
    // fails.
    writeBytes(program.dataPath() + "/BOZUK.FDB", QByteArray(64 * 1024, 'x'));
    const BackupResult b = RunBackupSet(request(kMorning), {});
    EXPECT_EQ(b.outcome, BackupOutcome::Failed);
    EXPECT_TRUE(b.status.startsWith(backup_texts::kBackupFailed)) << b.status.toStdString();
    EXPECT_FALSE(QFileInfo::exists(records() + "/BACKUP_20261213_0905.IBD"));
    EXPECT_FALSE(QFileInfo::exists(b.targetFolder + "/BACKUP_20261213_0905.IBD"));
    // A failed backup leaves no record in either place and removes its own set folder.
    EXPECT_FALSE(QFileInfo::exists(b.targetFolder)) << "the unfinished set is taken away";
    EXPECT_TRUE(ListBackupRecords(records())->isEmpty());

    BackupRequest empty = request(kMorning);
    empty.source = program.filePath(QStringLiteral("bos"));
    QDir().mkpath(empty.source);
    // An existing folder with no database files in it is reported as nothing to back up, not as a
    // failure.
    EXPECT_EQ(RunBackupSet(empty, {}).outcome, BackupOutcome::NothingToBackUp);
}

TEST_F(BackupDatabaseTest, TheAutomaticBackupOfOneFileGoesIntoTheBackupFolder)
{
    BackupRequest r = request(kMorning);
    r.kind = BackupKind::Automatic;
    // With a single file as the source, an automatic backup writes that file's backup straight
    // into the backup folder, with no set folder for the time.
    r.source = docsDb();
    const BackupResult b = RunBackupSet(r, {});
    ASSERT_EQ(b.outcome, BackupOutcome::Done) << b.status.toStdString();
    EXPECT_EQ(QDir(backups()).entryList(QDir::Files), QStringList{"DOSYA.IBK"});
    const auto rows = ListBackupRecords(records());
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->first().type, backup_texts::kAutomaticType);
    EXPECT_EQ(rows->first().targetFolder, backups());
}

TEST_F(BackupDatabaseTest, MaintenanceRebuildsEveryFileAndKeepsAFailingOneTicked)
{
    const Snapshot mainBefore = snapshot(mainDb());
    const Snapshot docsBefore = snapshot(docsDb());
    const QByteArray broken(64 * 1024, 'x');
    writeBytes(program.dataPath() + "/ESKI.GDB", broken);
    // The broken file is listed among the maintenance files, and it sorts between the two real
    // databases.
    QList<MaintenanceFile> files = MaintenanceFilesIn(program.dataPath());
    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(files[0].path.endsWith("DOSYA.FDB"));
    EXPECT_TRUE(files[1].path.endsWith("ESKI.GDB"));

    QStringList shownFiles, status;
    ServiceLogin login;
    login.password = kPassword;
    const QStringList log = RunMaintenanceCycle(files, login, {[&](const QString& f) { shownFiles << f; },
                                                               [&](const QString& l) { status << l; }});
    // Only the file that failed stays ticked after the cycle; the two rebuilt ones are cleared.
    EXPECT_FALSE(files[0].ticked);
    EXPECT_TRUE(files[1].ticked);
    EXPECT_FALSE(files[2].ticked);
    EXPECT_EQ(shownFiles.size(), 3);
    EXPECT_TRUE(status.contains(backup_texts::kMaintenanceClosingBackup));
    // All three files get a backup line in the log, but only the two real databases get a
    // successful restore line.
    EXPECT_EQ(log.filter(QStringLiteral("Geri Yukleniyor : OK...")).size(), 2);
    EXPECT_EQ(log.filter(QStringLiteral("Yedekleniyor : ")).size(), 3) << log.join('\n').toStdString();
    EXPECT_EQ(snapshot(mainDb()), mainBefore);
    EXPECT_EQ(snapshot(docsDb()), docsBefore);
    // The broken file is left byte for byte as it was, and no intermediate backup or temporary
    // file remains in the folder.
    EXPECT_EQ(readBytes(program.dataPath() + "/ESKI.GDB"), broken);
    EXPECT_TRUE(QDir(program.dataPath()).entryList({"*.FBK", "*.GBK", "*2", "*.yeni", "*.eski"}, QDir::Files).isEmpty());

    const QString logFile = program.dataPath() + "/DBRepair.Log";
    ASSERT_TRUE(SaveMaintenanceLog(logFile, log));
    // The saved log ends each line with CRLF, so the count of "\r\n" equals the number of log
    // lines.
    EXPECT_EQ(readBytes(logFile).count("\r\n"), log.size());
}

TEST_F(BackupDatabaseTest, TheStructureCheckRunsMaintenanceInServerModeAndOnlyTellsAClient)
{
    D_Dosya dosya;
    D_Genel genel(dosya);
    BackupModule module(genel);
    QStringList maintenance;
    bool loginOpen = true;
    int logOffs = 0;
    // The maintenance hook records the data folder and log path it is given, and asserts that the
    // connection is closed when it is called.
    module.hooks.showMaintenance = [&](const QString& data, const QString& log) {
        EXPECT_FALSE(genel.isConnected()) << "both databases are closed for the maintenance";
        maintenance << data << log;
    };
    module.hooks.loginOpen = [&] { return loginOpen; };
    module.hooks.logOff = [&] { ++logOffs; };
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);

    genel.Connect(ConnectMode::Server, {}, kPassword);  // ODS 12: nothing happens
    EXPECT_TRUE(genel.isConnected());
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // In server mode the check shows the server message, hands over the data folder and the
    // DBRepair.Log path, disconnects, and ends with SilentAbort.
    EXPECT_THROW(genel.onNeedsMaintenance(10, 1, true), SilentAbort);
    EXPECT_EQ(dialogs.texts(), QStringList{backup_texts::kMaintenanceNeededServer});
    EXPECT_EQ(maintenance, (QStringList{module.dataFolder(), module.dataFolder() + "/DBRepair.Log"}));
    EXPECT_FALSE(genel.isConnected());

    dialogs.clear();
    genel.Connect(ConnectMode::Server, {}, kPassword);
    loginOpen = false;
    // With no open login and the third argument false, the check only shows the client message and
    // logs off once; it neither throws nor calls the maintenance hook.
    EXPECT_NO_THROW(module.structureCheck(11, 0, false));
    EXPECT_EQ(dialogs.texts(), QStringList{backup_texts::kMaintenanceNeededClient});
    EXPECT_EQ(maintenance.size(), 2) << "a client only tells";
    EXPECT_EQ(logOffs, 1);

    dialogs.clear();
    module.structureCheck(11, 1, true);
    module.structureCheck(12, 0, false);
    // Neither of these two argument sets shows any dialog.
    EXPECT_TRUE(dialogs.shown().isEmpty());
    genel.Disconnect();
}

// Client mode: the files are the server's, reached through its service.
TEST(BackupThroughServer, BacksUpAndRestoresTheServersFiles)
{
    const TestServer server = testServer();
    // The process id makes the database folder unique to this run on the shared server.
    const QString name = QStringLiteral("BKP_%1").arg(QCoreApplication::applicationPid());
    const QString folder = server.dbDir + u'/' + name;
    // The folder is emptied first, so anything left by an earlier run with the same name does not
    // matter.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString main = folder + QStringLiteral("/TERVONA.FDB");
    // The address joins host, port and the path on the server, so the database is reached through
    // the server rather than as a local file.
    const QString address = QStringLiteral("%1/%2:%3").arg(server.host).arg(server.port).arg(main);
    CreateMainDatabase(address, server.sysdbaPassword);
    const auto connect = [&] {
        auto c = std::make_unique<fb::Connection>();
        c->setDatabaseName(address);
        c->setParams({"user_name=SYSDBA", "password=" + server.sysdbaPassword, "lc_ctype=WIN1254"});
        c->open();
        return c;
    };
    {
        auto c = connect();
        SeedMembers(*c, 50);
        c->close();
    }
    QTemporaryDir local;
    BackupRequest r;
    r.kind = BackupKind::Manual;
    r.source = folder;
    // The source file is named explicitly and the backups stay on the server side, while the
    // records are written to a local temporary folder.
    r.sourceFiles = {main};
    r.backupFolder = folder + QStringLiteral("/YEDEK");
    r.recordFolder = local.filePath(QStringLiteral("BACKUPINF"));
    r.when = kMorning;
    r.login = {QStringLiteral("%1/%2").arg(server.host).arg(server.port), QStringLiteral("SYSDBA"), server.sysdbaPassword};
    const BackupResult b = RunBackupSet(r, {});
    ASSERT_EQ(b.outcome, BackupOutcome::Done) << b.status.toStdString();
    {
        auto c = connect();
        fb::Transaction t(*c);
        fb::Statement::run(*c, t, QStringLiteral("DELETE FROM UYE"));
        t.commit();
        c->close();
    }
    const auto rows = ListBackupRecords(r.recordFolder);
    ASSERT_EQ(rows->size(), 1);
    const RestoreResult restored = RunRestoreFromRecord(rows->first(), QStringLiteral("FDB"), r.login, {});
    ASSERT_EQ(restored.outcome, RestoreOutcome::Done) << restored.status.toStdString();
    auto c = connect();
    fb::Transaction t(*c);
    // The restore through the server's service brings back all 50 seeded members.
    EXPECT_EQ(fb::Statement::scalar(*c, t, QStringLiteral("SELECT COUNT(*) FROM UYE")).toInt(), 50);
    t.commit();
    c->close();

    ServiceLogin wrong = r.login;
    wrong.password = QStringLiteral("yanlis");
    // The same record restored with a wrong password fails, and the error carries the login
    // failure text.
    const RestoreResult refused = RunRestoreFromRecord(rows->first(), QStringLiteral("FDB"), wrong, {});
    EXPECT_EQ(refused.outcome, RestoreOutcome::Failed);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("Hatalı Kullanıcı Adı veya Parolası!."))) << refused.error.toStdString();
    QDir(folder).removeRecursively();
}
