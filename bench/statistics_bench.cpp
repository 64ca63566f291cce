// The fifteen statistics over a million members: each entry's "Göster" in
// the statistics window until the grid has painted the result, against
// isql-fb running the same query (a whole run: start, attach, fetch, end).
// Usage: bench_statistics [--members N] [--db PATH] [--repeat R]
// The database is seeded once (a seventh of the members resigned, titles,
// education levels and reasons varied) and kept at PATH.
#include "bench_session.h"
#include "bench_timing.h"
#include "isql_run.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/session_state.h"
#include "member_seed.h"
#include "output/statistics_queries.h"
#include "output/ui/list_grid.h"
#include "output/ui/statistics_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tervona;
using namespace tervona::bench;

namespace {

void EnsureVariety(const QString& path)
{
    fb::Connection c;
    OpenBenchDatabase(c, path);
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
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    const auto [members, path, repeat, unused] = ReadBenchOptions(
        app.arguments(), {1000000, BenchDatabasePath(QStringLiteral("STATISTICS.FDB")), 3, {}});
    EnsureSeededDatabase(path, members);
    EnsureVariety(path);
    const auto& entries = StatisticsEntries();

    // isql-fb first: the embedded engine lets one process at a time have
    // the file.
    std::vector<std::vector<double>> isql(entries.size());
    std::vector<double> bare;
    for (int i = 0; i < repeat; ++i) {
        bare.push_back(isqlBare(path));
        for (size_t e = 0; e < entries.size(); ++e)
            isql[e].push_back(isqlRun(path, StatisticsQuery(entries[e], true, {}).join('\n') + QStringLiteral(";\n")));
    }

    session().HeadOfficeUser = true;
    BenchSession bench(path);
    D_Genel& genel = bench.genel;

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
    return 0;
}
