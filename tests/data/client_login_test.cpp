// Logging in as a client workstation: the databases named by the
// workstation settings, reached through the server.
#include "server_fixtures.h"
#include "temp_program_folder.h"

#include "common/error_table.h"
#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/workstation_settings.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/session_state.h"

using namespace tervona;
using namespace tervona::test;

namespace {

// A failed drop is recorded as a test failure instead of thrown, so TearDown still goes on to the
// second database and the folder.
void dropServerDatabase(const QString& address, const QString& password)
{
    try {
        attach(address, QStringLiteral("SYSDBA"), password)->dropDatabase();
    } catch (const fb::FbError& e) {
        ADD_FAILURE() << "dropping " << address.toStdString() << ": " << e.message().toStdString();
    }
}

// Each test gets a fresh folder named with a unique tag on the server, holding new main and
// documents databases. The workstation settings saved for it describe a client that reaches them
// through the server's host and port. The settings file goes into the temporary program folder set
// first in SetUp.
class DataServerClientLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(program.path());
        folder = server.dbDir + QStringLiteral("/client-") + uniqueTag();
        ASSERT_TRUE(QDir().mkpath(folder));
        mainAddress = ServerDatabase::addressOf(server, folder + QStringLiteral("/TERVONA.FDB"));
        documentsAddress = ServerDatabase::addressOf(server, folder + QStringLiteral("/DOSYA.FDB"));
        CreateMainDatabase(mainAddress, server.sysdbaPassword);
        CreateDocumentsDatabase(documentsAddress, server.sysdbaPassword);

        WorkstationSettings settings;
        settings.serverMode = false;
        // The server name is given as host/port.
        settings.serverName = QStringLiteral("%1/%2").arg(server.host).arg(server.port);
        settings.databaseFolder = folder;
        settings.protocol = QStringLiteral("TCP/IP");
        ASSERT_TRUE(SaveWorkstationSettings(settings));
    }
    void TearDown() override
    {
        // Disconnects first, so the test's own attachments are closed before the databases are
        // dropped.
        genel.Disconnect();
        dropServerDatabase(mainAddress, server.sysdbaPassword);
        dropServerDatabase(documentsAddress, server.sysdbaPassword);
        QDir(folder).removeRecursively();
        setProgramFolder({});
    }

    TestServer server = testServer();
    TempProgramFolder program;
    QString folder;
    QString mainAddress;
    QString documentsAddress;
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    // dosya is declared before genel, which is built on it, so genel is destroyed first.
    D_Dosya dosya;
    D_Genel genel{dosya};
};

TEST_F(DataServerClientLogin, RightPasswordLogsInWrongPasswordIsRefused)
{
    auto sysdba = attach(mainAddress, QStringLiteral("SYSDBA"), server.sysdbaPassword);
    ServerAccount clerk(*sysdba);

    struct Attempt {
        QString user;
        QString password;
        bool succeeds;
    };
    // A right and a wrong password for an ordinary account and for SYSDBA.
    const Attempt attempts[] = {
        {clerk.name(), clerk.password(), true},
        {clerk.name(), clerk.password() + QStringLiteral("x"), false},
        {QStringLiteral("SYSDBA"), server.sysdbaPassword, true},
        {QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), false},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.user.toStdString() + " / " + a.password.toStdString());
        if (a.succeeds) {
            genel.Connect(ConnectMode::Client, a.user, a.password);
            EXPECT_TRUE(genel.isConnected());
            EXPECT_TRUE(dosya.Dosya_DB.isConnected());
            // Both connections must point at the addresses built from the saved server name and
            // database folder.
            EXPECT_EQ(genel.Tervona_DB.databaseName(), mainAddress);
            EXPECT_EQ(dosya.Dosya_DB.databaseName(), documentsAddress);
            EXPECT_FALSE(session().ServerMode);
            EXPECT_EQ(session().LoginUserName, a.user);
            EXPECT_EQ(genel.Tervona_DB.paramValue(QStringLiteral("user_name")), a.user);
        } else {
            const fb::FbError e = errorOf([&] { genel.Connect(ConnectMode::Client, a.user, a.password); });
            EXPECT_EQ(e.facts().kind, DbErrorKind::LoginFailed);
            ErrorContext context;
            context.loginFormOpen = true;
            // With the login form open, a failed login maps to row 6 of the error table.
            EXPECT_EQ(LookUpErrorTable({e.message(), e.facts(), context}).row, 6);
            EXPECT_FALSE(genel.isConnected());
        }
        // Disconnects after every attempt, so each one starts unconnected.
        genel.Disconnect();
    }
}

} // namespace
