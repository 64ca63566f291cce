#pragma once

#include <QString>

namespace tervona::bench {

// One whole isql-fb run of the script on the database (start, attach, run,
// end) as the benchmarks' baseline, in milliseconds; its output goes to out.
double isqlRun(const QString& database, const QString& script, const QString& out = QStringLiteral("/dev/null"));

// isql-fb fetching the first 100 rows of the statement.
double isqlFirstRows(const QString& database, const QString& select);

// isql-fb starting, attaching and ending with a trivial query: the part of
// every isql-fb figure that is not the statement's work.
double isqlBare(const QString& database);

// The line that sets a figure against isql-fb's work alone (its whole run
// less the bare run): "... so <rows> take N ms; ratio against that R".
void printAgainstIsqlWork(double measured, double isqlWhole, double isqlBareRun, const char* rows);

} // namespace tervona::bench
