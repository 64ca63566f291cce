// The transfer list over a million members of which a tenth were
// transferred, against isql-fb on the same database: "Hepsi" from the
// button to the first screen of the grid painted, against isql-fb fetching
// the first 100 rows of the same statement (a whole isql-fb run: start,
// attach, fetch, end).
// Usage: bench_transfer_list [--members N] [--db PATH] [--repeat R]
// The database is seeded once and kept at PATH for later runs.
#include "bench_session.h"
#include "bench_timing.h"
#include "first_screen.h"
#include "isql_run.h"
#include "member_windows_bench.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/session_state.h"
#include "member_seed.h"
#include "members/transfer_list_filter.h"
#include "members/ui/transfer_list_window.h"
#include "output/ui/list_grid.h"
#include "process_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <cstdio>
#include <vector>

using namespace tervona;
using namespace tervona::bench;

namespace {

// Every tenth member moved to another branch on a day of the last years.
void EnsureTransfers(const QString& path)
{
    fb::Connection c;
    OpenBenchDatabase(c, path);
    {
        fb::Transaction t(c);
        const int done = fb::Statement::scalar(c, t, QStringLiteral("SELECT COUNT(*) FROM UYE WHERE NAKILTARIHI IS NOT NULL")).toInt();
        t.commit();
        if (done > 0) {
            c.close();
            return;
        }
    }
    QElapsedTimer clock;
    clock.start();
    fb::Transaction t(c);
    fb::Statement::run(c, t, QStringLiteral(
        "UPDATE UYE SET TAYINYERKODU = 'S' || MOD(BLUYEKODU + 1, 40), TAYINYERI = 'ŞUBE ' || MOD(BLUYEKODU + 1, 40), "
        "NAKILTARIHI = DATEADD(-MOD(BLUYEKODU, 3000) DAY TO DATE '2024-01-01') WHERE MOD(BLUYEKODU, 10) = 0"));
    t.commit();
    c.close();
    std::printf("transferred a tenth of the members in %.1f s\n", double(clock.elapsed()) / 1000.0);
}

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    const auto [members, path, repeat, unused] = ReadBenchOptions(
        app.arguments(), {1000000, BenchDatabasePath(QStringLiteral("TRANSFERS.FDB")), 5, {}});
    EnsureSeededDatabase(path, members);
    EnsureTransfers(path);

    // The statement "Hepsi" runs for the head office.
    const QString select = TransferFilterStatement({}, {true, {}}, 0, false).join(QLatin1Char('\n'));

    // isql-fb first: the embedded engine lets one process at a time have
    // the file.
    std::vector<double> isqlFirst, isqlBareRuns;
    for (int i = 0; i < repeat; ++i) {
        isqlFirst.push_back(isqlFirstRows(path, select));
        isqlBareRuns.push_back(isqlBare(path));
    }

    session().HeadOfficeUser = true;
    BenchSession bench(path);
    MemberWindowsBench modules(bench.genel);
    const long connectedKb = residentKb();

    std::vector<double> firstScreen;
    int listed = 0;
    QString counted;
    for (int i = 0; i < repeat; ++i) {
        TransferListWindow window(modules.memberWindows);
        window.show();
        QApplication::processEvents();
        firstScreen.push_back(clickToFirstScreen(window, *window.grid(), QStringLiteral("Hepsi")));
        listed = window.grid()->model()->rowCount();
        QApplication::processEvents();  // the count
        counted = window.findChild<QLabel*>(QStringLiteral("KayitSayisi"))->text();
    }
    std::printf("\"Hepsi\" of the transfer list over %lld members (%s transferred) to the first screen (%d rows in "
                "the grid): %.1f ms; isql-fb first 100 rows: %.1f ms; ratio %.2f\n",
                members, qPrintable(counted), listed, median(firstScreen), median(isqlFirst),
                median(firstScreen) / median(isqlFirst));
    printAgainstIsqlWork(median(firstScreen), median(isqlFirst), median(isqlBareRuns), "its first 100 rows");
    std::printf("   peak resident memory: %ld KB (%ld KB above the open connection)\n", peakResidentKb(),
                peakResidentKb() - connectedKb);
    return 0;
}
