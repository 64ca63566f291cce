#pragma once

// Program folders for the login tests: one in server mode, whose databases
// are files in its Data/ folder opened by the embedded engine, and one in
// client mode, whose databases are on the private test server.

#include "server_fixtures.h"
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/workstation_settings.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/session_state.h"
#include "shell/login/login_windows.h"

#include <gtest/gtest.h>

namespace tervona::test {

inline const QString kAdminPassword = QStringLiteral("geheim");

// Runs a statement in its own committed transaction.
inline void run(fb::Connection& c, const QString& sql, const QVariantList& params = {})
{
    fb::Transaction t(c);
    fb::Statement::run(c, t, sql, params);
    t.commit();
}

// Server mode: a program folder with two new databases, not yet logged in.
class ServerModeProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        session() = SessionState{};
        setProgramFolder(folder.path());
        createDatabases();
    }
    void TearDown() override
    {
        genel.Disconnect();
        setProgramFolder({});
        session() = SessionState{};
    }
    virtual void createDatabases() { CreateDatabasesIfMissing(DataFolder(), kAdminPassword); }

    // What the administrator's login leaves behind, without the window.
    void logInAsAdministrator();

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    D_Dosya dosya;
    D_Genel genel{dosya};
    // What the login windows ask of the main window.
    LoginHooks hooks;
};

// Client mode: the databases on the private server, the workstation
// settings pointing at them, and a SYSDBA connection for setting up.
class ClientModeProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        session() = SessionState{};
        setProgramFolder(program.path());
        dbFolder = server.dbDir + QStringLiteral("/login-") + uniqueTag();
        ASSERT_TRUE(QDir().mkpath(dbFolder));
        mainAddress = ServerDatabase::addressOf(server, dbFolder + QStringLiteral("/TERVONA.FDB"));
        documentsAddress = ServerDatabase::addressOf(server, dbFolder + QStringLiteral("/DOSYA.FDB"));
        CreateMainDatabase(mainAddress, server.sysdbaPassword);
        CreateDocumentsDatabase(documentsAddress, server.sysdbaPassword);
        sysdba = attach(mainAddress, QStringLiteral("SYSDBA"), server.sysdbaPassword);

        WorkstationSettings settings;
        settings.serverMode = false;
        settings.serverName = QStringLiteral("%1/%2").arg(server.host).arg(server.port);
        settings.databaseFolder = dbFolder;
        ASSERT_TRUE(SaveWorkstationSettings(settings));
    }
    void TearDown() override
    {
        genel.Disconnect();
        sysdba.reset();
        for (const QString& address : {mainAddress, documentsAddress}) {
            try {
                attach(address, QStringLiteral("SYSDBA"), server.sysdbaPassword)->dropDatabase();
            } catch (const fb::FbError& e) {
                ADD_FAILURE() << "dropping " << address.toStdString() << ": " << e.message().toStdString();
            }
        }
        QDir(dbFolder).removeRecursively();
        setProgramFolder({});
        session() = SessionState{};
    }

    TestServer server = testServer();
    TempProgramFolder program;
    QString dbFolder;
    QString mainAddress;
    QString documentsAddress;
    std::unique_ptr<fb::Connection> sysdba;
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    D_Dosya dosya;
    D_Genel genel{dosya};
    // What the login windows ask of the main window.
    LoginHooks hooks;
};

} // namespace tervona::test
