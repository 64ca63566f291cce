// Account administration in both modes, proven by logging in with the
// accounts it made.
#include "server_fixtures.h"

#include "common/error_table.h"
#include "data/account_admin.h"
#include "data/d_genel.h"

#include <ibase.h>

using namespace tervona;
using namespace tervona::test;

namespace {

using Route = AccountAdmin::Route;

// Removes the account again when a test stops half-way.
struct AccountCleanup {
    AccountAdmin& admin;
    QString name;
    ~AccountCleanup()
    {
        try {
            if (admin.exists(name))
                admin.remove(name);
        } catch (const fb::FbError&) {
        }
    }
};

QString embeddedSysdbaPassword()
{
    QFile f(embeddedFirebirdDir() + QStringLiteral("/password"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the embedded folder has no password file");
    return QString::fromUtf8(f.readAll()).trimmed();
}

// Adds an account, changes its password and deletes it again through
// admin, checking at every step with a login to checkAddress.
void walkThroughTheAccountLifecycle(AccountAdmin& admin, Route expectedRoute, const QString& checkAddress)
{
    // Typed in lower case; quotes of both kinds and Turkish letters in the
    // passwords must reach the server as they are.
    const QString typed = QStringLiteral("tv_") + uniqueTag().toLower();
    const QString stored = typed.toUpper();
    const QString first = QStringLiteral("ilk'şifre");
    const QString second = QStringLiteral("ikinci\"parola");
    AccountCleanup cleanup{admin, typed};

    admin.add(typed, first);
    EXPECT_EQ(admin.lastRoute(), expectedRoute);
    const QStringList names = admin.accounts();
    EXPECT_EQ(admin.lastRoute(), expectedRoute);
    EXPECT_TRUE(names.contains(stored)) << names.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("SYSDBA")));
    EXPECT_TRUE(admin.exists(typed));
    EXPECT_TRUE(logsIn(checkAddress, stored, first));

    admin.changePassword(typed, second);
    EXPECT_EQ(admin.lastRoute(), expectedRoute);
    EXPECT_TRUE(logsIn(checkAddress, stored, second));
    EXPECT_FALSE(logsIn(checkAddress, stored, first));

    admin.remove(typed);
    EXPECT_EQ(admin.lastRoute(), expectedRoute);
    EXPECT_FALSE(admin.exists(typed));
    EXPECT_FALSE(logsIn(checkAddress, stored, second));
}

TEST(DataServerAccounts, ClientModeManagesAccountsOnTheServer)
{
    ServerDatabase db(QStringLiteral("accounts"));
    AccountAdmin admin(db.connection, ConnectMode::Client);
    walkThroughTheAccountLifecycle(admin, Route::Sql, db.address());
}

TEST(DataServerAccounts, ClientModeNonAdministratorIsRefusedByTheServer)
{
    ServerDatabase db(QStringLiteral("accounts"));
    ServerAccount clerk(db.connection);
    auto connection = db.attachAs(clerk.name(), clerk.password());
    AccountAdmin asClerk(*connection, ConnectMode::Client);
    const QString name = QStringLiteral("TV_") + uniqueTag();

    // "add record error" over a missing INSERT privilege on the security
    // database's table: a permission problem, not a name in use.
    const fb::FbError e = errorOf([&] { asClerk.add(name, QStringLiteral("parola")); });
    EXPECT_TRUE(e.has(isc_gsec_err_add)) << e.message().toStdString();
    EXPECT_TRUE(e.has(isc_no_priv)) << e.message().toStdString();
    EXPECT_EQ(e.facts().kind, DbErrorKind::NoPermissionInsert);
    EXPECT_EQ(LookUpErrorTable({e.message(), e.facts(), {}}).row, 10);

    AccountAdmin asSysdba(db.connection, ConnectMode::Client);
    EXPECT_FALSE(asSysdba.exists(name));
    // What a clerk sees of the accounts is the server's business; the
    // clerk's own is among them.
    EXPECT_TRUE(asClerk.accounts().contains(clerk.name()));
}

// Server mode with no server holding the security database: the embedded
// engine changes it itself. The embedded engine checks no passwords, so a
// server started afterwards on the same security database tells whether
// the passwords took.
TEST(DataServerAccounts, ServerModeUsesTheEmbeddedEngine)
{
    EmbeddedDatabase local;
    AccountAdmin admin(local.connection, ConnectMode::Server);
    const QString typed = QStringLiteral("tv_") + uniqueTag().toLower();
    const QString stored = typed.toUpper();
    AccountCleanup cleanup{admin, typed};

    admin.add(typed, QStringLiteral("birinci"));
    EXPECT_EQ(admin.lastRoute(), Route::Sql);
    admin.changePassword(typed, QStringLiteral("ikinci"));
    EXPECT_EQ(admin.lastRoute(), Route::Sql);
    EXPECT_TRUE(admin.accounts().contains(stored));
    EXPECT_EQ(admin.lastRoute(), Route::Sql);

    {
        ServerOverOwnSecurityDatabase server;
        {
            ServerDatabase check(server.server(), QStringLiteral("check"));
            EXPECT_TRUE(logsIn(check.address(), stored, QStringLiteral("ikinci")));
            EXPECT_FALSE(logsIn(check.address(), stored, QStringLiteral("birinci")));
        }
        server.stop();
    }

    admin.remove(typed);
    EXPECT_EQ(admin.lastRoute(), Route::Sql);
    EXPECT_FALSE(admin.accounts().contains(stored));
}

// Server mode while a server on this machine holds the security database:
// the embedded engine is refused and the server's service manager does the
// work, with the connection's SYSDBA password.
TEST(DataServerAccounts, ServerModeFallsBackToTheServiceManagerOfTheLocalServer)
{
    EmbeddedDatabase local;
    local.connection.setParams(loginParams(QStringLiteral("SYSDBA"), embeddedSysdbaPassword()));
    ServerOverOwnSecurityDatabase server;
    ServerDatabase check(server.server(), QStringLiteral("check"));

    // The refusal the routing is decided by.
    const fb::FbError refused = errorOf([&] {
        exec(local.connection, QStringLiteral("CREATE USER TV_%1 PASSWORD 'x'").arg(uniqueTag()));
    });
    EXPECT_TRUE(refused.has(isc_already_opened)) << refused.message().toStdString();

    AccountAdmin admin(local.connection, ConnectMode::Server, server.serviceServer());
    walkThroughTheAccountLifecycle(admin, Route::ServiceManager, check.address());

    // An existing name through the service manager reads as the same error.
    const QString name = QStringLiteral("TV_") + uniqueTag();
    AccountCleanup cleanup{admin, name};
    admin.add(name, QStringLiteral("birinci"));
    const fb::FbError e = errorOf([&] { admin.add(name, QStringLiteral("ikinci")); });
    EXPECT_EQ(admin.lastRoute(), Route::ServiceManager);
    EXPECT_TRUE(e.has(isc_error_adding_sec_record)) << e.message().toStdString();
    EXPECT_EQ(e.facts().kind, DbErrorKind::AccountExists);
    EXPECT_EQ(LookUpErrorTable({e.message(), e.facts(), {}}).row, 9);
}

} // namespace
