// Members saved per second through the member rules against plain inserts
// with a commit each, on the embedded engine:
//   a) plain: one prepared INSERT per member through the wrapper, committed
//      (retaining) after each, keys counted in the program
//   b) rules, card closed: Uye_Ds insert, fields, post; the rules draw the
//      key, the head-office, branch and decision numbers and commit
//   c) rules, card open: b) plus the duplicate checks and code derivations
//      the card's save adds
// Usage: bench_member_save [--members N] [--existing M] [--repeat R]
// A fresh program folder with M members already registered is made in the
// temporary folder for every run.
#include "bench_timing.h"
#include "counted_dialogs.h"
#include "new_member_saves.h"
#include "common/folders.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/session_state.h"
#include "member_seed.h"
#include "members/members_module.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tervona;

using tervona::bench::CountedDialogs;
using tervona::bench::median;
using tervona::bench::newMemberSaves;

namespace {

const char* const kNames[] = {"AYŞE", "MEHMET", "ÇAĞRI", "İSMAİL", "GÜLŞEN", "ÖMER"};

// Identity numbers never used before, so that no save warns of a duplicate.
long long nextIdentity = 80000000000LL;

// Members per second.
double plainInserts(D_Genel& genel, int count, long long firstKey)
{
    fb::Transaction t(genel.Tervona_DB);
    fb::Statement st(genel.Tervona_DB, t);
    st.prepare(QStringLiteral("INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, TCKIMLIKNO, CINSIYET, IL, SUBEKODU, SUBEADI, "
                              "UYEDURUMU, UYEDURUMKODU) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        st.setParam(0, double(firstKey + i));
        st.setParam(1, QString::fromUtf8(kNames[i % 6]));
        st.setParam(2, QStringLiteral("SOYAD%1").arg(i % 997));
        st.setParam(3, QString::number(nextIdentity++));
        st.setParam(4, i % 2 ? QStringLiteral("ERKEK") : QStringLiteral("KADIN"));
        st.setParam(5, QStringLiteral("İSTANBUL"));
        st.setParam(6, QStringLiteral("ANK"));
        st.setParam(7, QStringLiteral("ANKARA"));
        st.setParam(8, QStringLiteral("AKTİF"));
        st.setParam(9, QStringLiteral("1"));
        st.execute();
        t.commitRetaining();
    }
    const double seconds = tervona::bench::seconds(timer);
    t.commit();
    return count / seconds;
}

double ruleSaves(D_Genel& genel, int count, bool cardOpen)
{
    MembersModule members(genel);
    members.hooks.cardOpen = [cardOpen] { return cardOpen; };
    return newMemberSaves(genel.Uye_Ds, count, [](DataSet& m, int i) {
        m.setValue(QStringLiteral("ADI"), QString::fromUtf8(kNames[i % 6]));
        m.setValue(QStringLiteral("SOYADI"), QStringLiteral("SOYAD%1").arg(i % 997));
        m.setValue(QStringLiteral("TCKIMLIKNO"), QString::number(nextIdentity++));
        m.setValue(QStringLiteral("CINSIYET"), i % 2 ? QStringLiteral("ERKEK") : QStringLiteral("KADIN"));
        m.setValue(QStringLiteral("IL"), QStringLiteral("İST"));
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CountedDialogs dialogs;
    ScopedUserDialogs quiet(dialogs);
    const QStringList args = app.arguments();
    const int members = int(BenchNumberOption(args, "--members", 300));
    const long long existing = BenchNumberOption(args, "--existing", 100000);
    const int repeat = int(BenchNumberOption(args, "--repeat", 3));

    QTemporaryDir folder;
    setProgramFolder(folder.path());
    CreateDatabasesIfMissing(DataFolder(), QStringLiteral("bench"));
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Connect(ConnectMode::Server, QString(), QStringLiteral("bench"));
    genel.Ayar_Ds.open();
    genel.Varsayilan();
    // Every number the rules can give is given: head-office number, branch
    // number and decision number with its date.
    DataSet& a = genel.Ayar_Ds;
    a.edit();
    a.setValue(QStringLiteral("MERKEZNO_DRM"), QStringLiteral("1"));
    a.setValue(QStringLiteral("MRZKARARNO_DRM"), 3);
    a.setValue(QStringLiteral("KARAR_KULSEKLI"), 1);
    a.post();
    genel.RefreshSettingsQuery();
    RunCommitted(genel.Tervona_DB, QStringLiteral("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, "
                                                  "UYENOYETKI) VALUES (1, 'ANK', 'ANKARA', 'A', '1')"));
    RunCommitted(genel.Tervona_DB, QStringLiteral("CREATE GENERATOR SUBE_ANK_GEN"));
    RunCommitted(genel.Tervona_DB,
                 QStringLiteral("INSERT INTO KURUM (BLKURUMKODU, KURUMADI, KURUMKODU) VALUES (1, 'MEB', 'MEB')"));
    SessionState& s = session();
    s.HeadOfficeUser = false;
    s.AuthorisedUser = true;
    s.UserBranchCode = QStringLiteral("ANK");
    s.UserBranchName = QStringLiteral("ANKARA");

    if (existing > 0) {
        QElapsedTimer t;
        t.start();
        SeedMembers(genel.Tervona_DB, existing);
        std::printf("%lld members already registered (seeded in %.1f s)\n", existing, double(t.elapsed()) / 1000.0);
    }

    std::vector<double> plain, closed, open;
    long long nextKey = 10'000'000'000LL;
    for (int r = 0; r < repeat; ++r) {
        plain.push_back(plainInserts(genel, members, nextKey));
        nextKey += members;
        closed.push_back(ruleSaves(genel, members, false));
        open.push_back(ruleSaves(genel, members, true));
        std::printf("run %d: plain %.0f, card closed %.0f, card open %.0f members/s\n", r + 1, plain.back(),
                    closed.back(), open.back());
        std::fflush(stdout);
    }
    const double p = median(plain), c = median(closed), o = median(open);
    std::printf("%d members per run, median of %d runs\n", members, repeat);
    std::printf("a) plain inserts, a commit each:   %8.0f members/s\n", p);
    std::printf("b) member rules, card closed:      %8.0f members/s   plain/rules = %.2f\n", c, p / c);
    std::printf("c) member rules, card open:        %8.0f members/s   plain/rules = %.2f\n", o, p / o);
    std::printf("   (%d messages during the saves)\n", dialogs.shown);
    genel.Disconnect();
    return 0;
}
