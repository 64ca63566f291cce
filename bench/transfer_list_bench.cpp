// The transfer list over a million members of which a tenth were
// transferred, against isql-fb on the same database: "Hepsi" from the
// button to the first screen of the grid painted, against isql-fb fetching
// the first 100 rows of the same statement (a whole isql-fb run: start,
// attach, fetch, end).
// Usage: bench_transfer_list [--members N] [--db PATH] [--repeat R]
// The database is seeded once and kept at PATH for later runs.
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
#include "members/transfer_list_filter.h"
#include "members/ui/member_windows.h"
#include "members/ui/transfer_list_window.h"
#include "output/ui/list_grid.h"
#include "process_memory.h"
#include "reference/reference_module.h"
#include "reference/ui/reference_windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace tervona;

using tervona::bench::isqlRun;
using tervona::bench::median;
using tervona::bench::milliseconds;

namespace {

// Every tenth member moved to another branch on a day of the last years.
void EnsureTransfers(const QString& path)
{
    fb::Connection c;
    c.setDatabaseName(path);
    c.setParams(BenchConnectionParams());
    c.open();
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto [members, path, repeat, unused] = ReadBenchOptions(
        app.arguments(), {1000000, QDir::temp().filePath(QStringLiteral("tervona-bench/TRANSFERS.FDB")), 5, {}});
    EnsureSeededDatabase(path, members);
    EnsureTransfers(path);

    // The statement "Hepsi" runs for the head office.
    const QString select = TransferFilterStatement({}, {true, {}}, 0, false).join(QLatin1Char('\n'));

    // isql-fb first: the embedded engine lets one process at a time have
    // the file.
    std::vector<double> isqlFirst, isqlBare;
    for (int i = 0; i < repeat; ++i) {
        isqlFirst.push_back(isqlRun(path, QStringLiteral("SET ROWCOUNT 100;\n") + select + QStringLiteral(";\n")));
        isqlBare.push_back(isqlRun(path, QStringLiteral("SELECT 1 FROM RDB$DATABASE;\n")));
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
    genel.RefreshSettingsQuery();
    ReferenceModule reference(genel);
    ReferenceWindows referenceWindows(reference);
    MembersModule memberRules(genel);
    MemberWindows memberWindows(memberRules, referenceWindows);
    const long connectedKb = residentKb();

    std::vector<double> firstScreen;
    int listed = 0;
    QString counted;
    for (int i = 0; i < repeat; ++i) {
        TransferListWindow window(memberWindows);
        window.show();
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        window.findChild<QPushButton*>(QStringLiteral("Hepsi"))->click();
        // The first screen: the rows the grid has room for, read and painted.
        QAbstractItemModel* model = window.grid()->model();
        const int screenRows = window.grid()->viewport()->height() / window.grid()->verticalHeader()->defaultSectionSize();
        while (model->rowCount() < screenRows && model->canFetchMore({}))
            model->fetchMore({});
        window.grid()->viewport()->repaint();
        firstScreen.push_back(milliseconds(t));
        listed = model->rowCount();
        QApplication::processEvents();  // the count
        counted = window.findChild<QLabel*>(QStringLiteral("KayitSayisi"))->text();
    }
    std::printf("\"Hepsi\" of the transfer list over %lld members (%s transferred) to the first screen (%d rows in "
                "the grid): %.1f ms; isql-fb first 100 rows: %.1f ms; ratio %.2f\n",
                members, qPrintable(counted), listed, median(firstScreen), median(isqlFirst),
                median(firstScreen) / median(isqlFirst));
    std::printf("   isql-fb starting, attaching and ending alone: %.1f ms, so its first 100 rows take %.1f ms; "
                "ratio against that %.2f\n",
                median(isqlBare), median(isqlFirst) - median(isqlBare),
                median(firstScreen) / std::max(0.001, median(isqlFirst) - median(isqlBare)));
    std::printf("   peak resident memory: %ld KB (%ld KB above the open connection)\n", peakResidentKb(),
                peakResidentKb() - connectedKb);
    genel.Disconnect();
    return 0;
}
