// The test environment itself: the private server, the per-process embedded
// folder and the temporary program folder.

#include "temp_program_folder.h"
#include "test_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ibase.h>
#include <iberror.h>

#include <cstdlib>
#include <string>

namespace {

struct Status {
    ISC_STATUS_ARRAY vector{};

    // The first cluster is isc_arg_gds followed by the main error code, and a code of zero there
    // means success, so a fresh zero-filled vector does not count as failed.
    bool failed() const { return vector[0] == isc_arg_gds && vector[1] != 0; }

    bool contains(ISC_STATUS code) const
    {
        // Walks the vector cluster by cluster, stopping at isc_arg_end or one slot before the end
        // so that vector[i + 1] stays in range; e.g. {isc_arg_gds, isc_login, isc_arg_end} matches
        // isc_login at i = 0.
        for (int i = 0; i < ISC_STATUS_LENGTH - 1 && vector[i] != isc_arg_end;) {
            if (vector[i] == isc_arg_gds && vector[i + 1] == code)
                return true;
            // An isc_arg_cstring cluster holds a tag, a length and a pointer, so it takes three
            // slots; every other tag takes two.
            i += vector[i] == isc_arg_cstring ? 3 : 2;
        }
        return false;
    }

    std::string text() const
    {
        std::string result;
        const ISC_STATUS* cursor = vector;
        char line[1024];
        // fb_interpret moves the cursor past each message it formats and returns 0 after the last
        // one; the messages are joined with " / ".
        while (fb_interpret(line, sizeof line, &cursor) > 0) {
            if (!result.empty())
                result += " / ";
            result += line;
        }
        return result;
    }
};

// Owns one database handle, set by attach or create; copying is deleted so that two objects never
// detach the same handle.
class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection()
    {
        if (db_) {
            Status status;
            // The destructor has no way to report a failed detach, so its status is dropped.
            isc_detach_database(status.vector, &db_);
        }
    }

    Status attach(const QString& address, const QString& user, const QString& password)
    {
        // The parameter buffer starts with the version byte, and each parameter is appended as its
        // tag, one length byte and then the bytes.
        std::string dpb(1, char(isc_dpb_version1));
        addParameter(dpb, isc_dpb_user_name, user.toStdString());
        addParameter(dpb, isc_dpb_password, password.toStdString());
        const QByteArray path = address.toLocal8Bit();
        Status status;
        // The status is handed back unchecked, so callers decide whether a refusal is the expected
        // outcome.
        isc_attach_database(status.vector, 0, path.constData(), &db_, short(dpb.size()), dpb.data());
        return status;
    }

    Status create(const QString& address, const QString& user, const QString& password)
    {
        // CREATE DATABASE runs with no attachment and no transaction; when it succeeds it leaves
        // db_ attached to the new database, and later execute and number calls use that
        // attachment.
        const QByteArray sql = QStringLiteral("CREATE DATABASE '%1' USER '%2' PASSWORD '%3'")
                                   .arg(address, user, password)
                                   .toLocal8Bit();
        isc_tr_handle tr = 0;
        Status status;
        isc_dsql_execute_immediate(status.vector, &db_, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr);
        return status;
    }

