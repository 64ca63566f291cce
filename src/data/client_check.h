#pragma once

#include <QString>

namespace tervona {

// The database client library must be one the program works with: the
// older 2.1.3 and 2.5 clients, and Firebird 3 or later.
struct ClientCheckResult {
    bool passes = false;
    QString message;  // shown when it does not pass
};

ClientCheckResult CheckClientVersion(const QString& version);

// Version of the client library this process loaded, as
// "major.minor.release.build" (e.g. "3.0.11.33637"); empty when unknown.
QString LoadedClientVersion();

} // namespace tervona
