#pragma once

#include <QString>

namespace tervona {

inline const QString kMainDatabaseFile = QStringLiteral("TERVONA.FDB");
inline const QString kDocumentsDatabaseFile = QStringLiteral("DOSYA.FDB");

// The connection string of a database reached over the network: server,
// folder on the server and file joined by the protocol's rule. The folder
// is joined to the file with the separator it already uses, so that a
// server keeping its files under "/srv/data" is reached as well as one
// under "D:\DATA". An unknown protocol gives an empty name (the caller
// keeps the name it had).
QString clientDatabaseName(const QString& protocol, const QString& server, const QString& folder, const QString& file);

// The database file in the program's data folder (server mode).
QString serverDatabaseName(const QString& dataFolder, const QString& file);

} // namespace tervona
