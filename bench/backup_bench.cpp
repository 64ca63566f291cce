// Backup and restore of the million-member database through the program's
// path (the service manager with its progress lines, the backup file made
// under a temporary name, the restore into a new file swapped in), against
// gbak -b and gbak -c on the same files in the same run.
// Usage: bench_backup [--members N] [--db PATH] [--repeat R]
// The database is seeded once and kept at PATH for later runs.
#include "backup/backup_service.h"
#include "bench_timing.h"
#include "data/fb/shared_engine.h"
#include "member_seed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace tervona;
using tervona::bench::median;
using tervona::bench::seconds;

namespace {

double gbak(const QStringList& arguments)
{
    QProcess p;
    p.setStandardOutputFile(QStringLiteral("/dev/null"));
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral("gbak"), QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                                QStringLiteral("-password"), QStringLiteral("bench")}
                                        + arguments);
    p.waitForFinished(-1);
    const double s = seconds(clock);
    if (p.exitCode() != 0)
        std::fprintf(stderr, "gbak: %s\n", p.readAllStandardError().constData());
    return s;
}

double program(const std::function<void(const ProgressSink&)>& job)
{
    long lines = 0;
    QElapsedTimer clock;
    clock.start();
    try {
        job([&](const QString&) { ++lines; });
    } catch (const BackupFailure& e) {
        std::fprintf(stderr, "program: %s\n", e.message().toUtf8().constData());
    }
    return seconds(clock);
}

} // namespace

int main(int argc, char** argv)
{
    // the engine configured as the program configures it, for gbak too
    fb::PrepareSharedEmbeddedEngine();
    fb::DetachStandardInputFromEngine();
    QCoreApplication app(argc, argv);
    const auto [members, path, repeat, unused] =
        ReadBenchOptions(app.arguments(), {1000000, SharedBenchDatabase(), 3, {}});
    EnsureSeededDatabase(path, members);

    QTemporaryDir work(QFileInfo(path).absolutePath() + QStringLiteral("/backup-bench-XXXXXX"));
    const QString programBackup = work.filePath(QStringLiteral("PROGRAM.IBK"));
    const QString gbakBackup = work.filePath(QStringLiteral("GBAK.FBK"));
    const QString programRestore = work.filePath(QStringLiteral("PROGRAM.FDB"));
    const QString gbakRestore = work.filePath(QStringLiteral("GBAK.FDB"));
    ServiceLogin login;
    login.password = QStringLiteral("bench");

    std::vector<double> backupProgram, backupGbak, restoreProgram, restoreGbak;
    for (int i = 0; i < repeat; ++i) {
        backupGbak.push_back(gbak({QStringLiteral("-b"), path, gbakBackup}));
        backupProgram.push_back(program([&](const ProgressSink& sink) {
            BackupDatabaseFile(login, path, programBackup, sink);
        }));
        QFile::remove(gbakRestore);
        restoreGbak.push_back(gbak({QStringLiteral("-c"), gbakBackup, gbakRestore}));
        restoreProgram.push_back(program([&](const ProgressSink& sink) {
            RestoreDatabaseFile(login, programBackup, programRestore, sink);
        }));
        std::printf("run %d: backup %.2f s (gbak %.2f s), restore %.2f s (gbak %.2f s)\n", i + 1,
                    backupProgram.back(), backupGbak.back(), restoreProgram.back(), restoreGbak.back());
        std::fflush(stdout);
    }
    const double b = median(backupProgram), bg = median(backupGbak);
    const double r = median(restoreProgram), rg = median(restoreGbak);
    std::printf("members: %lld, backup file %.1f MB\n", members,
                double(QFileInfo(programBackup).size()) / (1024.0 * 1024.0));
    std::printf("backup:  program %.2f s, gbak -b %.2f s, ratio %.2f\n", b, bg, b / bg);
    std::printf("restore: program %.2f s, gbak -c %.2f s, ratio %.2f\n", r, rg, r / rg);
    return 0;
}
