#pragma once

// Databases, accounts and a second server for the tests that talk to a
// real Firebird server over TCP (see tests/support/test_server.h).
//
// Test processes run side by side against the one private server, so every
// database file and account name carries uniqueTag().

#include "embedded_database.h"
#include "test_server.h"

#include "common/sql_literal.h"
#include "data/database_creation.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <ostream>

#include <unistd.h>

namespace tervona::test {

// Distinct per process and per call: "P1234_3".
inline QString uniqueTag()
{
    static int counter = 0;
    return QStringLiteral("P%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

inline QStringList loginParams(const QString& user, const QString& password)
{
    return {QStringLiteral("user_name=") + user, QStringLiteral("password=") + password,
            QStringLiteral("lc_ctype=WIN1254")};
}

inline std::unique_ptr<fb::Connection> attach(const QString& address, const QString& user, const QString& password)
{
    auto c = std::make_unique<fb::Connection>();
    c->setDatabaseName(address);
    c->setParams(loginParams(user, password));
    c->open();
    return c;
}

// Runs the call and hands back the FbError it must throw.
inline fb::FbError errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const fb::FbError& e) {
        return e;
    }
    ADD_FAILURE() << "no Firebird error was raised";
    throw std::runtime_error("no Firebird error was raised");
}

inline void exec(fb::Connection& c, const QString& sql)
{
    fb::Transaction t(c);
    fb::Statement::run(c, t, sql);
    t.commit();
}

inline QVariant scalar(fb::Connection& c, const QString& sql)
{
    fb::Transaction t(c);
    const QVariant v = fb::Statement::scalar(c, t, sql);
    t.commit();
    return v;
}

// The first column of every row the query gives, trimmed.
inline QStringList column(fb::Connection& c, const QString& sql)
{
    fb::Transaction t(c);
    QStringList out;
    {
        fb::Statement st(c, t);
        st.prepare(sql);
        auto cursor = st.openCursor();
        while (cursor->fetch())
            out << cursor->value(0).toString().trimmed();
    }
    t.commit();
    return out;
}

// True when the account logs in to the database with that password; false
// when the server refuses the login. Any other error fails the test.
inline bool logsIn(const QString& address, const QString& user, const QString& password)
{
    try {
        attach(address, user, password)->close();
        return true;
    } catch (const fb::FbError& e) {
        if (e.facts().kind == DbErrorKind::LoginFailed)
            return false;
        ADD_FAILURE() << "login of " << user.toStdString() << " failed otherwise: " << e.message().toStdString();
        return false;
    }
}

// The administrator's account YETKILI is one per server, and test
// processes share the private server: a test that makes or drops it holds
// this lock meanwhile.
class AdministratorAccountLock {
public:
    AdministratorAccountLock() : lock_(testServerDir() + QStringLiteral("/yetkili-account.lock"))
    {
        lock_.setStaleLockTime(0);
        if (!lock_.tryLock(180000))
            test_server_detail::fail(QStringLiteral("the YETKILI account stays locked by another test"));
    }

private:
    QLockFile lock_;
};

// A database file on a server, created by SYSDBA and dropped again.
class ServerDatabase {
public:
    enum class Contents { Empty, MainDatabase };

    // On the private server of the ctest fixture.
    explicit ServerDatabase(const QString& stem = QStringLiteral("db"), Contents contents = Contents::Empty)
        : ServerDatabase(testServer(), stem, contents)
    {
    }
    ServerDatabase(const TestServer& server, const QString& stem, Contents contents = Contents::Empty)
        : server_(server)
    {
        path_ = server_.dbDir + QLatin1Char('/') + stem + QLatin1Char('-') + uniqueTag() + QStringLiteral(".fdb");
        address_ = addressOf(server_, path_);
        connection.setDatabaseName(address_);
        connection.setParams(loginParams(QStringLiteral("SYSDBA"), server_.sysdbaPassword));
        if (contents == Contents::MainDatabase) {
            CreateMainDatabase(address_, server_.sysdbaPassword);
            connection.open();
        } else {
            connection.create();
        }
    }
    ~ServerDatabase()
    {
        try {
            connection.close();
            auto c = attach(address_, QStringLiteral("SYSDBA"), server_.sysdbaPassword);
            c->dropDatabase();
        } catch (const fb::FbError& e) {
            ADD_FAILURE() << "dropping " << path_.toStdString() << ": " << e.message().toStdString();
        }
    }
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    static QString addressOf(const TestServer& server, const QString& path)
    {
        return QStringLiteral("%1/%2:%3").arg(server.host).arg(server.port).arg(path);
    }

    const QString& address() const { return address_; }
    const QString& path() const { return path_; }

    std::unique_ptr<fb::Connection> attachAs(const QString& user, const QString& password) const
    {
        return attach(address_, user, password);
    }
    std::unique_ptr<fb::Connection> attachAsSysdba() const
    {
        return attachAs(QStringLiteral("SYSDBA"), server_.sysdbaPassword);
    }

    fb::Connection connection;  // SYSDBA

private:
    TestServer server_;
    QString path_;
    QString address_;
};

// An account on a server, made with plain SQL by SYSDBA (on any database
// of that server: accounts live in its security database) and dropped again
// at the end of the test.
class ServerAccount {
public:
    explicit ServerAccount(fb::Connection& sysdba, const QString& password = QStringLiteral("pw-") + uniqueTag())
        : sysdba_(sysdba), name_(QStringLiteral("TV_") + uniqueTag()), password_(password)
    {
        exec(sysdba_, QStringLiteral("CREATE USER %1 PASSWORD %2").arg(name_, SqlText(password_)));
    }
    ~ServerAccount()
    {
        try {
            exec(sysdba_, QStringLiteral("DROP USER %1").arg(name_));
        } catch (const fb::FbError& e) {
            ADD_FAILURE() << "dropping account " << name_.toStdString() << ": " << e.message().toStdString();
        }
    }
    ServerAccount(const ServerAccount&) = delete;
    ServerAccount& operator=(const ServerAccount&) = delete;

