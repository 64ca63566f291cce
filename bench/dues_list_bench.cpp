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
#include "bench_timing.h"
#include "isql_run.h"
#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/ui/filter_form.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/session_state.h"
#include "member_seed.h"
#include "members/dues_list.h"
#include "members/payments_module.h"
#include "members/ui/dues_list_window.h"
#include "members/ui/member_windows.h"
#include "members/ui/payment_windows.h"
#include "output/ui/list_grid.h"
#include "reference/ui/reference_windows.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tervona;

using tervona::bench::isqlRun;
using tervona::bench::median;
using tervona::bench::milliseconds;

namespace {

const int kYear = 2024;

// One payment row of the year per member, with amounts in most months.
void ensurePayments(const QString& path)
{
    fb::Connection c;
    c.setDatabaseName(path);
    c.setParams(BenchConnectionParams());
    c.open();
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto [members, path, repeat, unused] = ReadBenchOptions(
        app.arguments(), {1000000, QDir::temp().filePath(QStringLiteral("tervona-bench/DUES.FDB")), 5, {}});
    EnsureSeededDatabase(path, members);
    ensurePayments(path);

    session().HeadOfficeUser = true;
    const FilterValues values{{dues_filter::kYear, QString::number(kYear)}};
    const FilterScope scope{true, {}};
    const QString list = DuesListStatement(values, scope, 0, false).join(QStringLiteral("\n"));
    const QString totals = DuesTotalsStatement(values, scope).join(QStringLiteral("\n"));

    // isql-fb first: the embedded engine lets one process at a time have
    // the file.
    std::vector<double> isqlFirst, isqlTotals, isqlBare;
    for (int i = 0; i < repeat; ++i) {
        isqlFirst.push_back(isqlRun(path, QStringLiteral("SET ROWCOUNT 100;\n") + list + QStringLiteral(";\n")));
        isqlTotals.push_back(isqlRun(path, totals + QStringLiteral(";\n")));
        isqlBare.push_back(isqlRun(path, QStringLiteral("SELECT 1 FROM RDB$DATABASE;\n")));
    }

    QTemporaryDir work;
    setProgramFolder(work.path());
    ScriptedDialogs dialogs;
    ScopedUserDialogs scopedDialogs(dialogs);
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Tervona_DB.setDatabaseName(path);
    genel.Tervona_DB.setParams(BenchConnectionParams());
    genel.Tervona_DB.open();
    genel.RefreshSettingsQuery();
    ReferenceModule reference(genel);
    ReferenceWindows referenceWindows(reference);
    MembersModule memberRules(genel);
    MemberWindows memberWindows(memberRules, referenceWindows);
    PaymentsModule payments(genel);
    PaymentWindows paymentWindows(payments, memberWindows);

    std::vector<double> firstScreen, totalsRead;
    int listed = 0;
    QString sum;
    for (int i = 0; i < repeat; ++i) {
        DuesListWindow window(paymentWindows);
        window.show();
        QApplication::processEvents();
        window.filterForm()->setValue(dues_filter::kYear, QString::number(kYear));
        QElapsedTimer t;
        t.start();
        window.findChild<QPushButton*>(QStringLiteral("Filtrele"))->click();
        QAbstractItemModel* model = window.grid()->model();
        const int screenRows = window.grid()->viewport()->height() / window.grid()->verticalHeader()->defaultSectionSize();
        while (model->rowCount() < screenRows && model->canFetchMore({}))
            model->fetchMore({});
        window.grid()->viewport()->repaint();
        firstScreen.push_back(milliseconds(t));
        listed = model->rowCount();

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
    std::printf("   isql-fb starting, attaching and ending alone: %.1f ms\n", median(isqlBare));
    genel.Disconnect();
    return 0;
}
