#pragma once

#include <QString>
#include <QStringList>

namespace tervona {
namespace fb {
class Connection;
}

// Fills UYE with count members made up on the server in large blocks, so
// seeding a million takes a minute, not an hour; they are made without
// member history. Returns the rows added.
long long SeedMembers(fb::Connection& connection, long long count);

// The command line every benchmark reads: --members N, --db PATH,
// --repeat R and, where a file is written, --out PATH.
struct BenchOptions {
    long long members;
    QString database;
    int repeat;
    QString output;
};
BenchOptions ReadBenchOptions(const QStringList& arguments, BenchOptions defaults);

// A number option of a benchmark's own (options come in pairs after the
// program's name; the last one given counts), or fallback where it is not
// given.
long long BenchNumberOption(const QStringList& arguments, const char* name, long long fallback);

// One statement in a transaction of its own, committed.
void RunCommitted(fb::Connection& connection, const QString& sql);

// A database file of the benchmarks' own folder (in the temporary folder).
QString BenchDatabasePath(const QString& file);

// The million-member database the data set and list benchmarks share.
QString SharedBenchDatabase();

// The connection parameters of the benchmark databases.
QStringList BenchConnectionParams();

// The connection opened on the benchmark database at path.
void OpenBenchDatabase(fb::Connection& connection, const QString& path);

// Windows of the window benchmarks are drawn off the screen unless
// QT_QPA_PLATFORM says otherwise; called before the application is made.
void UseOffscreenPlatform();

// Creates the main database at path and seeds it with count members when
// it does not exist yet (saying how long seeding took); an existing one is
// kept as it is, so later runs measure the same rows.
void EnsureSeededDatabase(const QString& path, long long count);

} // namespace tervona
