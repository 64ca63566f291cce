// Connecting and the checks that run with every connection.
#include "data/d_genel.h"

#include "common/folders.h"
#include "common/workstation_settings.h"
#include "data/admin_password.h"
#include "data/administrator_account.h"
#include "data/d_dosya.h"
#include "data/database_file_check.h"
#include "data/database_names.h"
#include "data/fb/fb_error.h"
#include "data/session_state.h"

#include <ibase.h>

namespace tervona {

namespace {

QStringList connectionParams(const QString& user, const QString& password)
{
    // Positional: other code reads the user from entry 0 and the password
    // from entry 1.
    return {QStringLiteral("user_name=") + user, QStringLiteral("password=") + password,
            QStringLiteral("lc_ctype=WIN1254")};
}

// The administrator on a client works with the role that lets the account
// administer users and grant rights.
QStringList clientConnectionParams(const QString& user, const QString& password)
{
    QStringList params = connectionParams(user, password);
    if (IsAdministratorAccount(user))
        params << QStringLiteral("sql_role_name=") + kAdministratorRole;
    return params;
}

// The embedded engine cannot open a file that a server on this machine
// holds; a workstation that also serves others reaches its own files
// through that server.
bool heldByAServer(const fb::FbError& e)
{
    return e.has(isc_already_opened);
}

fb::FbError wrongPassword()
{
    return fb::FbError(QStringLiteral("Your user name and password are not defined. Ask your database administrator "
                                      "to set up a Firebird login."),
                       {isc_login}, {});
}

} // namespace

void D_Genel::Connect(ConnectMode mode, const QString& userName, const QString& password)
{
    Disconnect();
    SessionState& s = session();
    if (mode == ConnectMode::Server) {
        if (CheckDatabaseFiles(DataFolder(), openFile) == DatabaseFileCheck::MustEnd)
            throw ProgramMustEnd{};
        Tervona_DB.setDatabaseName(serverDatabaseName(DataFolder(), kMainDatabaseFile));
        Tervona_DB.setParams(connectionParams(QStringLiteral("SYSDBA"), password));
        dosya_.Dosya_DB.setDatabaseName(serverDatabaseName(DataFolder(), kDocumentsDatabaseFile));
        dosya_.Dosya_DB.setParams(Tervona_DB.params());
        s.LoginUserName = QStringLiteral("Yetkili");
        s.LoginPassword = password;
        s.ServerMode = true;
        s.AuthorisedUser = true;
        openServerMode(password);
    } else {
        const WorkstationSettings settings = LoadWorkstationSettings();
        const QString main = clientDatabaseName(settings.protocol, settings.serverName, settings.databaseFolder,
                                                kMainDatabaseFile);
        const QString docs = clientDatabaseName(settings.protocol, settings.serverName, settings.databaseFolder,
                                                kDocumentsDatabaseFile);
        if (!main.isEmpty())
            Tervona_DB.setDatabaseName(main);
        if (!docs.isEmpty())
            dosya_.Dosya_DB.setDatabaseName(docs);
        Tervona_DB.setParams(clientConnectionParams(userName, password));
        dosya_.Dosya_DB.setParams(Tervona_DB.params());
        s.LoginUserName = userName;
        s.LoginPassword = password;
        s.ServerMode = false;
        openClientMode(userName, password);
    }
    afterConnect();
}

void D_Genel::openServerMode(const QString& password)
{
    bool throughServer = false;
    try {
        Tervona_DB.open();
    } catch (const fb::FbError& e) {
        if (!heldByAServer(e))
            throw;
        throughServer = true;
    }
    if (throughServer) {
        openThroughLocalServer(password);
        return;
    }
    // Files prepared for an office are served to the workstations by the
    // server of this machine; holding them here through the embedded
    // engine would lock every workstation out while this session runs.
    // They are reached through that server as long as it answers.
    if (AdministratorRoleGranted(Tervona_DB)) {
        Tervona_DB.close();
        try {
            openThroughLocalServer(password);
            return;
        } catch (const fb::FbError& e) {
            const DbErrorKind kind = e.facts().kind;
            if (kind != DbErrorKind::NetworkUnreachable && kind != DbErrorKind::FileIo)
                throw;
            // No server runs here now, or it cannot open these files: no
            // workstation can be working on them.
            Tervona_DB.setDatabaseName(serverDatabaseName(DataFolder(), kMainDatabaseFile));
            Tervona_DB.setParams(connectionParams(QStringLiteral("SYSDBA"), password));
            dosya_.Dosya_DB.setDatabaseName(serverDatabaseName(DataFolder(), kDocumentsDatabaseFile));
            dosya_.Dosya_DB.setParams(Tervona_DB.params());
            Tervona_DB.open();
        }
    }
    switch (CheckAdminPassword(Tervona_DB, password)) {
    case AdminPasswordCheck::Matches:
        break;
    case AdminPasswordCheck::NotSet:
        // A database from an older installation: the first
        // administrator login sets the password it is checked by.
        SetAdminPassword(Tervona_DB, password);
        break;
    case AdminPasswordCheck::Differs:
        Tervona_DB.close();
        throw wrongPassword();
    }
    try {
        dosya_.Dosya_DB.open();
    } catch (const fb::FbError& e) {
        if (!heldByAServer(e))
            throw;
        dosya_.Dosya_DB.setDatabaseName(QStringLiteral("localhost:") + dosya_.Dosya_DB.databaseName());
        dosya_.Dosya_DB.open();
    }
}

void D_Genel::openThroughLocalServer(const QString& password)
{
    // The server checks the password itself: the administrator logs in as
    // on a client, with the account YETKILI; an older set-up, whose
    // administrator used the server's SYSDBA account, still can.
    Tervona_DB.setDatabaseName(QStringLiteral("localhost:") + serverDatabaseName(DataFolder(), kMainDatabaseFile));
    dosya_.Dosya_DB.setDatabaseName(QStringLiteral("localhost:")
                                    + serverDatabaseName(DataFolder(), kDocumentsDatabaseFile));
    const QStringList accounts[] = {clientConnectionParams(kAdministratorAccount, password),
                                    connectionParams(QStringLiteral("SYSDBA"), password)};
    for (int i = 0; i < 2; ++i) {
        Tervona_DB.setParams(accounts[i]);
        try {
            Tervona_DB.open();
        } catch (const fb::FbError& e) {
            if (i == 0 && e.facts().kind == DbErrorKind::LoginFailed)
                continue;
            throw;
        }
        dosya_.Dosya_DB.setParams(accounts[i]);
        dosya_.Dosya_DB.open();
        return;
    }
}

void D_Genel::openClientMode(const QString&, const QString&)
{
    Tervona_DB.open();
    dosya_.Dosya_DB.open();
}

void D_Genel::afterConnect()
{
    const fb::OdsVersion ods = Tervona_DB.odsVersion();
    const bool old = ods.major < 11 || (ods.major == 11 && ods.minor < 1);
    if (old && onNeedsMaintenance)
        onNeedsMaintenance(ods.major, ods.minor, session().ServerMode);
}

} // namespace tervona
