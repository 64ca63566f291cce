// The member list over a million members, against isql-fb on the same
// database:
//   a) "Hepsi": from the button to the first screen of the grid painted,
//      against isql-fb fetching the first 100 rows of the same statement
//      (a whole isql-fb run: start, attach, fetch, end); peak memory
//   b) "Excel Çıktısı" of 100,000 listed members to tab-separated text,
//      against isql-fb writing the same columns to a file
// Usage: bench_member_list [--members N] [--db PATH] [--repeat R]
// The database is seeded once and kept at PATH for later runs.
#include "bench_session.h"
#include "bench_timing.h"
#include "first_screen.h"
#include "isql_run.h"
#include "member_windows_bench.h"
#include "common/shell_open.h"
#include "common/ui/filter_form.h"
#include "member_seed.h"
#include "members/member_list_columns.h"
#include "members/ui/member_list_window.h"
#include "output/ui/list_grid.h"
#include "process_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace tervona;
using namespace tervona::bench;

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
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    const auto [members, path, repeat, unused] =
        ReadBenchOptions(app.arguments(), {1000000, SharedBenchDatabase(), 5, {}});
    EnsureSeededDatabase(path, members);

    // isql-fb first: the embedded engine lets one process at a time have
    // the file.
    const QString select = QStringLiteral("SELECT * FROM UYE WHERE BLUYEKODU>0 ORDER BY UYENO");
    const QString exportSelect = QStringLiteral("SELECT ") + excelColumnsOnTable()
        + QStringLiteral(" FROM UYE WHERE BLUYEKODU>0 AND UYENO<= 100000 ORDER BY UYENO");
    QTemporaryDir isqlOut;
    const QString isqlExportFile = isqlOut.filePath(QStringLiteral("isql.txt"));
    std::vector<double> isqlFirst, isqlExport, isqlBareRuns;
    for (int i = 0; i < repeat; ++i) {
        isqlFirst.push_back(isqlFirstRows(path, select));
        isqlExport.push_back(isqlRun(path, exportSelect + QStringLiteral(";\n"), isqlExportFile));
        isqlBareRuns.push_back(isqlBare(path));
    }

    ScopedShellOpenHandler noOpener([](const QString&, const QString&) { return true; });
    BenchSession bench(path);
    MemberWindowsBench modules(bench.genel);
    const long connectedKb = residentKb();

    std::vector<double> firstScreen, exports;
    int listed = 0;
    long firstScreenPeakKb = 0;
    for (int i = 0; i < repeat; ++i) {
        MemberListWindow window(modules.memberWindows, kMemberListTitle, false);
        window.show();
        QApplication::processEvents();
        firstScreen.push_back(clickToFirstScreen(window, *window.grid(), QStringLiteral("Hepsi")));
        listed = window.grid()->model()->rowCount();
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
    printAgainstIsqlWork(median(firstScreen), median(isqlFirst), median(isqlBareRuns), "its first 100 rows");
    std::printf("   peak resident memory after \"Hepsi\": %ld KB (%ld KB above the open connection); "
                "after the exports: %ld KB\n",
                firstScreenPeakKb, firstScreenPeakKb - connectedKb, peakResidentKb());
    const QFileInfo written(bench.work.filePath(QStringLiteral("TEMP/Excell1.txt")));
    std::printf("b) \"Excel Çıktısı\" of 100,000 members: %.1f ms (%lld bytes); isql-fb writing the same "
                "columns: %.1f ms (%lld bytes); ratio %.2f\n",
                median(exports), qint64(written.size()), median(isqlExport),
                qint64(QFileInfo(isqlExportFile).size()),
                median(exports) / median(isqlExport));
    return 0;
}
