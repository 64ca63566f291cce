// Measures the data set against the raw wrapper over a million members:
//   a) open "SELECT * FROM UYE ORDER BY UYENO" and read the first 100 rows
//   b) read every row and every column
//   c) key generation calls per second
//   d) memory after reading the first 100 rows
// Usage: bench_dataset [--members N] [--db PATH] [--repeat R]
// The database is seeded once and kept at PATH for later runs.
#include "bench_timing.h"
#include "common/folders.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/dataset.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "member_seed.h"
#include "process_memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tervona;

using tervona::bench::median;
using tervona::bench::milliseconds;

namespace {

const QString kSelect = QStringLiteral("SELECT * FROM UYE ORDER BY UYENO");


// Every column of the row is read, so both sides pay for the values.
volatile size_t sink = 0;

// Reads up to limit rows (all with -1) through the plain wrapper; count
// gets the rows read. Gives the milliseconds from preparing to the last row.
double rawRead(fb::Connection& c, long long limit, long long& count)
{
    QElapsedTimer t;
    t.start();
    fb::Transaction tr(c);
    fb::Statement st(c, tr);
    st.prepare(kSelect);
    auto cur = st.openCursor();
    for (count = 0; count != limit && cur->fetch(); ++count)
        for (int col = 0; col < cur->layout().size(); ++col)
            sink = sink + size_t(cur->value(col).isNull());
    const double ms = milliseconds(t);
    cur.reset();
    tr.commit();
    return ms;
}

// The same through the data set.
double dataSetRead(fb::Connection& c, long long limit, long long& count)
{
    QElapsedTimer t;
    t.start();
    fb::Transaction tr(c);
    DataSet ds(c, tr, QStringLiteral("Uye_Ds"));
    ds.setSelectSql(kSelect);
    ds.open();
    for (count = 0; count != limit && !ds.eof(); ++count, ds.next())
        for (int col = 0; col < ds.fieldCount(); ++col)
            sink = sink + size_t(ds.field(col).value().isNull());
    const double ms = milliseconds(t);
    ds.close();
    tr.commit();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long idleKb = residentKb();
    const auto [members, path, repeat, unused] =
        ReadBenchOptions(app.arguments(), {1000000, SharedBenchDatabase(), 5, {}});

    EnsureSeededDatabase(path, members);

    fb::Connection c;
    c.setDatabaseName(path);
    c.setParams(BenchConnectionParams());
    c.open();
    const long connectedKb = residentKb();

    // d) first: memory after the first 100 rows through the data set
    {
        fb::Transaction tr(c);
        DataSet ds(c, tr, QStringLiteral("Uye_Ds"));
        ds.setSelectSql(kSelect);
        ds.open();
        for (int i = 0; i < 99; ++i)
            ds.next();
        std::printf("d) memory after 100 of the rows: %ld KB resident, %ld KB above the idle process "
                    "(%ld KB above the bare connection)\n",
                    residentKb(), residentKb() - idleKb, residentKb() - connectedKb);
        ds.close();
        tr.commit();
    }

    std::vector<double> rawFirst, dsFirst;
    for (int i = 0; i < repeat; ++i) {
        long long read = 0;
        rawFirst.push_back(rawRead(c, 100, read));
        dsFirst.push_back(dataSetRead(c, 100, read));
    }
    std::printf("a) open + first 100 rows: data set %.2f ms, raw %.2f ms, ratio %.3f\n", median(dsFirst),
                median(rawFirst), median(dsFirst) / median(rawFirst));

    std::vector<double> rawEvery, dsEvery;
    long long rawCount = 0, dsCount = 0;
    for (int i = 0; i < std::max(1, repeat / 2); ++i) {
        rawEvery.push_back(rawRead(c, -1, rawCount));
        dsEvery.push_back(dataSetRead(c, -1, dsCount));
    }
    std::printf("b) all %lld rows, every column: data set %.0f ms, raw %.0f ms, ratio %.3f\n", dsCount,
                median(dsEvery), median(rawEvery), median(dsEvery) / median(rawEvery));
    std::printf("   peak resident memory so far: %ld KB\n", peakResidentKb());
    c.close();

    // c) key generation through the main session
    setProgramFolder(QFileInfo(path).absolutePath());
    {
        D_Dosya dosya;
        D_Genel genel(dosya);
        genel.Tervona_DB.setDatabaseName(path);
        genel.Tervona_DB.setParams(BenchConnectionParams());
        genel.Tervona_DB.open();
        constexpr int kCalls = 20000;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kCalls; ++i)
            genel.NewKodu(1, QStringLiteral("PERSONEL_GEN"));
        const double s = tervona::bench::seconds(t);
        std::printf("c) NewKodu: %.0f calls per second (%d calls)\n", kCalls / s, kCalls);
        genel.Disconnect();
    }
    return sink == size_t(-1) ? 1 : 0;
}
