#pragma once

#include <QString>

namespace tervona::fb {

// Firebird's embedded engine, as installed, lets one process at a time hold
// a database file. The program and its command-line tools share the files
// instead: before the first call into the client library, FIREBIRD is
// pointed at a configuration folder of this user (the installation's
// settings with ServerMode = SuperClassic), so that every such process
// opens the files shared and coordinates through the lock folder all of
// them use (FIREBIRD_LOCK, by default the installation's). A FIREBIRD
// already set (an administrator's own configuration, the tests') is kept.
//
// Returns the folder used, or an empty string when nothing was changed.
QString PrepareSharedEmbeddedEngine();

// The engine's backup and restore ask on the process's standard input for
// the next volume when a backup file ends early, and would wait there for
// ever. The programs read nothing from it: it is pointed at /dev/null, so
// such a file fails at once.
void DetachStandardInputFromEngine();

// Writes the configuration folder from the installation's files in
// firebirdRoot; false when a file could not be written.
bool WriteSharedEngineConfiguration(const QString& firebirdRoot, const QString& folder);

} // namespace tervona::fb
