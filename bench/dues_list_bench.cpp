// The dues list over a million members with one payment row each for the
// year, against isql-fb on the same database:
//   a) "Filtrele" for the year: from the button to the first screen of the
//      grid painted, against isql-fb fetching the first 100 rows of the
//      same statement
//   b) the totals query: opened and read by the list, against isql-fb
//      running the same SUM query
// Both isql-fb figures are whole runs (start, attach, fetch, end); the
// time isql-fb takes for a trivial query is shown beside them.
// Usage: bench_dues_list [--members N] [--db PATH] [--repeat R]
// The database is seeded once and kept at PATH for later runs.
#include "bench_session.h"
#include "bench_timing.h"
#include "first_screen.h"
#include "isql_run.h"
#include "member_windows_bench.h"
#include "common/ui/filter_form.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/session_state.h"
#include "member_seed.h"
#include "members/dues_list.h"
#include "members/payments_module.h"
#include "members/ui/dues_list_window.h"
#include "members/ui/payment_windows.h"
#include "output/ui/list_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

using namespace tervona;
using namespace tervona::bench;

namespace {

const int kYear = 2024;

// One payment row of the year per member, with amounts in most months.
void ensurePayments(const QString& path)
{
    fb::Connection c;
    OpenBenchDatabase(c, path);
    fb::Transaction t(c);
    const bool seeded = fb::Statement::scalar(c, t, QStringLiteral("SELECT COUNT(*) FROM ODEME")).toLongLong() > 0;
    if (!seeded) {
        QElapsedTimer clock;
        clock.start();
        QString amounts;
        const char* const months[] = {"KES_OCA", "KES_SUB", "KES_MAR", "KES_NIS", "KES_MAY", "KES_HAZ",
                                      "KES_TEM", "KES_AGU", "KES_EYL", "KES_EKI", "KES_KAS", "KES_ARA"};
        QString columns;
        for (int m = 0; m < 12; ++m) {
            columns += QStringLiteral(", ") + QLatin1String(months[m]);
            // every seventh member has nothing in a month, the others 25 to 175
            amounts += QStringLiteral(", CASE WHEN MOD(BLUYEKODU + %1, 7) = 0 THEN NULL ELSE 25 * MOD(BLUYEKODU + %1, 7) END")
                           .arg(m);
        }
        fb::Statement::run(c, t,
                           QStringLiteral("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL") + columns
                               + QStringLiteral(") SELECT BLUYEKODU, BLUYEKODU, %1").arg(kYear) + amounts
                               + QStringLiteral(" FROM UYE WHERE BLUYEKODU > 0"));
        t.commit();
        std::printf("added a payment row of %d for every member in %.1f s\n", kYear, double(clock.elapsed()) / 1000.0);
    } else {
        t.commit();
    }
    c.close();
}

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    const auto [members, path, repeat, unused] = ReadBenchOptions(
        app.arguments(), {1000000, BenchDatabasePath(QStringLiteral("DUES.FDB")), 5, {}});
    EnsureSeededDatabase(path, members);
    ensurePayments(path);

    session().HeadOfficeUser = true;
    const FilterValues values{{dues_filter::kYear, QString::number(kYear)}};
    const FilterScope scope{true, {}};
    const QString list = DuesListStatement(values, scope, 0, false).join(QStringLiteral("\n"));
    const QString totals = DuesTotalsStatement(values, scope).join(QStringLiteral("\n"));

    // isql-fb first: the embedded engine lets one process at a time have
    // the file.
    std::vector<double> isqlFirst, isqlTotals, isqlBareRuns;
    for (int i = 0; i < repeat; ++i) {
        isqlFirst.push_back(isqlFirstRows(path, list));
        isqlTotals.push_back(isqlRun(path, totals + QStringLiteral(";\n")));
        isqlBareRuns.push_back(isqlBare(path));
    }

    BenchSession bench(path);
    MemberWindowsBench modules(bench.genel);
    PaymentsModule payments(bench.genel);
    PaymentWindows paymentWindows(payments, modules.memberWindows);

    std::vector<double> firstScreen, totalsRead;
    int listed = 0;
    QString sum;
    for (int i = 0; i < repeat; ++i) {
        DuesListWindow window(paymentWindows);
        window.show();
        QApplication::processEvents();
        window.filterForm()->setValue(dues_filter::kYear, QString::number(kYear));
        firstScreen.push_back(clickToFirstScreen(window, *window.grid(), QStringLiteral("Filtrele")));
        listed = window.grid()->model()->rowCount();

        QElapsedTimer s;
        s.start();
        window.list().openTotals();
        DataSet& sums = window.list().totals();
        sums.first();
        sum = window.list().amountText(sums.value(QStringLiteral("YILTOPLAM")));
        totalsRead.push_back(milliseconds(s));
        QApplication::processEvents();  // the count and the window's own totals
    }
    std::printf("a) \"Filtrele\" for %d over %lld members to the first screen (%d rows in the grid): %.1f ms; "
                "isql-fb first 100 rows: %.1f ms; ratio %.2f\n",
                kYear, members, listed, median(firstScreen), median(isqlFirst), median(firstScreen) / median(isqlFirst));
    std::printf("b) totals (year total %s): %.1f ms; isql-fb running the same SUM query: %.1f ms; ratio %.2f\n",
                qPrintable(sum), median(totalsRead), median(isqlTotals), median(totalsRead) / median(isqlTotals));
    std::printf("   isql-fb starting, attaching and ending alone: %.1f ms\n", median(isqlBareRuns));
    return 0;
}
