// The member history's cost to a save, on the embedded engine, over a
// database of N members (a million by default) whose history already
// holds H rows per member:
//   a) changes of existing members saved through the member rules with
//      the card open (three fields each), with the history triggers of
//      UYE and with them switched off, taking turns;
//   b) new members saved the same way (every filled column recorded);
//   c) one member's history read as the card's "Geçmiş" reads it, against
//      reading the member's row by its key.
// Usage: bench_member_history [--members N] [--db PATH] [--repeat R]
//                             [--saves S] [--history H]
// The database is kept at PATH (by default HISTORY.FDB beside the shared
// benchmark database) for later runs.
#include "bench_timing.h"
#include "counted_dialogs.h"
#include "new_member_saves.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/schema/member_history_schema.h"
#include "data/session_state.h"
#include "member_seed.h"
#include "members/member_history.h"
#include "members/members_module.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <random>
#include <vector>

using namespace tervona;
using tervona::bench::CountedDialogs;
using tervona::bench::median;

namespace {

// H history rows for every member, as years of clerks' changes leave them.
void seedHistory(fb::Connection& c, long long members, int perMember)
{
    constexpr long long kBlock = 50000;
    for (long long done = 0; done < members; done += kBlock) {
        const long long end = std::min(members, done + kBlock);
        RunCommitted(c, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I BIGINT = %1; DECLARE J INTEGER; BEGIN "
            "WHILE (I <= %2) DO BEGIN J = 0; WHILE (J < %3) DO BEGIN "
            "INSERT INTO UYEGECMIS (BLGECMISKODU, BLUYEKODU, ISLEM, ALAN, ESKIDEGER, YENIDEGER, KULLANICI, "
            "ISTASYON, TARIH, SUBEKODU, ADSOYAD) VALUES (GEN_ID(UYEGECMIS_GEN, 1) * 256, :I, 'D', "
            "DECODE(MOD(:J, 3), 0, 'CEPTEL', 1, 'UYEDURUMU', 'EVADRESI'), 'ESKİ ' || :J, 'YENİ ' || :J, "
            "'KULLANICI' || MOD(:I, 20), 'istasyon' || MOD(:I, 20) || ' 10.0.0.' || MOD(:I, 20), "
            "DATEADD(-MOD(:I + :J * 37, 2000) DAY TO TIMESTAMP '2026-01-01 10:00:00'), "
            "'S' || MOD(:I, 40), 'ÜYE ' || :I); J = J + 1; END I = I + 1; END END")
            .arg(done + 1)
            .arg(end)
            .arg(perMember));
    }
}

void setHistoryTriggers(fb::Connection& c, bool active)
{
    fb::Transaction t(c);
    for (const QString& trigger :
         {schema::kHistoryInsertTrigger, schema::kHistoryUpdateTrigger, schema::kHistoryDeleteTrigger})
        fb::Statement::run(c, t,
                           QStringLiteral("ALTER TRIGGER %1 %2").arg(trigger, active ? "ACTIVE" : "INACTIVE"));
    t.commit();
}

// This run's mark, part of every value the change saves write.
int runStamp()
{
    static const int stamp = int(QDateTime::currentSecsSinceEpoch() % 1000000);
    return stamp;
}

