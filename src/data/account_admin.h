#pragma once

#include <QString>
#include <QStringList>

namespace tervona {

enum class ConnectMode;  // data/d_genel.h

namespace fb {
class Connection;
}

// The database server's accounts: every program user logs in with one.
//
// Client mode: the statements CREATE USER, ALTER USER and DROP USER and the
// table SEC$USERS, on the program's own connection; the server decides
// whether the logged-in account may administer accounts.
//
// Server mode (SYSDBA on the embedded engine, or through the server of this
// machine when that server holds the database files): the same statements
// first. The embedded engine cannot open the security database while a
// server on this machine holds it; the call then goes to that server's
// service manager, with the user name and password of the connection.
//
// Account names are upper-cased, as the server keeps them. Every call runs
// in a transaction of its own that ends before the call returns, so the
// security database is never left open. Errors are fb::FbError as the
// server reported them; an account that exists already is
// DbErrorKind::AccountExists.
class AccountAdmin {
public:
    enum class Route { Sql, ServiceManager };

    // localServer is the server of this machine as the service manager is
    // addressed ("localhost", or "host/port").
    AccountAdmin(fb::Connection& connection, ConnectMode mode, QString localServer = QStringLiteral("localhost"));

    QStringList accounts();  // sorted
    bool exists(const QString& name);
    void add(const QString& name, const QString& password);
    void changePassword(const QString& name, const QString& password);
    void remove(const QString& name);

    // Which way the last call went; for the error log and the tests.
    Route lastRoute() const { return lastRoute_; }

    // The name as the server stores it.
    static QString accountName(const QString& name);

private:
    template <typename Sql, typename Service>
    auto route(Sql&& viaSql, Service&& viaService);
    void runSql(const QString& statement);

    fb::Connection& connection_;
    bool serverMode_;
    QString localServer_;
    Route lastRoute_ = Route::Sql;
};

} // namespace tervona
