/*
 * Sets up the server account YETKILI and its RDB$ADMIN role with short SQL statements. Each
 * statement is run and committed in a transaction of its own, so no call leaves a transaction
 * open.
 */
#include "data/administrator_account.h"

#include "common/sql_literal.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

namespace tervona {

namespace {

void runCommitted(fb::Connection& c, const QString& sql)
{
    fb::Transaction t(c);
    fb::Statement::run(c, t, sql);
    t.commit();
}

bool accountExists(fb::Connection& c, const QString& name)
{
    fb::Transaction t(c);
    // The name goes into the query as a quoted literal and is compared exactly as given; for
    // YETKILI that is already upper-case.
    const bool found = fb::Statement::scalar(c, t, QStringLiteral("SELECT COUNT(*) FROM SEC$USERS WHERE SEC$USER_NAME = ")
                                                        + SqlText(name))
                           .toInt()
        > 0;
    t.commit();
    return found;
}

} // namespace

bool IsAdministratorAccount(const QString& userName)
{
    return userName.trimmed().compare(kAdministratorAccount, Qt::CaseInsensitive) == 0;
}

void SetUpAdministratorAccount(fb::Connection& sysdba, const QString& password)
{
    // ALTER for an existing account, so a repeated setup changes the password instead of failing;
    // both forms grant the admin role.
    const QString verb = accountExists(sysdba, kAdministratorAccount) ? QStringLiteral("ALTER") : QStringLiteral("CREATE");
    runCommitted(sysdba, QStringLiteral("%1 USER %2 PASSWORD %3 GRANT ADMIN ROLE")
                             .arg(verb, kAdministratorAccount, SqlText(password)));
}

void GrantAdministratorRole(fb::Connection& owner)
{
    runCommitted(owner, QStringLiteral("GRANT %1 TO USER %2").arg(kAdministratorRole, kAdministratorAccount));
}

bool AdministratorRoleGranted(fb::Connection& connection)
{
    // Counts privilege rows of kind 'M', which the server records for a role granted to a user.
    fb::Transaction t(connection);
    const QVariant count = fb::Statement::scalar(
        connection, t,
        QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = %1 AND RDB$RELATION_NAME = %2 "
                       "AND RDB$PRIVILEGE = 'M'")
            .arg(SqlText(kAdministratorAccount), SqlText(kAdministratorRole)));
    t.commit();
    return count.toInt() > 0;
}

} // namespace tervona
