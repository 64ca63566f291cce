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
// The same from the library's version number (major in the high byte,
// minor in the low one) and its build text ("LI-V6.3.11.33637 Firebird
// 3.0"), whose third and fourth numbers are release and build.
QString ClientVersionText(unsigned version, const QString& buildText);

} // namespace tervona
