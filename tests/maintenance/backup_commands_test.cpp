// tervona-admin backup and restore as a scheduled job runs them: from a
// shell script, with their exit statuses, and while another process holds
// the databases open.
#include "admin_run.h"
#include "common/folders.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/fb/shared_engine.h"
#include "file_bytes.h"
#include "test_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

// The outcome of a separate process; status -1 with the error "did not finish" means it timed out.
struct ProcessRun {
    int status;
    QString out;
    QString err;
};

ProcessRun runProcess(const QString& program, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    // Allows two minutes, then kills the process and waits for it, so none outlives the test.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, QStringLiteral("did not finish")};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Opens a fresh connection for each query, then commits and closes it, so this process does not
// keep the database open between the steps the other processes run.
QVariant scalar(const QString& db, const QString& sql)
{
    fb::Connection c;
    c.setDatabaseName(db);
    c.setParams({"user_name=SYSDBA", "password=geheim", "lc_ctype=WIN1254"});
    c.open();
    fb::Transaction t(c);
    const QVariant v = fb::Statement::scalar(c, t, sql);
    t.commit();
    c.close();
    return v;
}

// Same as scalar, for statements that return no result.
void exec(const QString& db, const QString& sql)
{
    fb::Connection c;
    c.setDatabaseName(db);
    c.setParams({"user_name=SYSDBA", "password=geheim", "lc_ctype=WIN1254"});
    c.open();
    fb::Transaction t(c);
    fb::Statement::run(c, t, sql);
    t.commit();
    c.close();
}

class BackupCommandsTest : public ::testing::Test {
protected:
    // Every test starts from initialised databases that hold two SUBE rows, so restores can be
    // checked by row count.
    void SetUp() override
    {
        const test::AdminResult r = test::runAdmin({"init", "--program-folder", folder(), "--password", "geheim"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        // Clears any program folder setting the init run left in this process.
        setProgramFolder({});
        exec(mainDb(), "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI) VALUES (1, 'S1', 'ÇANKAYA')");
        exec(mainDb(), "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI) VALUES (2, 'S2', 'ŞİŞLİ')");
    }
    void TearDown() override { setProgramFolder({}); }

    QString folder() const { return dir.path(); }
    QString mainDb() const { return dir.filePath("Data/TERVONA.FDB"); }
    // Writes a shell script that runs the program named by TERVONA_ADMIN with its own arguments,
    // then echoes the exit status to standard output. This way the status is read as a scheduled
    // job would see it. The file is readable, writable and executable by its owner only.
    QString script() const
    {
        const QString path = dir.filePath("yedek.sh");
        test::writeBytes(path, "#!/bin/sh\n"
                               "# a scheduled backup or restore: the command, then its exit status\n"
                               "\"$TERVONA_ADMIN\" \"$@\"\n"
                               "echo \"exit=$?\"\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QProcessEnvironment scriptEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TERVONA_ADMIN", TERVONA_ADMIN_PATH);
        return env;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(BackupCommandsTest, AScriptBacksUpAndRestoresWithTheExitStatusOfEach)
{
    const QString target = dir.filePath("YEDEK");
    ProcessRun r = runProcess(script(), {"backup", "--program-folder", folder(), "--target", target}, scriptEnvironment());
    ASSERT_TRUE(r.out.contains("exit=0")) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("gbak:")) << "the server's lines on standard output";
    EXPECT_TRUE(r.out.contains("Yedekleme işlemi tamamlandı..."));
    // One backup makes exactly one set folder under the target, holding both .IBK files, and one
    // .IBD record in Data/BACKUPINF.
    const QStringList sets = QDir(target).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(QDir(target + "/" + sets[0]).entryList({"*.IBK"}, QDir::Files), (QStringList{"DOSYA.IBK", "TERVONA.IBK"}));
    const QStringList records = QDir(dir.filePath("Data/BACKUPINF")).entryList({"*.IBD"}, QDir::Files);
    ASSERT_EQ(records.size(), 1);
    const QString record = dir.filePath("Data/BACKUPINF/" + records[0]);

    // Deletes both branches, then restores from the record; the count back at two shows the
    // restore took effect.
    exec(mainDb(), "DELETE FROM SUBE");
    r = runProcess(script(), {"restore", "--record", record}, scriptEnvironment());
    ASSERT_TRUE(r.out.contains("exit=0")) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Yedek dosyası kapatılıyor..."));
    EXPECT_EQ(scalar(mainDb(), "SELECT COUNT(*) FROM SUBE").toInt(), 2);

    // the set alone, restored into the program folder's data
    exec(mainDb(), "DELETE FROM SUBE WHERE BLSUBEKODU = 1");
    // --set together with --program-folder restores without using the record.
    r = runProcess(script(), {"restore", "--set", target + "/" + sets[0], "--program-folder", folder()},
                   scriptEnvironment());
    ASSERT_TRUE(r.out.contains("exit=0")) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(scalar(mainDb(), "SELECT COUNT(*) FROM SUBE").toInt(), 2);

    // a damaged backup file: status 2, the message, the database as it was
    const QString ibk = target + "/" + sets[0] + "/TERVONA.IBK";
    const QByteArray good = test::readBytes(ibk);
    // Cuts the main backup file to half its size. The count stays at 1 (two restored, minus row 2
    // just deleted), which shows the failed restore left the database as it was.
    test::writeBytes(ibk, good.left(good.size() / 2));
    exec(mainDb(), "DELETE FROM SUBE WHERE BLSUBEKODU = 2");
    r = runProcess(script(), {"restore", "--record", record}, scriptEnvironment());
    EXPECT_TRUE(r.out.contains("exit=2")) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("Geri Yüklemede bir sorun ile karşılaşıldı...")) << r.err.toStdString();
    EXPECT_EQ(scalar(mainDb(), "SELECT COUNT(*) FROM SUBE").toInt(), 1);
}

TEST_F(BackupCommandsTest, BadCallsExitWithTwoAndSayWhy)
{
    struct Case {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"backup"}, "backup için --program-folder verilmeli."},
        {{"backup", "--program-folder", "/yok/boyle/bir/klasor"}, "Program klasörü bulunamadı"},
        {{"restore"}, "restore için --record ya da --set verilmeli"},
        {{"restore", "--record", "/yok/BACKUP_1.IBD"}, "Geri Yükleme için Hedef bilgi dosyası bulunamadı..."},
        {{"restore", "--set", "/yok"}, "--set ile --program-folder verilmeli."},
        {{"backup", "--program-folder", "/tmp", "--server", "x"}, "--server ile --folder birlikte verilmeli."},
    };
    for (const Case& c : cases) {
        const test::AdminResult r = test::runAdmin(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
    // an empty data folder has nothing to back up
    QTemporaryDir empty;
    QDir().mkpath(empty.filePath("Data"));
    const test::AdminResult r = test::runAdmin({"backup", "--program-folder", empty.path(), "--target", empty.filePath("Y")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("Yedeklenecek dosya bulunamadı...")) << r.err.toStdString();
}

// The program holds the databases through the embedded engine while a
// scheduled backup runs: with the shared configuration both get at them.
TEST_F(BackupCommandsTest, BackupRunsWhileAnotherProcessHoldsTheDatabase)
{
    QTemporaryDir home;
    const QString lock = home.filePath("lock");
    QDir().mkpath(lock);
    // HOME points at a folder the test owns, so the shared configuration lands in its
    // .cache/tervona/firebird. FIREBIRD and XDG_CACHE_HOME are removed so that only HOME decides
    // that path, and FIREBIRD_LOCK gives every process in this test the same private lock folder.
    QProcessEnvironment shared = QProcessEnvironment::systemEnvironment();
    shared.remove("FIREBIRD");
    shared.remove("XDG_CACHE_HOME");
    shared.insert("HOME", home.path());
    shared.insert("FIREBIRD_LOCK", lock);

    // the first run prepares the shared configuration
    ProcessRun info = runProcess(TERVONA_ADMIN_PATH, {"info", "--program-folder", folder(), "--password", "geheim"}, shared);
    ASSERT_EQ(info.status, 0) << info.err.toStdString();
    const QString config = home.filePath(".cache/tervona/firebird");
    // The prepared configuration must set ServerMode to SuperClassic, the mode under which both
    // processes reach the databases.
    ASSERT_TRUE(test::readBytes(config + "/firebird.conf").contains("ServerMode = SuperClassic"));

    // the holder: an isql session on the same engine configuration
    QProcessEnvironment holderEnv = shared;
    holderEnv.insert("FIREBIRD", config);
    QProcess holder;
    holder.setProcessEnvironment(holderEnv);
    // Keeps an isql session open on the main database through the same shared configuration.
    holder.start("isql-fb", {"-q", "-user", "SYSDBA", "-password", "x", mainDb()});
    ASSERT_TRUE(holder.waitForStarted());
    holder.write("SELECT 'held ' || COUNT(*) FROM SUBE;\n");
    QByteArray seen;
    // Polls up to 100 times at 300 ms each, about 30 seconds, until the query shows both branches,
    // proof that the session holds the database.
    for (int i = 0; i < 100 && !seen.contains("held 2"); ++i) {
        holder.waitForReadyRead(300);
        seen += holder.readAllStandardOutput();
    }
    ASSERT_TRUE(seen.contains("held 2")) << seen.toStdString() << holder.readAllStandardError().toStdString();

    ProcessRun backup = runProcess(TERVONA_ADMIN_PATH, {"backup", "--program-folder", folder(), "--target", home.filePath("Y")}, shared);
    EXPECT_EQ(backup.status, 0) << backup.err.toStdString();
    info = runProcess(TERVONA_ADMIN_PATH, {"info", "--program-folder", folder(), "--password", "geheim"}, shared);
    EXPECT_EQ(info.status, 0) << info.err.toStdString();

    // a process on the installation's exclusive engine is refused, and is
    // told so in the program's words
    QProcessEnvironment exclusive = QProcessEnvironment::systemEnvironment();
    info = runProcess(TERVONA_ADMIN_PATH, {"info", "--program-folder", folder(), "--password", "geheim"}, exclusive);
    EXPECT_EQ(info.status, 2);
    EXPECT_TRUE(info.err.contains("Veri tabanı dosyası açılamadı")) << info.err.toStdString();
    EXPECT_FALSE(info.err.contains("I/O error")) << info.err.toStdString();

    // Sends QUIT and closes the session's input so isql exits.
    holder.write("QUIT;\n");
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(30000));
}

// An office on a server: its administrator account backs the databases up
// into a folder on the server, with the rights its role gives.
TEST(BackupCommandsOnServer, TheOfficesAdministratorBacksUpTheServersDatabases)
{
    const TestServer server = testServer();
    // The folder name carries this process's id so that concurrent runs do not collide, and any
    // leftover from a previous run is removed first.
    const QString folder = server.dbDir + QStringLiteral("/office_%1").arg(QCoreApplication::applicationPid());
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString address = QStringLiteral("%1/%2").arg(server.host).arg(server.port);
    // server-init creates the office databases on the server as SYSDBA and gives the administrator
    // the password that the backup then uses as YETKILI.
    test::AdminResult r = test::runAdmin({"server-init", "--server", address, "--folder", folder, "--sysdba-password",
                                          server.sysdbaPassword, "--password", "yetkili1"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QTemporaryDir workstation;
    const QString target = folder + "/YEDEK";
    r = test::runAdmin({"backup", "--program-folder", workstation.path(), "--server", address, "--folder", folder,
                        "--user", "YETKILI", "--password", "yetkili1", "--target", target});
    EXPECT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
    const QStringList sets = QDir(target).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(QDir(target + "/" + sets[0]).entryList({"*.IBK"}, QDir::Files), (QStringList{"DOSYA.IBK", "TERVONA.IBK"}));
    // The sets go to the folder on the server, but the backup record lands in the workstation's
    // own program folder.
    EXPECT_EQ(QDir(workstation.filePath("Data/BACKUPINF")).entryList({"*.IBD"}, QDir::Files).size(), 1);

    // The same backup with a wrong password fails with status 2 and the login message.
    r = test::runAdmin({"backup", "--program-folder", workstation.path(), "--server", address, "--folder", folder,
                        "--user", "YETKILI", "--password", "yanlis", "--target", target});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("Hatalı Kullanıcı Adı veya Parolası!.")) << r.err.toStdString();
    setProgramFolder({});
    QDir(folder).removeRecursively();
}
