#pragma once

#include <QString>

namespace tervona::bench {

// One whole isql-fb run of the script on the database (start, attach, run,
// end) as the benchmarks' baseline, in milliseconds; its output goes to out.
double isqlRun(const QString& database, const QString& script, const QString& out = QStringLiteral("/dev/null"));

} // namespace tervona::bench
