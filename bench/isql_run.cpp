/*
 * Times whole isql-fb runs of a script on a database as a baseline for the program's own figures.
 * isqlRun writes the script into a temporary folder, starts isql-fb on it and returns the
 * milliseconds until the process ends. isqlFirstRows and isqlBare feed it a select limited by SET
 * ROWCOUNT 100 and a trivial query, and printAgainstIsqlWork subtracts the bare run from a whole
 * one.
 */
#include "isql_run.h"

#include "bench_timing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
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

double isqlFirstRows(const QString& database, const QString& select)
{
    return isqlRun(database, QStringLiteral("SET ROWCOUNT 100;\n") + select + QStringLiteral(";\n"));
}

double isqlBare(const QString& database)
{
    return isqlRun(database, QStringLiteral("SELECT 1 FROM RDB$DATABASE;\n"));
}

void printAgainstIsqlWork(double measured, double isqlWhole, double isqlBareRun, const char* rows)
{
    // The 0.001 ms floor keeps the ratio finite when the bare run is as long as the whole one or
    // longer, as with 40 ms whole and 42 ms bare.
    std::printf("   isql-fb starting, attaching and ending alone: %.1f ms, so %s take %.1f ms; "
                "ratio against that %.2f\n",
                isqlBareRun, rows, isqlWhole - isqlBareRun, measured / std::max(0.001, isqlWhole - isqlBareRun));
}

} // namespace tervona::bench
