#pragma once

#include <QString>

namespace tervona {

namespace fb {
class Connection;
}

// The administrator ("Yetkili") working from a client logs in with the
// server account YETKILI. The account holds the admin role of the server's
// security database (it creates and changes the users' accounts) and the
// role RDB$ADMIN in both databases (it grants rights and creates branch
// counters); the program names that role when it connects as YETKILI.
inline const QString kAdministratorAccount = QStringLiteral("YETKILI");
inline const QString kAdministratorRole = QStringLiteral("RDB$ADMIN");

// Whether a name typed at a client's login is the administrator's.
bool IsAdministratorAccount(const QString& userName);

// Creates the account YETKILI with the password (or gives an existing one
// that password) with the admin role of the security database. Runs on a
// connection of SYSDBA (or another account administrator) to any database
// of that server.
void SetUpAdministratorAccount(fb::Connection& sysdba, const QString& password);

// Grants RDB$ADMIN to YETKILI in the database of the connection.
void GrantAdministratorRole(fb::Connection& owner);

// Whether YETKILI holds RDB$ADMIN in the database of the connection: the
// database was prepared for an office (server-init), so a server serves it
// to workstations.
bool AdministratorRoleGranted(fb::Connection& connection);

} // namespace tervona
