#include "data/account_admin.h"

#include "common/sql_literal.h"
#include "data/d_genel.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_service.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

#include <ibase.h>

namespace tervona {

namespace {

// "NAME" with embedded double quotes doubled: one identifier token.
QString quotedIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString passwordLiteral(const QString& password)
{
    // A null text would become NULL; the server is to judge an empty one.
    return SqlText(password.isNull() ? QStringLiteral("") : password);
}

// The embedded engine reports the security database that a server holds
// like any file another engine instance has open. The connection itself
// is open already, so the file meant can only be the security database.
bool securityDatabaseHeldByServer(const fb::FbError& e)
{
    return e.has(isc_already_opened);
}

} // namespace

AccountAdmin::AccountAdmin(fb::Connection& connection, ConnectMode mode, QString localServer)
    : connection_(connection), serverMode_(mode == ConnectMode::Server), localServer_(std::move(localServer))
{
}

QString AccountAdmin::accountName(const QString& name)
{
    return name.trimmed().toUpper();
}

template <typename Sql, typename Service>
auto AccountAdmin::route(Sql&& viaSql, Service&& viaService)
{
    if (serverMode_) {
        try {
            lastRoute_ = Route::Sql;
            return viaSql();
        } catch (const fb::FbError& e) {
            if (!securityDatabaseHeldByServer(e))
                throw;
        }
        lastRoute_ = Route::ServiceManager;
        fb::ServiceManager service(localServer_, connection_.paramValue(QStringLiteral("user_name")),
                                   connection_.paramValue(QStringLiteral("password")));
        return viaService(service);
    }
    lastRoute_ = Route::Sql;
    return viaSql();
}

void AccountAdmin::runSql(const QString& statement)
{
    // The server writes the account at commit; an existing name fails there.
    fb::Transaction t(connection_);
    fb::Statement::run(connection_, t, statement);
    t.commit();
}

QStringList AccountAdmin::accounts()
{
    QStringList names = route(
        [&] {
            fb::Transaction t(connection_);
            QStringList out;
            {
                fb::Statement st(connection_, t);
                st.prepare(QStringLiteral("SELECT SEC$USER_NAME FROM SEC$USERS"));
                auto cursor = st.openCursor();
                while (cursor->fetch())
                    out << cursor->value(0).toString().trimmed();
            }
            // Ending the transaction lets the engine close the security
            // database again.
            t.commit();
            return out;
        },
        [](fb::ServiceManager& service) { return service.listUsers(); });
    names.sort();
    return names;
}

bool AccountAdmin::exists(const QString& name)
{
    return accounts().contains(accountName(name), Qt::CaseInsensitive);
}

void AccountAdmin::add(const QString& name, const QString& password)
{
    const QString account = accountName(name);
    route([&] { runSql(QStringLiteral("CREATE USER %1 PASSWORD %2").arg(quotedIdentifier(account), passwordLiteral(password))); },
          [&](fb::ServiceManager& service) { service.addUser(account, password); });
}

void AccountAdmin::changePassword(const QString& name, const QString& password)
{
    const QString account = accountName(name);
    route([&] { runSql(QStringLiteral("ALTER USER %1 PASSWORD %2").arg(quotedIdentifier(account), passwordLiteral(password))); },
          [&](fb::ServiceManager& service) { service.changePassword(account, password); });
}

void AccountAdmin::remove(const QString& name)
{
    const QString account = accountName(name);
    route([&] { runSql(QStringLiteral("DROP USER %1").arg(quotedIdentifier(account))); },
          [&](fb::ServiceManager& service) { service.deleteUser(account); });
}

} // namespace tervona
