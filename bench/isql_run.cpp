#include "isql_run.h"

#include "bench_timing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace tervona::bench {

double isqlRun(const QString& database, const QString& script, const QString& out)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("bench.sql"));
    QFile f(input);
    f.open(QIODevice::WriteOnly);
    f.write(script.toUtf8());
    f.close();
    QProcess isql;
    isql.setStandardOutputFile(out);
    QElapsedTimer t;
    t.start();
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-password"),
                                           QStringLiteral("bench"), QStringLiteral("-ch"), QStringLiteral("UTF8"),
                                           QStringLiteral("-q"), QStringLiteral("-i"), input, database});
    isql.waitForFinished(-1);
    const double ms = milliseconds(t);
    if (isql.exitCode() != 0)
        std::fprintf(stderr, "isql-fb: %s\n", isql.readAllStandardError().constData());
    return ms;
}

} // namespace tervona::bench
