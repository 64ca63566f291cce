// Start-up of the main program until its login window is up, against the
// smallest Qt window program started the same way (bench_minimal_window).
// Both run with TERVONA_EXIT_AT_LOGIN, which makes them end as soon as
// their dialog is shown; the time is from starting the process until it
// has said so.
//
// Usage: bench_startup [--runs N] [--platform offscreen|xcb]   (21 runs each by default)
// The program folder is a fresh temporary one with both databases made
// beforehand, so that the first start does not stop at its message.
#include "bench_timing.h"
#include "common/folders.h"
#include "data/database_creation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tervona;

namespace {

struct Timing {
    double first = 0;
    double median = 0;
    double best = 0;
    int failures = 0;
};

// Milliseconds from start until the program said its dialog is up; -1 when
// it did not.
double startOnce(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(10000))
        return -1;
    QByteArray said;
    while (!said.contains("login shown")) {
        if (!process.waitForReadyRead(20000))
            break;
        said += process.readAllStandardOutput();
    }
    const double elapsed = tervona::bench::milliseconds(clock);
    process.waitForFinished(10000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    return said.contains("login shown") ? elapsed : -1;
}

Timing summarise(std::vector<double> times, int failures)
{
    Timing t;
    t.failures = failures;
    if (times.empty())
        return t;
    t.first = times.front();
    std::sort(times.begin(), times.end());
    t.median = times[times.size() / 2];
    t.best = times.front();
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 21;
    QString platform = QStringLiteral("offscreen");
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--platform"))
            platform = args[i + 1];
    }

    QTemporaryDir folder;
    // The lock folder is the session's runtime folder, which desktops keep
    // in memory (/run/user/N); here a folder in /dev/shm stands for it, so
    // that the lock's write does not wait for the disk as it would in /tmp.
    const bool memoryBacked = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    QTemporaryDir lockFolder(memoryBacked ? QStringLiteral("/dev/shm/tervona-bench-XXXXXX")
                                          : QDir::temp().filePath(QStringLiteral("tervona-bench-XXXXXX")));
    setProgramFolder(folder.path());
    EnsureFolder(DataFolder());
    CreateDatabasesIfMissing(DataFolder(), QStringLiteral("masterkey"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TERVONA_PROGRAM_DIR"), folder.path());
    environment.insert(QStringLiteral("TERVONA_LOCK_DIR"), lockFolder.path());
    environment.insert(QStringLiteral("TERVONA_EXIT_AT_LOGIN"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    // The two take turns, so that whatever else the machine does at the
    // time weighs on both alike.
    std::vector<double> minimalTimes;
    std::vector<double> tervonaTimes;
    int minimalFailures = 0;
    int tervonaFailures = 0;
    for (int i = 0; i < runs; ++i) {
        const double m = startOnce(QStringLiteral(TERVONA_BENCH_MINIMAL_WINDOW), environment);
        const double t = startOnce(QStringLiteral(TERVONA_BENCH_PROGRAM), environment);
        if (m < 0)
            ++minimalFailures;
        else
            minimalTimes.push_back(m);
        if (t < 0)
            ++tervonaFailures;
        else
            tervonaTimes.push_back(t);
    }
    const Timing minimal = summarise(minimalTimes, minimalFailures);
    const Timing tervona = summarise(tervonaTimes, tervonaFailures);
    std::printf("platform %s, %d runs each (ms: first / median / best); lock folder %s\n", qPrintable(platform), runs,
                memoryBacked ? "in memory" : "on disk");
    std::printf("  minimal window   %8.1f %8.1f %8.1f  failures %d\n", minimal.first, minimal.median, minimal.best,
                minimal.failures);
    std::printf("  tervona          %8.1f %8.1f %8.1f  failures %d\n", tervona.first, tervona.median, tervona.best,
                tervona.failures);
    if (minimal.median > 0 && tervona.median > 0)
        std::printf("  ratio            %8.2f %8.2f %8.2f  (first / median / best)\n", tervona.first / minimal.first,
                    tervona.median / minimal.median, tervona.best / minimal.best);
    return minimal.failures + tervona.failures == 0 ? 0 : 1;
}
