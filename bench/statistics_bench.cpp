// The fifteen statistics over a million members: each entry's "Göster" in
// the statistics window until the grid has painted the result, against
// isql-fb running the same query (a whole run: start, attach, fetch, end).
// Usage: bench_statistics [--members N] [--db PATH] [--repeat R]
// The database is seeded once (a seventh of the members resigned, titles,
// education levels and reasons varied) and kept at PATH.
#include "bench_timing.h"
#include "isql_run.h"
#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/session_state.h"
#include "member_seed.h"
#include "output/statistics_queries.h"
#include "output/ui/list_grid.h"
#include "output/ui/statistics_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace tervona;

using tervona::bench::isqlRun;
using tervona::bench::median;
using tervona::bench::milliseconds;

namespace {

void EnsureVariety(const QString& path)
{
    fb::Connection c;
    c.setDatabaseName(path);
    c.setParams(BenchConnectionParams());
    c.open();
    fb::Transaction t(c);
    const int done =
        fb::Statement::scalar(c, t, QStringLiteral("SELECT COUNT(*) FROM UYE WHERE UYEDURUMU = 'İSTİFA'")).toInt();
    if (done == 0) {
        fb::Statement::run(c, t, QStringLiteral(
            "UPDATE UYE SET UNVANI = DECODE(MOD(BLUYEKODU, 5), 0, 'ÖĞRETMEN', 1, 'MEMUR', 2, 'HEMŞİRE', 3, 'MÜHENDİS', "
            "'TEKNİKER'), OGRENIMDURUMU = DECODE(MOD(BLUYEKODU, 4), 0, 'LİSE', 1, 'LİSANS', 2, 'ÖN LİSANS', NULL), "
            "UYEDURUMU = IIF(MOD(BLUYEKODU, 7) = 0, 'İSTİFA', 'AKTİF'), "
            "UYEDURUMSEBEP = IIF(MOD(BLUYEKODU, 7) = 0, DECODE(MOD(BLUYEKODU, 3), 0, 'EMEKLİLİK', 1, 'NAKİL', 'DİĞER'), "
            "NULL)"));
    }
    t.commit();
    c.close();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto [members, path, repeat, unused] = ReadBenchOptions(
        app.arguments(), {1000000, QDir::temp().filePath(QStringLiteral("tervona-bench/STATISTICS.FDB")), 3, {}});
    EnsureSeededDatabase(path, members);
    EnsureVariety(path);
    const auto& entries = StatisticsEntries();

    // isql-fb first: the embedded engine lets one process at a time have
    // the file.
    std::vector<std::vector<double>> isql(entries.size());
    std::vector<double> bare;
    for (int i = 0; i < repeat; ++i) {
        bare.push_back(isqlRun(path, QStringLiteral("SELECT 1 FROM RDB$DATABASE;\n")));
        for (size_t e = 0; e < entries.size(); ++e)
            isql[e].push_back(isqlRun(path, StatisticsQuery(entries[e], true, {}).join('\n') + QStringLiteral(";\n")));
    }

    QTemporaryDir work;
    setProgramFolder(work.path());
    ScriptedDialogs dialogs;
    ScopedUserDialogs scopedDialogs(dialogs);
    session().HeadOfficeUser = true;
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Tervona_DB.setDatabaseName(path);
    genel.Tervona_DB.setParams(BenchConnectionParams());
    genel.Tervona_DB.open();

    double worst = 0;
    for (size_t e = 0; e < entries.size(); ++e) {
        std::vector<double> shown;
        int rows = 0;
        for (int i = 0; i < repeat; ++i) {
            StatisticsWindow window(genel, entries[e]);
            window.show();
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            window.findChild<QAction*>(QStringLiteral("Goster"))->trigger();
            window.grid()->viewport()->repaint();
            shown.push_back(milliseconds(t));
            rows = genel.IstatistikQ.fetchedCount();
        }
        const double ratio = median(shown) / median(isql[e]);
        worst = std::max(worst, ratio);
        std::printf("%-36s %5d rows: window %8.1f ms, isql-fb %8.1f ms, ratio %.2f\n",
                    qPrintable(entries[e].menuCaption), rows, median(shown), median(isql[e]), ratio);
    }
    std::printf("isql-fb starting, attaching and ending alone: %.1f ms; the highest ratio %.2f\n", median(bare), worst);
    genel.Disconnect();
    return 0;
}
