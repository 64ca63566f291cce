#pragma once

#include <QString>
#include <QTextStream>

namespace tervona {

// What "tervona-admin server-init" is given.
struct ServerInitRequest {
    QString server;          // "host" or "host/port"
    QString folder;          // where the database files go, as the server sees it
    QString sysdbaPassword;  // the server's SYSDBA
    QString password;        // for the administrator's account YETKILI
};

// Prepares an office's databases on a running Firebird server in one step:
// both databases, the administrator's account YETKILI with its roles, the
// AYAR row and this program's version. Says on `out` what to type on each
// workstation. Errors are DataError or fb::FbError; a failure after the
// databases were made drops them again.
void ServerInit(const ServerInitRequest& request, QTextStream& out);

// The connection string of one of the databases on a server, as a client
// workstation in TCP/IP reaches it.
QString ServerDatabaseAddress(const QString& server, const QString& folder, const QString& file);

} // namespace tervona
