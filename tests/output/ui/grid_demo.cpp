// A member list grid to look at by hand, on a fresh embedded database:
//   grid_demo [menu|statistics|customize|selected|fullscreen|report|export]
// opens the window and, after a moment, the named part; it closes itself
// after half a minute. Run it with the
// embedded engine of the tests (tests/support/fbtest-launch.sh).

#include "common/folders.h"
#include "common/shell_open.h"
#include "common/user_dialogs.h"
#include "data/dataset.h"
#include "embedded_database.h"
#include "output/ui/list_grid.h"
#include "output/ui/list_report.h"
#include "printing/report_job.h"
#include "printing/report_preview.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace tervona;

namespace {

// Builds one layout column; the field name is read as Latin-1 and the caption as UTF-8, so
// captions such as "Üye No" keep their non-ASCII letters.
GridColumn Column(const char* field, const char* caption, int width, ColumnAlignment alignment = ColumnAlignment::Left)
{
    GridColumn column;
    column.fieldName = QString::fromLatin1(field);
    column.caption = QString::fromUtf8(caption);
    column.width = width;
    column.alignment = alignment;
    return column;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The first argument picks the part to open; with none, part is empty, no branch in the timer
    // matches and only the window is shown.
    const QString part = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The temporary folder lives until main returns, so the program folder set from it stays valid
    // while the window runs, including for the export's TEMP files.
    QTemporaryDir programFolder;
    setProgramFolder(programFolder.path());

    test::EmbeddedDatabase db;
    db.exec("CREATE TABLE UYE (UYENO INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(25) CHARACTER SET WIN1254, "
            "SOYADI VARCHAR(25) CHARACTER SET WIN1254, ADRES VARCHAR(60) CHARACTER SET WIN1254, "
            "AIDAT NUMERIC(15,2), GIRIS DATE)");
    const char* names[] = {"Ayşe", "Ömer", "İpek", "Çağrı", "Gülşen", "Şükrü", "Ümit", "Özge"};
    const char* surnames[] = {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Öztürk"};
    const char* places[] = {"Çankaya Ankara", "Konak İzmir", "Kadıköy İstanbul", "Osmangazi Bursa"};
    // Fills 400 members; i % 8, i % 6 and i % 4 cycle through the name, surname and place lists,
    // so member 9 gets names[1], surnames[3] and places[1]; dues are 100 + (i * 37) % 900, which
    // gives member 9 the value 433, and the joining date is i days after the base date.
    for (int i = 1; i <= 400; ++i)
        db.exec(QStringLiteral("INSERT INTO UYE VALUES (%1, '%2', '%3', '%4', %5, DATEADD(%1 DAY TO DATE '2015-01-01'))")
                    .arg(i)
                    .arg(QString::fromUtf8(names[i % 8]), QString::fromUtf8(surnames[i % 6]),
                         QString::fromUtf8(places[i % 4]))
                    .arg(100 + (i * 37) % 900));
    DataSet data(db.connection, *db.transaction, QStringLiteral("Uye_Ds"));
    // The export case uses a recursive count N from 1 to 1000; B is joined to the 400 members and
    // A is limited to 300, giving 300 × 400 = 120000 rows numbered A * 1000 + B.
    if (part == QLatin1String("export")) {
        // many rows, so that the export's progress can be seen
        data.setSelectSql(QStringLiteral(
            "WITH RECURSIVE N AS (SELECT 1 AS I FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM N WHERE I < 1000) "
            "SELECT A.I * 1000 + B.I AS UYENO, U.ADI, U.SOYADI, U.ADRES, U.AIDAT, U.GIRIS "
            "FROM N A CROSS JOIN N B JOIN UYE U ON U.UYENO = B.I WHERE A.I <= 300"));
    } else {
        data.setSelectSql(QStringLiteral("SELECT * FROM UYE ORDER BY UYENO"));
    }
    data.open();

    GridLayout layout;
    layout.columns = {Column("UYENO", "Üye No", 60, ColumnAlignment::Right), Column("ADI", "Adı", 110),
                      Column("SOYADI", "Soyadı", 110), Column("ADRES", "Adres", 200),
                      Column("AIDAT", "Aidat", 80, ColumnAlignment::Right), Column("GIRIS", "Giriş Tarihi", 90)};
    layout.columns[4].colour = 0x00E0FFFF;  // light yellow
    layout.columns[2].font.bold = true;
    // The first column, the member number, stays fixed on the left while the others scroll.
    layout.fixedColumns = 1;

    QMainWindow window;
    window.setObjectName(QStringLiteral("F_UyeF"));
    window.setWindowTitle(QStringLiteral("Kavrelon Tervona - Üye Listesi"));
    auto* grid = new ListGrid(data, layout, &window);
    // The object name differs only for the statistics part, because the menu built for a grid
    // depends on the grid's object name.
    grid->setObjectName(part == QLatin1String("statistics") ? QStringLiteral("DBGridISTATISTIK")
                                                             : QStringLiteral("DBGrid1"));
    window.setCentralWidget(grid);
    auto* first = new QLabel(QStringLiteral("Hazır"));
    auto* count = new QLabel(QStringLiteral("400"));
    first->setMinimumWidth(220);
    window.statusBar()->addWidget(first);
    window.statusBar()->addWidget(count);
    // The grid gets the status bar and both panels; during an export a progress bar appears on the
    // bar and the first panel's text changes until the export ends.
    grid->setStatusBar(window.statusBar(), first, count);
    window.resize(820, 520);
    window.move(20, 20);
    window.show();

    // Waits 800 ms so the main window is drawn before the chosen part opens over it.
    QTimer::singleShot(800, [&] {
        if (part == QLatin1String("menu") || part == QLatin1String("statistics"))
            ShowGridMenu(*grid, grid->viewport()->mapToGlobal(QPoint(160, 90)));
        else if (part == QLatin1String("customize"))
            GridOzellestir(*grid);
        else if (part == QLatin1String("selected"))
            SeciliCikti(*grid);
        else if (part == QLatin1String("export")) {
            // The count panel was created showing 400 for the plain list, so it is set to the
            // export's 120000 rows.
            count->setText(QStringLiteral("120000"));
            // While this handler lives, opening the written file calls this function instead,
            // which reports success, so no outside program is started.
            ScopedShellOpenHandler nothing([](const QString&, const QString&) { return true; });
            GridMetinAktar(*grid, ProgramFolder() + QStringLiteral("TEMP/Temp"));
        } else if (part == QLatin1String("fullscreen"))
            ShowGridFullScreen(*grid);
        else if (part == QLatin1String("report")) {
            // Each report column gives a field, a caption and a number; the job is owned by the
            // unique_ptr and is destroyed at the end of this branch.
            std::unique_ptr<ReportJob> job = BuildListReport(
                data, {{QStringLiteral("UYENO"), QStringLiteral("Üye No"), 8}, {QStringLiteral("ADI"), QStringLiteral("Adı"), 18},
                       {QStringLiteral("SOYADI"), QStringLiteral("Soyadı"), 18},
                       {QStringLiteral("ADRES"), QStringLiteral("Adres"), 32}, {QStringLiteral("GIRIS"), QStringLiteral("Giriş Tarihi"), 12}});
            ShowReportPreview(*job);
        }
    });
    // closes itself, so that a script taking pictures of it never waits long
    QTimer::singleShot(30000, &app, [] { QApplication::exit(0); });
    // Runs the event loop until the half-minute timer fires or the last window is closed.
    return app.exec();
}
