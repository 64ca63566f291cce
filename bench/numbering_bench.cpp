// Bulk head-office numbering on the embedded engine: the listed members
// numbered through the numbering module ("Üye No Ver" without the
// question), against a plain loop through the wrapper of GEN_ID, UPDATE
// and a commit per member over the same members in the same order.
// Usage: bench_numbering [--members N] [--db PATH] [--repeat R]
// The database is seeded once and kept at PATH; every run starts with all
// its members unnumbered.
#include "bench_timing.h"
#include "common/folders.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "member_seed.h"
#include "members/numbering_filter.h"
#include "members/numbering_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace tervona;

using tervona::bench::median;
using tervona::bench::seconds;

namespace {

void unnumber(fb::Connection& c)
{
    fb::Transaction t(c);
    fb::Statement::run(c, t, QStringLiteral("UPDATE UYE SET UYENO = NULL WHERE UYENO IS NOT NULL"));
    fb::Statement::run(c, t, QStringLiteral("SET GENERATOR UYENO_GEN TO 0"));
    t.commit();
}

long long numbered(fb::Connection& c)
{
    fb::Transaction t(c);
    const long long n = fb::Statement::scalar(c, t, QStringLiteral("SELECT COUNT(DISTINCT UYENO) FROM UYE")).toLongLong();
    t.commit();
    return n;
}

// GEN_ID, UPDATE and a commit per member, the statements prepared once.
double plainLoop(D_Genel& genel, const QString& keysSelect)
{
    QElapsedTimer clock;
    clock.start();
    fb::Transaction& tr = genel.Tervona_Tr;
    tr.ensureStarted();
    std::vector<double> keys;
    {
        fb::Statement list(genel.Tervona_DB, tr);
        list.prepare(keysSelect);
        auto cursor = list.openCursor();
        while (cursor->fetch())
            keys.push_back(cursor->value(0).toDouble());
    }
    fb::Statement next(genel.Tervona_DB, tr);
    next.prepare(QStringLiteral("SELECT GEN_ID(UYENO_GEN, 1) FROM RDB$DATABASE"));
    fb::Statement update(genel.Tervona_DB, tr);
    update.prepare(QStringLiteral("UPDATE UYE SET UYENO = ? WHERE BLUYEKODU = ?"));
    for (double key : keys) {
        next.execute();
        update.setParam(0, next.value(0));
        update.setParam(1, key);
        update.execute();
        tr.commitRetaining();
    }
    return seconds(clock);
}

double module(D_Genel& genel, long long members)
{
    QElapsedTimer clock;
    clock.start();
    DataSet listed(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("UyeNo_Ds"));
    listed.setSelectSql(NumberingFilterStatement({}, NumberingScope{true, {}}, 0, false));
    listed.open();
    NumberingModule numbering(genel);
    numbering.run(listed, int(members));
    listed.close();
    return seconds(clock);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto [members, path, repeat, unused] = ReadBenchOptions(
        app.arguments(), {100000, QDir::temp().filePath(QStringLiteral("tervona-bench/NUMBERING.FDB")), 3, {}});
    EnsureSeededDatabase(path, members);
    QTemporaryDir work;
    setProgramFolder(work.path());

    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Tervona_DB.setDatabaseName(path);
    genel.Tervona_DB.setParams(BenchConnectionParams());
    genel.Tervona_DB.open();
    const QString keys = QStringLiteral("SELECT BLUYEKODU FROM UYE WHERE BLUYEKODU>0 AND UYENO IS NULL ORDER BY SUBEKODU");

    std::vector<double> plain, mine;
    for (int i = 0; i < repeat; ++i) {
        unnumber(genel.Tervona_DB);
        plain.push_back(plainLoop(genel, keys));
        const long long byPlain = numbered(genel.Tervona_DB);
        unnumber(genel.Tervona_DB);
        mine.push_back(module(genel, members));
        const long long byModule = numbered(genel.Tervona_DB);
        std::printf("run %d: plain %.2f s (%lld numbered), module %.2f s (%lld numbered)\n", i + 1, plain.back(),
                    byPlain, mine.back(), byModule);
    }
    genel.Tervona_Tr.commit();
    genel.Disconnect();
    const double p = median(plain), m = median(mine);
    std::printf("numbering %lld listed members: module %.0f numbers/s, plain GEN_ID+UPDATE+commit loop %.0f "
                "numbers/s; time ratio %.2f\n",
                members, double(members) / m, double(members) / p, m / p);
    return 0;
}
