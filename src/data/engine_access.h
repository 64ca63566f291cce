#pragma once

#include <QString>

namespace tervona {

// In server mode the databases are opened by the embedded engine inside
// the program, as the user who runs it. The engine keeps its lock files in
// a folder of the group firebird (FIREBIRD_LOCK, by default /tmp/firebird);
// a user outside the group cannot open any database file.
struct EngineLockFolder {
    QString path;
    bool exists = false;
    bool usable = false;  // this process may make files in it
};

EngineLockFolder CurrentEngineLockFolder();

// What the user is told when the lock folder is there but closed to them,
// with the command that opens it; empty when the engine can work.
QString EngineAccessProblem(const EngineLockFolder& folder, const QString& userName);

// The login name of the user running the program.
QString CurrentUserName();

} // namespace tervona
