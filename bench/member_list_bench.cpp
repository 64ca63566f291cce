// The member list over a million members, against isql-fb on the same
// database:
//   a) "Hepsi": from the button to the first screen of the grid painted,
//      against isql-fb fetching the first 100 rows of the same statement
//      (a whole isql-fb run: start, attach, fetch, end); peak memory
//   b) "Excel Çıktısı" of 100,000 listed members to tab-separated text,
//      against isql-fb writing the same columns to a file
// Usage: bench_member_list [--members N] [--db PATH] [--repeat R]
// The database is seeded once and kept at PATH for later runs.
#include "bench_timing.h"
#include "isql_run.h"
#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/shell_open.h"
#include "common/ui/filter_form.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "member_seed.h"
#include "members/member_list_columns.h"
#include "members/ui/member_list_window.h"
#include "members/ui/member_windows.h"
#include "reference/ui/reference_windows.h"
#include "output/ui/list_grid.h"
#include "process_memory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

QString excelColumnsOnTable()
{
    QStringList columns;
    for (const QString& field : ExcelExportSet())
        if (!field.endsWith(QLatin1String("_C")))
            columns << field;
    return columns.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto [members, path, repeat, unused] =
        ReadBenchOptions(app.arguments(), {1000000, SharedBenchDatabase(), 5, {}});
    EnsureSeededDatabase(path, members);

    // isql-fb first: the embedded engine lets one process at a time have
    // the file.
    const QString select = QStringLiteral("SELECT * FROM UYE WHERE BLUYEKODU>0 ORDER BY UYENO");
    const QString exportSelect = QStringLiteral("SELECT ") + excelColumnsOnTable()
        + QStringLiteral(" FROM UYE WHERE BLUYEKODU>0 AND UYENO<= 100000 ORDER BY UYENO");
    QTemporaryDir work;
    std::vector<double> isqlFirst, isqlExport, isqlBare;
    for (int i = 0; i < repeat; ++i) {
        isqlFirst.push_back(isqlRun(path, QStringLiteral("SET ROWCOUNT 100;\n") + select + QStringLiteral(";\n"),
                                    QStringLiteral("/dev/null")));
        isqlExport.push_back(isqlRun(path, exportSelect + QStringLiteral(";\n"), work.filePath(QStringLiteral("isql.txt"))));
        isqlBare.push_back(isqlRun(path, QStringLiteral("SELECT 1 FROM RDB$DATABASE;\n"), QStringLiteral("/dev/null")));
    }

    setProgramFolder(work.path());
    ScriptedDialogs dialogs;
    ScopedUserDialogs scopedDialogs(dialogs);
    ScopedShellOpenHandler noOpener([](const QString&, const QString&) { return true; });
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

    std::vector<double> firstScreen, exports;
    int listed = 0;
    long firstScreenPeakKb = 0;
    for (int i = 0; i < repeat; ++i) {
        MemberListWindow window(memberWindows, kMemberListTitle, false);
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
        const long beforeCountKb = residentKb();
        QApplication::processEvents();  // the count
        if (i == 0)
            std::printf("   resident: connected %ld KB, first screen %ld KB, counted %ld KB\n", connectedKb,
                        beforeCountKb, residentKb());
        if (i == 0)  // later rounds start with the previous export's rows read
            firstScreenPeakKb = peakResidentKb();

        window.filterForm()->setValue(QStringLiteral("UYENO_SON"), QStringLiteral("100000"));
        window.runFilter();
        QElapsedTimer e;
        e.start();
        window.exportSet(QStringLiteral("Excel"), QStringLiteral("TEMP/Excell"));
        exports.push_back(milliseconds(e));
    }
    std::printf("a) \"Hepsi\" over %lld members to the first screen (%d rows in the grid): %.1f ms; "
                "isql-fb first 100 rows: %.1f ms; ratio %.2f\n",
                members, listed, median(firstScreen), median(isqlFirst), median(firstScreen) / median(isqlFirst));
    std::printf("   isql-fb starting, attaching and ending alone: %.1f ms, so its first 100 rows take %.1f ms; "
                "ratio against that %.2f\n",
                median(isqlBare), median(isqlFirst) - median(isqlBare),
                median(firstScreen) / std::max(0.001, median(isqlFirst) - median(isqlBare)));
    std::printf("   peak resident memory after \"Hepsi\": %ld KB (%ld KB above the open connection); "
                "after the exports: %ld KB\n",
                firstScreenPeakKb, firstScreenPeakKb - connectedKb, peakResidentKb());
    const QFileInfo written(work.filePath(QStringLiteral("TEMP/Excell1.txt")));
    std::printf("b) \"Excel Çıktısı\" of 100,000 members: %.1f ms (%lld bytes); isql-fb writing the same "
                "columns: %.1f ms (%lld bytes); ratio %.2f\n",
                median(exports), qint64(written.size()), median(isqlExport),
                qint64(QFileInfo(work.filePath(QStringLiteral("isql.txt"))).size()),
                median(exports) / median(isqlExport));
    genel.Disconnect();
    return 0;
}