    // Runs one statement in a transaction of its own and commits it.
    Status execute(const QString& statement)
    {
        Status status;
        isc_tr_handle tr = 0;
        if (isc_start_transaction(status.vector, &tr, 1, &db_, 0, nullptr))
            return status;
        const QByteArray sql = statement.toUtf8();
        if (isc_dsql_execute_immediate(status.vector, &db_, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
            // The rollback writes to its own status so the caller gets the statement's error and
            // not the rollback's.
            Status ignored;
            isc_rollback_transaction(ignored.vector, &tr);
            return status;
        }
        // The result of the commit becomes the returned status, so a failed commit still counts as
        // a failure.
        isc_commit_transaction(status.vector, &tr);
        return status;
    }

    // The first column of the first row, as a number; fails the test on errors.
    qint64 number(const QString& query)
    {
        Status status;
        isc_tr_handle tr = 0;
        isc_stmt_handle stmt = 0;
        // calloc zero-fills a descriptor with room for one output column, and sqln = 1 tells
        // prepare how many columns it may describe.
        XSQLDA* out = static_cast<XSQLDA*>(calloc(1, XSQLDA_LENGTH(1)));
        out->version = SQLDA_VERSION1;
        out->sqln = 1;
        ISC_INT64 value = 0;
        short nullFlag = 0;
        const QByteArray sql = query.toUtf8();
        // The && chain stops at the first call that fails, which leaves that call's error in
        // status.
        bool ok = !isc_start_transaction(status.vector, &tr, 1, &db_, 0, nullptr)
            && !isc_dsql_allocate_statement(status.vector, &db_, &stmt)
            && !isc_dsql_prepare(status.vector, &tr, &stmt, 0, sql.constData(), SQL_DIALECT_V6, out);
        if (ok) {
            // Asks the engine to convert the first column to a 64-bit integer; the + 1 marks it
            // nullable, so the engine sets nullFlag through sqlind.
            out->sqlvar[0].sqltype = SQL_INT64 + 1;
            out->sqlvar[0].sqllen = sizeof value;
            out->sqlvar[0].sqlscale = 0;
            out->sqlvar[0].sqldata = reinterpret_cast<ISC_SCHAR*>(&value);
            out->sqlvar[0].sqlind = &nullFlag;
            // A fetch result of 0 means a row was delivered; 100, for no rows, counts as a failure
            // here.
            ok = !isc_dsql_execute(status.vector, &tr, &stmt, SQL_DIALECT_V6, nullptr)
                && isc_dsql_fetch(status.vector, &stmt, SQL_DIALECT_V6, out) == 0;
        }
        // The text is taken before cleanup, and cleanup writes only to the separate ignored
        // status.
        const std::string error = ok ? std::string() : status.text();
        Status ignored;
        if (stmt)
            isc_dsql_free_statement(ignored.vector, &stmt, DSQL_drop);
        if (tr)
            isc_commit_transaction(ignored.vector, &tr);
        free(out);
        // EXPECT rather than ASSERT, so a failing query still returns a value, 0 unless the fetch
        // filled it, and the test carries on.
        EXPECT_TRUE(ok) << query.toStdString() << ": " << error;
        EXPECT_EQ(nullFlag, 0) << query.toStdString();
        return value;
    }

private:
    static void addParameter(std::string& dpb, char tag, const std::string& value)
    {
        dpb += tag;
        dpb += char(value.size());
        dpb += value;
    }

    // 0 means nothing is attached yet.
    isc_db_handle db_ = 0;
};

qint64 serverPid()
{
    QFile file(testServerDir() + QStringLiteral("/pid"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // Reads the pid the fixture wrote for its server; text that does not parse gives 0, which
    // cannot match a real server process.
    return file.readAll().trimmed().toLongLong();
}

// Asks the monitoring tables which server process serves this very connection; comparing the
// result with serverPid() shows that the private server was reached and not some other one.
const char* const kOwnServerPid =
    "SELECT MON$SERVER_PID FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION";

// A name no other test process uses at the same time.
QString uniqueName(const char* stem)
{
    // The process id makes the name unique, e.g. "login" in process 4711 gives "login_4711".
    return QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(QCoreApplication::applicationPid());
}

TEST(TestServer, DescribesARunningLoopbackServerOfItsOwn)
{
    const TestServer server = testServer();
    EXPECT_EQ(server.host, QStringLiteral("127.0.0.1"));
    EXPECT_NE(server.port, 3050);
    EXPECT_GE(server.sysdbaPassword.size(), 16);
    EXPECT_TRUE(QFileInfo(server.dbDir).isWritable());
    EXPECT_EQ(testServerDatabasePath(QStringLiteral("a.fdb")), server.dbDir + QStringLiteral("/a.fdb"));
    EXPECT_EQ(testServerDatabaseAddress(QStringLiteral("a.fdb")),
              QStringLiteral("127.0.0.1/%1:%2/a.fdb").arg(server.port).arg(server.dbDir));
}

TEST(TestServer, FailsTheTestWhenTheFixtureDidNotRun)
{
    // Kept and restored so that later tests in this process still find the server; EXPECT does not
    // abort, so the restore always runs.
    const QByteArray saved = qgetenv("TERVONA_TEST_FBSERVER_DIR");
    qunsetenv("TERVONA_TEST_FBSERVER_DIR");
    // testServer() records a failure and then throws; the catch swallows the exception, so the
    // macro sees exactly one nonfatal failure that contains the text.
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                testServer();
            } catch (const std::runtime_error&) {
            }
        },
        "TERVONA_TEST_FBSERVER_DIR is not set");
    qputenv("TERVONA_TEST_FBSERVER_DIR", saved);
}

TEST(TestServer, AcceptsSysdbaOverTcpAndRefusesAWrongPassword)
{
    const TestServer server = testServer();
    const QString name = uniqueName("login") + QStringLiteral(".fdb");
    // Clears a file left by an earlier run, because CREATE DATABASE fails when the file already
    // exists.
    QFile::remove(testServerDatabasePath(name));
    {
        Connection created;
        const Status status = created.create(testServerDatabaseAddress(name), QStringLiteral("SYSDBA"),
                                             server.sysdbaPassword);
        // The inner scope detaches the creating connection before the wrong-password attempt and
        // before the file is removed.
        ASSERT_FALSE(status.failed()) << status.text();
        EXPECT_EQ(created.number(QString::fromLatin1(kOwnServerPid)), serverPid());
    }

    Connection wrong;
    const Status refused = wrong.attach(testServerDatabaseAddress(name), QStringLiteral("SYSDBA"),
                                        server.sysdbaPassword + QStringLiteral("x"));
    ASSERT_TRUE(refused.failed());
    // A refusal must carry both the isc_login code and the server's own message text.
    EXPECT_TRUE(refused.contains(isc_login)) << refused.text();
    EXPECT_NE(refused.text().find("Your user name and password are not defined"), std::string::npos)
        << refused.text();
    EXPECT_TRUE(QFile::remove(testServerDatabasePath(name)));
}

