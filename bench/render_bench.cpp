// Renders the shipped member list UYELER.RAP over the members of a seeded
// database to a PDF file and reports:
//   a) building the report (reading the rows, laying out the pages)
//   b) writing the PDF: pages per second
//   c) peak resident memory
// Usage: bench_render [--members N] [--db PATH] [--pdf OUT] [--repeat R]
// The database is seeded once and kept at PATH for later runs.
#include "bench_timing.h"
#include "data/database_creation.h"
#include "data/dataset.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "member_seed.h"
#include "printing/ozel_rapor.h"
#include "printing/report_output.h"
#include "process_memory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tervona;

using tervona::bench::median;
using tervona::bench::seconds;

namespace {



} // namespace

int main(int argc, char** argv)
{
    // Unless the caller set a platform, the offscreen one is used; it has to be set before
    // QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Defaults: 10000 members and 3 runs, with the database and PDF in a tervona-bench-render
    // folder under the temporary folder.
    const BenchOptions options = ReadBenchOptions(
        app.arguments(), {10000, QDir::temp().filePath(QStringLiteral("tervona-bench-render/RENDER.FDB")), 3,
                          QDir::temp().filePath(QStringLiteral("tervona-bench-render/UYELER.pdf"))});
    const long long members = options.members;
    const int repeat = options.repeat;
    const QString path = options.database;
    const QString pdf = options.output;
    // The layout is read from Defdizayn beside the executable; without it the bench ends with 1
    // before touching the database.
    const QString layout = QCoreApplication::applicationDirPath() + QStringLiteral("/Defdizayn/UYELER.RAP");
    if (!QFileInfo::exists(layout)) {
        std::fprintf(stderr, "missing %s\n", qPrintable(layout));
        return 1;
    }

    EnsureSeededDatabase(path, members);
    // The PDF's folder is made here so that saving does not fail on a missing folder.
    QDir().mkpath(QFileInfo(pdf).path());

    fb::Connection c;
    c.setDatabaseName(path);
    c.setParams(BenchConnectionParams());
    c.open();
    // This reading is taken after connecting, so c) reports what building and writing add above an
    // open connection.
    const long idleKb = residentKb();

    std::vector<double> build, write;
    int pages = 0;
    long long rows = 0;
    // Each run opens a new transaction and both datasets and builds the report afresh; the
    // datasets go out of scope at the end of the run.
    for (int run = 0; run < repeat; ++run) {
        fb::Transaction tr(c);
        DataSet members(c, tr, QStringLiteral("UyeListesiQ"));
        members.setSelectSql(QStringLiteral("SELECT * FROM UYE ORDER BY SUBEADI, ADI, SOYADI"));
        members.open();
        DataSet settings(c, tr, QStringLiteral("Ayar_Q"));
        settings.setSelectSql(QStringLiteral("SELECT * FROM AYAR"));
        settings.open();
        // The resolver maps the layout's table names: "Üye Listesi" to the members, "Genel
        // Bilgiler" to the settings, an empty name or "Özel Değerler" to Empty, and anything else
        // to Unknown. It captures the datasets by reference, so builder must not outlive this run.
        OzelRaporF builder(
            [&](const QString& name) -> ResolvedTable {
                if (name == QStringLiteral("Üye Listesi"))
                    return {ResolvedTable::Found, &members};
                if (name == QStringLiteral("Genel Bilgiler"))
                    return {ResolvedTable::Found, &settings};
                if (name.isEmpty() || name == QStringLiteral("Özel Değerler"))
                    return {ResolvedTable::Empty, nullptr};
                return {ResolvedTable::Unknown, nullptr};
            },
            QFileInfo(layout).absolutePath(), false);

        QElapsedTimer t;
        t.start();
        std::unique_ptr<ReportJob> job = builder.load(layout);
        build.push_back(seconds(t));
        if (!job) {
            std::fprintf(stderr, "the layout did not build\n");
            return 1;
        }
        // Pages and rows are overwritten each run, so the printed values come from the last run.
        pages = job->pageCount();
        rows = job->report(0).master->rowCount();
        t.restart();
        // Every run writes the same file, so the size printed is that of the last run's PDF.
        if (!saveJobAsPdf(*job, pdf)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(pdf));
            return 1;
        }
        write.push_back(seconds(t));
        tr.commit();
    }
    const double b = median(build);
    const double w = median(write);
    std::printf("UYELER.RAP over %lld members: %d pages, %.1f KB of PDF\n", rows, pages,
                double(QFileInfo(pdf).size()) / 1024.0);
    std::printf("a) build (rows read, pages laid out): %.2f s (median of %d)\n", b, repeat);
    std::printf("b) PDF written: %.2f s, %.1f pages per second (%.1f with the build)\n", w, pages / w,
                pages / (b + w));
    // The peak covers all runs, and memoryField gives -1 when the status file can't be read.
    std::printf("c) peak resident memory: %ld KB (%ld KB above the connected process)\n", peakResidentKb(),
                peakResidentKb() - idleKb);
    c.close();
    return 0;
}