// Saves per second: changes of existing members, three fields each.
double changeSaves(D_Genel& genel, const std::vector<long long>& keys, int round)
{
    DataSet& m = genel.Uye_Ds;
    QElapsedTimer clock;
    clock.start();
    int i = 0;
    for (long long key : keys) {
        m.close();
        m.setSelectSql(QStringLiteral("SELECT * FROM UYE WHERE BLUYEKODU = %1").arg(key));
        m.open();
        m.edit();
        // Values no earlier run on the kept database wrote: a save that
        // changes nothing writes nothing and would measure nothing.
        const QString stamp = QStringLiteral("%1%2").arg(runStamp(), 6, 10, QLatin1Char('0')).arg(round, 2, 10, QLatin1Char('0'));
        m.setValue(QStringLiteral("EVTEL"), stamp + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
        m.setValue(QStringLiteral("ISTEL"), stamp + QStringLiteral("%1").arg(i + 5000, 4, 10, QLatin1Char('0')));
        m.setValue(QStringLiteral("OZELKOD1"), QStringLiteral("R") + stamp);
        m.post();
        ++i;
    }
    const double s = tervona::bench::seconds(clock);
    m.close();
    return keys.size() / s;
}

long long nextIdentity = 70000000000LL;

double newMemberSaves(D_Genel& genel, int count)
{
    return tervona::bench::newMemberSaves(genel.Uye_Ds, count, [](DataSet& m, int i) {
        m.setValue(QStringLiteral("ADI"), QStringLiteral("YENİ"));
        m.setValue(QStringLiteral("SOYADI"), QStringLiteral("ÜYE%1").arg(i));
        m.setValue(QStringLiteral("TCKIMLIKNO"), QString::number(nextIdentity++));
        m.setValue(QStringLiteral("CINSIYET"), QStringLiteral("KADIN"));
        m.setValue(QStringLiteral("IL"), QStringLiteral("İST"));
        m.setValue(QStringLiteral("CEPTEL"), QStringLiteral("05321234567"));
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CountedDialogs dialogs;
    ScopedUserDialogs quiet(dialogs);
    BenchOptions o = ReadBenchOptions(
        app.arguments(), {1000000, QDir(QFileInfo(SharedBenchDatabase()).path()).filePath("HISTORY.FDB"), 5, {}});
    const int saves = std::max(1, int(BenchNumberOption(app.arguments(), "--saves", 200)));
    const int perMember = std::max(0, int(BenchNumberOption(app.arguments(), "--history", 3)));

    if (!QFileInfo::exists(o.database)) {
        QDir().mkpath(QFileInfo(o.database).path());
        CreateMainDatabase(o.database, QStringLiteral("bench"));
        fb::Connection seed;
        OpenBenchDatabase(seed, o.database);
        QElapsedTimer t;
        t.start();
        SeedMembers(seed, o.members);
        seedHistory(seed, o.members, perMember);
        for (int b = 0; b < 40; ++b) {
            RunCommitted(seed, QStringLiteral("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, "
                                              "UYENOYETKI) VALUES (%1, 'S%2', 'ŞUBE %2', 'S%2-', '1')")
                                   .arg(b + 1)
                                   .arg(b));
            RunCommitted(seed, QStringLiteral("CREATE GENERATOR SUBE_S%1_GEN").arg(b));
        }
        std::printf("seeded %lld members and %lld history rows in %.1f s\n", o.members, o.members * perMember,
                    double(t.elapsed()) / 1000.0);
        seed.close();
    }

    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Tervona_DB.setDatabaseName(o.database);
    genel.Tervona_DB.setParams(BenchConnectionParams());
    genel.Tervona_DB.open();
    genel.Ayar_Ds.open();
    genel.Varsayilan();
    genel.RefreshSettingsQuery();
    const long long members =
        fb::Statement::scalar(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("SELECT MAX(BLUYEKODU) FROM UYE"))
            .toLongLong();
    const long long historyRows =
        fb::Statement::scalar(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("SELECT COUNT(*) FROM UYEGECMIS"))
            .toLongLong();
    std::printf("%lld members, %lld history rows; %d saves per run, %d runs each way\n", members, historyRows, saves,
                o.repeat);
    SessionState& s = session();
    // a branch's clerk: new members go to the own branch without asking
    s.HeadOfficeUser = false;
    s.AuthorisedUser = true;
    s.UserBranchCode = QStringLiteral("S0");
    s.UserBranchName = QStringLiteral("ŞUBE 0");

    MembersModule rules(genel);
    rules.hooks.cardOpen = [] { return true; };
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<long long> anyMember(1, std::min<long long>(members, o.members));

    std::vector<double> changedWith, changedWithout, newWith, newWithout;
    for (int r = 0; r < o.repeat; ++r) {
        // Each way first in turn, each on members of its own.
        for (bool withHistory : {r % 2 == 0, r % 2 != 0}) {
            setHistoryTriggers(genel.Tervona_DB, withHistory);
            std::vector<long long> keys;
            for (int i = 0; i < saves; ++i)
                keys.push_back(anyMember(random));
            (withHistory ? changedWith : changedWithout).push_back(changeSaves(genel, keys, r * 2 + withHistory));
            (withHistory ? newWith : newWithout).push_back(newMemberSaves(genel, saves / 4 + 1));
        }
        std::printf("run %d: changes %.0f with / %.0f without, new members %.0f with / %.0f without (saves/s)\n", r + 1,
                    changedWith.back(), changedWithout.back(), newWith.back(), newWithout.back());
        std::fflush(stdout);
    }
    setHistoryTriggers(genel.Tervona_DB, true);

    // One member's history as the card reads it, against the member's row.
    MemberHistoryModule history(genel);
    std::vector<double> historyMs, rowMs;
    for (int i = 0; i < 200; ++i) {
        const long long key = anyMember(random);
        QElapsedTimer clock;
        clock.start();
        const auto entries = history.memberHistory(double(key));
        historyMs.push_back(tervona::bench::milliseconds(clock));
        clock.restart();
        fb::Statement::scalar(genel.Tervona_DB, genel.Tervona_Tr,
                              QStringLiteral("SELECT ADI FROM UYE WHERE BLUYEKODU = %1").arg(key));
        rowMs.push_back(tervona::bench::milliseconds(clock));
    }

    const double cw = median(changedWith), cwo = median(changedWithout), nw = median(newWith),
                 nwo = median(newWithout);
    std::printf("median of %d runs\n", o.repeat);
    std::printf("a) changed members: %8.0f saves/s with history, %8.0f without   with/without = %.2f (aim >= 0.85)\n",
                cw, cwo, cw / cwo);
    std::printf("b) new members:     %8.0f saves/s with history, %8.0f without   with/without = %.2f (aim >= 0.85)\n",
                nw, nwo, nw / nwo);
    std::printf("c) one member's history %.2f ms, the member's row %.2f ms (median of 200)   ratio = %.1f\n",
                median(historyMs), median(rowMs), median(historyMs) / median(rowMs));
    std::printf("   (%d messages during the saves)\n", dialogs.shown);
    genel.Disconnect();
    return 0;
}