    const QString& name() const { return name_; }
    const QString& password() const { return password_; }

private:
    fb::Connection& sysdba_;
    QString name_;
    QString password_;
};

// A second private server whose security database is this process's own
// embedded one (the same file, hard-linked), started and ended by the test:
// what a workstation in server mode meets when the machine also runs a
// server. While the server has that file open, the embedded engine cannot
// manage accounts; logging in to it proves which passwords the accounts
// really have.
class ServerOverOwnSecurityDatabase {
public:
    ServerOverOwnSecurityDatabase()
    {
        const QString embedded = embeddedFirebirdDir();
        dir_ = embedded + QStringLiteral("/second-server-") + uniqueTag();
        if (!QDir().mkpath(dir_))
            fail(QStringLiteral("cannot create %1").arg(dir_));
        // A hard link, not a copy: the engine recognises an open file by
        // its identity on disk.
        if (::link(QFile::encodeName(embedded + QStringLiteral("/security3.fdb")).constData(),
                   QFile::encodeName(dir_ + QStringLiteral("/security3.fdb")).constData())
            != 0)
            fail(QStringLiteral("cannot link the security database into %1").arg(dir_));
        if (!QFile::copy(embedded + QStringLiteral("/password"), dir_ + QStringLiteral("/password")))
            fail(QStringLiteral("cannot copy %1/password").arg(embedded));
        script(QStringLiteral("start"));
        try {
            server_.host = readFile(QStringLiteral("host"));
            server_.port = readFile(QStringLiteral("port")).toInt();
            server_.sysdbaPassword = readFile(QStringLiteral("password"));
            server_.dbDir = dir_ + QStringLiteral("/db");
        } catch (...) {
            stopQuietly();
            throw;
        }
    }
    ~ServerOverOwnSecurityDatabase() { stopQuietly(); }
    ServerOverOwnSecurityDatabase(const ServerOverOwnSecurityDatabase&) = delete;
    ServerOverOwnSecurityDatabase& operator=(const ServerOverOwnSecurityDatabase&) = delete;

    const TestServer& server() const { return server_; }
    // How the service manager of this server is addressed: "host/port".
    QString serviceServer() const { return QStringLiteral("%1/%2").arg(server_.host).arg(server_.port); }

    void stop()
    {
        if (stopped_)
            return;
        stopped_ = true;
        script(QStringLiteral("stop"));
    }

private:
    void stopQuietly()
    {
        try {
            stop();
        } catch (const std::exception&) {
            // already reported as a failure of the test
        }
    }

    [[noreturn]] static void fail(const QString& why) { test_server_detail::fail(why); }

    void script(const QString& command)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        p.start(QStringLiteral(TERVONA_FBSERVER_SCRIPT), {command, dir_});
        const bool finished = p.waitForFinished(120000);
        const QString output = QString::fromLocal8Bit(p.readAll()).trimmed();
        if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            fail(QStringLiteral("fbserver.sh %1 %2 failed: %3").arg(command, dir_, output));
        std::cout << output.toStdString() << " (" << clock.elapsed() << " ms)" << std::endl;
    }

    QString readFile(const QString& name) const
    {
        QFile f(dir_ + QLatin1Char('/') + name);
        if (!f.open(QIODevice::ReadOnly))
            fail(QStringLiteral("%1 cannot be read").arg(f.fileName()));
        return QString::fromUtf8(f.readAll()).trimmed();
    }

    QString dir_;
    TestServer server_;
    bool stopped_ = false;
};

// A private server of one test alone, in a temporary folder: it can be
// restarted (on the same port, keeping its databases) and stopped without
// disturbing the other tests' server. Ended with the object.
class OwnServer {
public:
    OwnServer()
    {
        if (!dir_.isValid())
            test_server_detail::fail(QStringLiteral("cannot create a folder for the server"));
        script(QStringLiteral("start"));
        port_ = readFile(QStringLiteral("port")).toInt();
        password_ = readFile(QStringLiteral("password"));
    }
    ~OwnServer()
    {
        QProcess p;
        p.start(QStringLiteral(TERVONA_FBSERVER_SCRIPT), {QStringLiteral("stop"), dir_.path()});
        p.waitForFinished(120000);
    }

    void restart() { script(QStringLiteral("restart")); }
    void stop() { script(QStringLiteral("stop")); }

    // "host/port", as a workstation's "Server Adı".
    QString name() const { return QStringLiteral("127.0.0.1/%1").arg(port_); }
    const QString& sysdbaPassword() const { return password_; }
    QString databaseFolder() const { return dir_.path() + QStringLiteral("/db"); }

private:
    void script(const QString& command)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(TERVONA_FBSERVER_SCRIPT), {command, dir_.path()});
        const bool finished = p.waitForFinished(120000);
        if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            test_server_detail::fail(QStringLiteral("fbserver.sh %1 failed: %2")
                                         .arg(command, QString::fromLocal8Bit(p.readAll())));
    }
    QString readFile(const QString& name) const
    {
        QFile f(dir_.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            test_server_detail::fail(f.fileName() + QStringLiteral(" cannot be read"));
        return QString::fromUtf8(f.readAll()).trimmed();
    }

    QTemporaryDir dir_;
    int port_ = 0;
    QString password_;
};

} // namespace tervona::test
