// Backup and restore through the service manager of the server.
#include "server_fixtures.h"

#include "data/fb/fb_service.h"

using namespace tervona;
using namespace tervona::test;

namespace {

// Each test gets a TestServer, a backup file path and a restored database path in the server's
// database folder, both ending in a uniqueTag() suffix; TearDown removes what the test left
// behind.
class DataServerBackup : public ::testing::Test {
protected:
    void TearDown() override
    {
        QFile::remove(backupFile);
        // Only tests that restored leave this file, so the other tests skip attaching to it.
        if (QFile::exists(restoredPath)) {
            try {
                // The restored database is dropped through a SYSDBA attachment; a failure is only
                // recorded with ADD_FAILURE, so teardown still finishes.
                attach(restoredAddress, QStringLiteral("SYSDBA"), server.sysdbaPassword)->dropDatabase();
            } catch (const fb::FbError& e) {
                ADD_FAILURE() << "dropping the restored database: " << e.message().toStdString();
            }
        }
    }

    TestServer server = testServer();
    // Turkish letters in a file name reach the server and come back in
    // the progress lines unchanged.
    QString backupFile = server.dbDir + QStringLiteral("/yedek-şube-") + uniqueTag() + QStringLiteral(".fbk");
    QString restoredPath = server.dbDir + QStringLiteral("/restored-") + uniqueTag() + QStringLiteral(".fdb");
    // Restores are given restoredPath, while attachments go through restoredAddress, the same file
    // as the server addresses it.
    QString restoredAddress = ServerDatabase::addressOf(server, restoredPath);
};

// Every call of the sink is one line: no line breaks inside, nothing empty
// that carries text on.
void expectSingleLines(const QStringList& lines)
{
    // Each line containing a CR or an LF fails on its own, and the failure prints that line.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) << line.toStdString();
}

TEST_F(DataServerBackup, BackupThenRestoreWithReplaceGivesAWorkingDatabase)
{
    ServerDatabase db(QStringLiteral("backup"));
    // A WIN1254 column holding Turkish text, so the check after each restore also shows that the
    // characters survive backup and restore.
    exec(db.connection, QStringLiteral("CREATE TABLE SUBE (SUBEKODU VARCHAR(10), SUBEADI VARCHAR(50) "
                                       "CHARACTER SET WIN1254 COLLATE PXW_TURK)"));
    exec(db.connection, QStringLiteral("INSERT INTO SUBE VALUES ('34', 'İstanbul Şişli')"));

    // The service address is the host and port joined by a slash: host "srv" and port 3051 give
    // "srv/3051".
    fb::ServiceManager manager(QStringLiteral("%1/%2").arg(server.host).arg(server.port), QStringLiteral("SYSDBA"),
                               server.sysdbaPassword);
    QStringList backupLines;
    // The sink is called once per progress line, and the lines are gathered for the checks below.
    manager.backup(db.path(), backupFile, [&](const QString& line) { backupLines << line; });
    ASSERT_GT(backupLines.size(), 3);
    EXPECT_TRUE(backupLines.first().contains(QLatin1String("readied database"))) << backupLines.first().toStdString();
    EXPECT_TRUE(backupLines.last().contains(QLatin1String("closing file, committing, and finishing")))
        << backupLines.last().toStdString();
    EXPECT_TRUE(backupLines.filter(QStringLiteral("SUBE")).size() > 0);
    // Exactly one line names the backup file, so its name, Turkish letters included, came back
    // whole on a single line.
    EXPECT_EQ(backupLines.filter(backupFile).size(), 1) << backupLines.join('\n').toStdString();
    expectSingleLines(backupLines);
    EXPECT_TRUE(QFileInfo(backupFile).size() > 0);

    // Once onto a new file, once over it: replace overwrites what is there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QStringList restoreLines;
        // replace is true: round 0 creates restoredPath, and round 1 restores over the file that
        // round 0 changed.
        manager.restore(backupFile, restoredPath, true, [&](const QString& line) { restoreLines << line; });
        // The finishing line of a restore is expected exactly once per round.
        EXPECT_EQ(restoreLines.filter(QStringLiteral("going home")).size(), 1) << restoreLines.join('\n').toStdString();
        expectSingleLines(restoreLines);

        auto restored = attach(restoredAddress, QStringLiteral("SYSDBA"), server.sysdbaPassword);
        EXPECT_EQ(scalar(*restored, QStringLiteral("SELECT SUBEADI FROM SUBE WHERE SUBEKODU = '34'")).toString(),
                  QStringLiteral("İstanbul Şişli"));
        // Changes the restored database, so the second round replaces a file that no longer
        // matches the backup.
        exec(*restored, QStringLiteral("INSERT INTO SUBE VALUES ('35', 'İzmir')"));
        // The attachment is closed before the next round writes over the file and before TearDown
        // drops it.
        restored->close();
    }
}

TEST_F(DataServerBackup, RestoreWithoutReplaceKeepsAnExistingFile)
{
    ServerDatabase db(QStringLiteral("backup"));
    exec(db.connection, QStringLiteral("CREATE TABLE T (ID INTEGER)"));
    fb::ServiceManager manager(QStringLiteral("%1/%2").arg(server.host).arg(server.port), QStringLiteral("SYSDBA"),
                               server.sysdbaPassword);
    manager.backup(db.path(), backupFile, {});
    manager.restore(backupFile, restoredPath, false, {});
    ASSERT_TRUE(QFile::exists(restoredPath));

    // errorOf runs the call and returns the FbError it throws; the message is only printed, and
    // the check is that the first restore still opens and holds its table.
    const fb::FbError e = errorOf([&] { manager.restore(backupFile, restoredPath, false, {}); });
    std::cout << "restore over an existing file: " << e.message().toStdString() << std::endl;
    EXPECT_EQ(scalar(*attach(restoredAddress, QStringLiteral("SYSDBA"), server.sysdbaPassword),
                     QStringLiteral("SELECT COUNT(*) FROM T"))
                  .toInt(),
              0);
}

TEST_F(DataServerBackup, BackupOfAMissingDatabaseFails)
{
    fb::ServiceManager manager(QStringLiteral("%1/%2").arg(server.host).arg(server.port), QStringLiteral("SYSDBA"),
                               server.sysdbaPassword);
    const fb::FbError e = errorOf([&] {
        manager.backup(server.dbDir + QStringLiteral("/missing-") + uniqueTag() + QStringLiteral(".fdb"), backupFile,
                       {});
    });
    EXPECT_EQ(e.facts().kind, DbErrorKind::FileIo) << e.message().toStdString();
}

TEST_F(DataServerBackup, WrongPasswordIsRefused)
{
    fb::ServiceManager manager(QStringLiteral("%1/%2").arg(server.host).arg(server.port), QStringLiteral("SYSDBA"),
                               QStringLiteral("yanlis"));
    // The expected kind is LoginFailed, not FileIo, although nothing creates x.fdb.
    const fb::FbError e = errorOf([&] { manager.backup(server.dbDir + QStringLiteral("/x.fdb"), backupFile, {}); });
    EXPECT_EQ(e.facts().kind, DbErrorKind::LoginFailed) << e.message().toStdString();
}

} // namespace