TEST(TestServer, CreatesAccountsThroughTheServer)
{
    const TestServer server = testServer();
    const QString name = uniqueName("accounts") + QStringLiteral(".fdb");
    // Upper case, because Firebird stores unquoted identifiers in upper case and the SEC$USERS
    // query compares with the literal.
    const QString user = uniqueName("HESAP").toUpper();
    QFile::remove(testServerDatabasePath(name));
    Connection admin;
    Status status = admin.create(testServerDatabaseAddress(name), QStringLiteral("SYSDBA"), server.sysdbaPassword);
    ASSERT_FALSE(status.failed()) << status.text();
    status = admin.execute(QStringLiteral("CREATE USER %1 PASSWORD 'Gizli.42'").arg(user));
    ASSERT_FALSE(status.failed()) << status.text();

    {
        Connection asUser;
        // The inner scope detaches both user connections before DROP USER runs.
        status = asUser.attach(testServerDatabaseAddress(name), user, QStringLiteral("Gizli.42"));
        EXPECT_FALSE(status.failed()) << status.text();
        Connection wrong;
        status = wrong.attach(testServerDatabaseAddress(name), user, QStringLiteral("Gizli.43"));
        EXPECT_TRUE(status.contains(isc_login)) << status.text();
    }

    status = admin.execute(QStringLiteral("DROP USER %1").arg(user));
    EXPECT_FALSE(status.failed()) << status.text();
    // A count of 0 confirms that the account is gone.
    EXPECT_EQ(admin.number(QStringLiteral("SELECT COUNT(*) FROM SEC$USERS WHERE SEC$USER_NAME = '%1'").arg(user)), 0);
}

TEST(EmbeddedFirebird, EachProcessCreatesAccountsInItsOwnSecurityDatabase)
{
    // Fails the test unless FIREBIRD points at this process's prepared folder.
    const QString dir = embeddedFirebirdDir();
    // The launcher gave this process a copy of the prepared folder.
    EXPECT_TRUE(dir.contains(QStringLiteral("/runs/"))) << dir.toStdString();

    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString file = work.filePath(QStringLiteral("yerel.fdb"));
    const QString user = QStringLiteral("YEREL_KULLANICI");
    {
        Connection local;
        // No password is checked by the embedded engine.
        Status status = local.create(file, QStringLiteral("SYSDBA"), QString());
        ASSERT_FALSE(status.failed()) << status.text();
        status = local.execute(QStringLiteral("CREATE USER %1 PASSWORD 'Yerel.1'").arg(user));
        ASSERT_FALSE(status.failed()) << status.text();
        EXPECT_EQ(local.number(QStringLiteral("SELECT COUNT(*) FROM SEC$USERS WHERE SEC$USER_NAME = '%1'").arg(user)), 1);
    }

    Connection security;
    // Opening the process's own security database directly shows where the new account was stored.
    const Status status = security.attach(dir + QStringLiteral("/security3.fdb"), QStringLiteral("SYSDBA"), QString());
    ASSERT_FALSE(status.failed()) << status.text();
    EXPECT_EQ(security.number(QStringLiteral("SELECT COUNT(*) FROM PLG$SRP WHERE PLG$USER_NAME = '%1'").arg(user)), 1);
}

TEST(EmbeddedFirebird, ConnectionsWithoutAPortReachThePrivateServer)
{
    // Called only for its checks; the folder itself is not used.
    embeddedFirebirdDir();
    const TestServer server = testServer();
    const QString name = uniqueName("noport") + QStringLiteral(".fdb");
    QFile::remove(testServerDatabasePath(name));
    {
        Connection created;
        const Status status = created.create(testServerDatabaseAddress(name), QStringLiteral("SYSDBA"),
                                             server.sysdbaPassword);
        ASSERT_FALSE(status.failed()) << status.text();
    }
    Connection viaLocalhost;
    // "localhost:" with no port; the pid check below proves that it still reached the private
    // server.
    const Status status = viaLocalhost.attach(QStringLiteral("localhost:") + testServerDatabasePath(name),
                                              QStringLiteral("SYSDBA"), server.sysdbaPassword);
    ASSERT_FALSE(status.failed()) << status.text();
    EXPECT_EQ(viaLocalhost.number(QString::fromLatin1(kOwnServerPid)), serverPid());
}

TEST(TempProgramFolder, HoldsDataAndIniAndIsRemovedAfterwards)
{
    // The path is kept outside the scope so the folder's removal can be checked after the
    // destructor has run.
    QString path;
    {
        TempProgramFolder folder;
        path = folder.path();
        EXPECT_TRUE(QFileInfo(folder.dataPath()).isDir());
        EXPECT_TRUE(QFileInfo(folder.iniPath()).isDir());
        EXPECT_EQ(folder.iniPath(), path + QStringLiteral("/Data/Ini"));
        EXPECT_TRUE(QDir(folder.dataPath()).entryList(QDir::Files).isEmpty());

        // A second folder that is alive at the same time gets a path of its own.
        TempProgramFolder other;
        EXPECT_NE(other.path(), path);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
