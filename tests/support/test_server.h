#pragma once

// Where a test finds the private Firebird server and embedded-engine folder
// that the ctest fixture "fbserver" prepared (tests/support/fbserver.sh).
//
//   const TestServer server = testServer();
//   const QString file = testServerDatabasePath("uye.fdb");        // on the server's disk
//   const QString address = testServerDatabaseAddress("uye.fdb");  // 127.0.0.1/<port>:<file>
//
// Every test process also runs with FIREBIRD pointing at a folder of its own
// (embeddedFirebirdDir()): the embedded engine uses that folder's security
// database, and a connection string without a port ("localhost:/path")
// reaches the private server, not whatever listens on 3050.
//
// Nothing here skips a test: when the fixture did not run, the test fails
// and says why. To run a test program outside ctest:
//   tests/support/fbserver.sh start /tmp/fb /tmp/fb/embedded
//   export TERVONA_TEST_FBSERVER_DIR=/tmp/fb TERVONA_TEST_EMBEDDED_FIREBIRD=/tmp/fb/embedded
//   tests/support/fbtest-launch.sh build/bin/<test program>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

struct TestServer {
    QString host;            // always a loopback address
    int port = 0;
    QString sysdbaPassword;
    QString dbDir;           // database files of the tests go here
};

namespace test_server_detail {

// Records the failure in the running test and leaves it: gtest reports the
// exception too, so the test cannot go on as if the server were there.
[[noreturn]] inline void fail(const QString& why)
{
    const std::string text = why.toStdString();
    ADD_FAILURE() << text;
    throw std::runtime_error(text);
}

inline QString requiredVariable(const char* name)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty())
        fail(QStringLiteral("%1 is not set. Run the tests through ctest (the fixture \"fbserver\" "
                            "sets it), or see tests/support/test_server.h to run one by hand.")
                 .arg(QString::fromLatin1(name)));
    return QDir::cleanPath(QString::fromLocal8Bit(value));
}

inline QString requiredFile(const QString& dir, const QString& name)
{
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1 cannot be read (%2): is the private Firebird server running? "
                            "(tests/support/fbserver.sh status %3)")
                 .arg(file.fileName(), file.errorString(), dir));
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    if (text.isEmpty())
        fail(QStringLiteral("%1 is empty").arg(file.fileName()));
    return text;
}

} // namespace test_server_detail

inline QString testServerDir()
{
    return test_server_detail::requiredVariable("TERVONA_TEST_FBSERVER_DIR");
}

inline TestServer testServer()
{
    using namespace test_server_detail;
    const QString dir = testServerDir();
    TestServer server;
    server.host = requiredFile(dir, QStringLiteral("host"));
    bool ok = false;
    server.port = requiredFile(dir, QStringLiteral("port")).toInt(&ok);
    if (!ok || server.port <= 0 || server.port > 65535)
        fail(QStringLiteral("%1/port does not hold a port number").arg(dir));
    server.sysdbaPassword = requiredFile(dir, QStringLiteral("password"));
    server.dbDir = dir + QStringLiteral("/db");
    if (!QFileInfo(server.dbDir).isDir())
        fail(QStringLiteral("%1 is missing").arg(server.dbDir));
    return server;
}

// Path of a database file in the server's database folder.
inline QString testServerDatabasePath(const QString& name)
{
    return testServer().dbDir + QLatin1Char('/') + name;
}

// Connection string that reaches that file through the private server.
inline QString testServerDatabaseAddress(const QString& name)
{
    const TestServer server = testServer();
    return QStringLiteral("%1/%2:%3/%4")
        .arg(server.host)
        .arg(server.port)
        .arg(server.dbDir, name);
}

// The embedded-engine folder of this process. Fails unless FIREBIRD points
// at it, so the engine can never fall back to the system configuration.
inline QString embeddedFirebirdDir()
{
    using namespace test_server_detail;
    const QString dir = requiredVariable("TERVONA_TEST_EMBEDDED_FIREBIRD");
    const QString firebird = requiredVariable("FIREBIRD");
    if (QFileInfo(firebird).canonicalFilePath() != QFileInfo(dir).canonicalFilePath())
        fail(QStringLiteral("FIREBIRD (%1) is not TERVONA_TEST_EMBEDDED_FIREBIRD (%2)").arg(firebird, dir));
    if (!QFileInfo::exists(dir + QStringLiteral("/firebird.conf"))
        || !QFileInfo::exists(dir + QStringLiteral("/security3.fdb")))
        fail(QStringLiteral("%1 is not prepared (tests/support/fbserver.sh embedded-env)").arg(dir));
    return dir;
}
