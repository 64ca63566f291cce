// Workstations saving members at the same time on one Firebird server.
// Every workstation is a process of its own with its own user account
// (rights given as the users window gives them), saving members through
// the member rules. The baseline is one workstation alone in the same run.
//
// Usage: bench_office_workstations --server HOST/PORT --folder DIR --sysdba-password PW
//            [--workstations 20] [--members 200]
// The server may be the tests' private one (tests/support/fbserver.sh start
// DIR prints its address; its SYSDBA password is in DIR/password).
// Prints members per second for the baseline and for all workstations, the
// ratio, and whether any key, member number or branch number was given
// twice (then the exit status is 1).
#include "common/sql_literal.h"
#include "common/user_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/database_names.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/session_state.h"
#include "members/members_module.h"
#include "shell/login/user_rights.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tervona;

namespace {

// Every user that prepare creates gets this password, and workstation logs in with it.
const QString kUserPassword = QStringLiteral("bench1");

// Answers without a person: information is dropped, yes/no returns the given default,
// yes/no/cancel returns Yes and a text input gives no value. This lets the member rules run in a
// child process with no screen.
class SilentDialogs : public UserDialogs {
public:
    void information(const QString&, const QString&) override {}
    DialogAnswer askYesNo(const QString&, const QString&, DialogAnswer d) override { return d; }
    DialogAnswer askYesNoCancel(const QString&, const QString&) override { return DialogAnswer::Yes; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
};

QStringList params(const QString& user, const QString& password)
{
    return {QStringLiteral("user_name=") + user, QStringLiteral("password=") + password,
            QStringLiteral("lc_ctype=WIN1254")};
}

// Each statement is committed before the next one starts.
void run(fb::Connection& c, const QString& sql)
{
    fb::Transaction t(c);
    fb::Statement::run(c, t, sql);
    t.commit();
}

// One workstation: logs in as its user and saves its members.
int workstation(const QString& main, const QString& user, int members)
{
    SilentDialogs dialogs;
    // dialogs is declared first so that it outlives scoped.
    ScopedUserDialogs scoped(dialogs);
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Tervona_DB.setDatabaseName(main);
    genel.Tervona_DB.setParams(params(user, kUserPassword));
    genel.Tervona_DB.open();
    // The session is a non-head-office, authorised user in branch ANK, the branch that prepare
    // inserts.
    SessionState& s = session();
    s.HeadOfficeUser = false;
    s.AuthorisedUser = true;
    s.UserBranchCode = QStringLiteral("ANK");
    s.UserBranchName = QStringLiteral("ANKARA");
    MembersModule module(genel);
    module.hooks.cardOpen = [] { return false; };
    genel.RefreshSettingsQuery();
    DataSet& d = genel.Uye_Ds;
    // No row has a negative key in this new database, so the data set opens empty and only takes
    // inserts.
    d.setSelectSql(QStringLiteral("SELECT * FROM UYE WHERE BLUYEKODU < 0"));
    d.open();
    for (int i = 0; i < members; ++i) {
        d.insert();
        // The surname is the user name, so each row shows which workstation saved it.
        d.setValue(QStringLiteral("ADI"), QStringLiteral("ÜYE %1").arg(i));
        d.setValue(QStringLiteral("SOYADI"), user);
        d.post();
    }
    genel.Disconnect();
    return 0;
}

// users is filled by prepare and read by together, to pick each workstation's login, and by
// cleanUp.
struct Office {
    QString main, docs, sysdbaPassword;
    std::vector<QString> users;
};

// Databases, the settings row, one branch and one user per workstation.
void prepare(Office& o, int workstations)
{
    CreateMainDatabase(o.main, o.sysdbaPassword);
    CreateDocumentsDatabase(o.docs, o.sysdbaPassword);
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Tervona_DB.setDatabaseName(o.main);
    genel.Tervona_DB.setParams(params(QStringLiteral("SYSDBA"), o.sysdbaPassword));
    genel.Tervona_DB.open();
    dosya.Dosya_DB.setDatabaseName(o.docs);
    dosya.Dosya_DB.setParams(genel.Tervona_DB.params());
    dosya.Dosya_DB.open();
    genel.Varsayilan();
    // The branch matches the code and name set in every workstation's session.
    run(genel.Tervona_DB, QStringLiteral("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) "
                                         "VALUES (1, 'ANK', 'ANKARA', 'A')"));
    run(genel.Tervona_DB, QStringLiteral("CREATE GENERATOR SUBE_ANK_GEN"));
    UserRights rights(genel);
    for (int i = 0; i < workstations; ++i) {
        // The process id keeps the names of concurrent runs on the same server apart. For example,
        // pid 4242 and workstation 3 give BENCH_4242_3.
        const QString name = QStringLiteral("BENCH_%1_%2").arg(QCoreApplication::applicationPid()).arg(i);
        run(genel.Tervona_DB, QStringLiteral("CREATE USER %1 PASSWORD %2").arg(name, SqlText(kUserPassword)));
        rights.Yetkilendir(name, {true, true, true, false});
        o.users.push_back(name);
    }
    genel.Disconnect();
}

// The users are dropped first, while the main database is still open, and then both database files
// are dropped.
void cleanUp(const Office& o)
{
    fb::Connection c;
    c.setDatabaseName(o.main);
    c.setParams(params(QStringLiteral("SYSDBA"), o.sysdbaPassword));
    c.open();
    for (const QString& user : o.users)
        run(c, QStringLiteral("DROP USER ") + user);
    c.dropDatabase();
    fb::Connection d;
    d.setDatabaseName(o.docs);
    d.setParams(params(QStringLiteral("SYSDBA"), o.sysdbaPassword));
    d.open();
    d.dropDatabase();
}

// Starts the workstations together; the seconds until the last is done.
double together(const Office& o, int first, int count, int members)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    QElapsedTimer clock;
    clock.start();
    // Every process is started before any wait, so they save at the same time. The clock also
    // counts process start-up. Users first..first+count-1 are used.
    for (int i = first; i < first + count; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--workstation"), o.main, o.users[size_t(i)], QString::number(members)});
        processes.push_back(std::move(p));
    }
    bool ok = true;
    // The wait comes first in the expression, so every process is still awaited after an earlier
    // failure.
    for (auto& p : processes)
        ok = p->waitForFinished(-1) && p->exitCode() == 0 && ok;
    if (!ok)
        std::fprintf(stderr, "a workstation failed\n");
    // A failure is only reported; the elapsed time is still returned.
    return clock.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The same program relaunched by together: the database, user and member count come as plain
    // positional arguments after --workstation.
    if (args.value(1) == QLatin1String("--workstation"))
        return workstation(args.value(2), args.value(3), args.value(4).toInt());

    QCommandLineParser p;
    p.addOption({QStringLiteral("server"), QString(), QStringLiteral("host")});
    p.addOption({QStringLiteral("folder"), QString(), QStringLiteral("dir")});
    p.addOption({QStringLiteral("sysdba-password"), QString(), QStringLiteral("pw")});
    p.addOption({QStringLiteral("workstations"), QString(), QStringLiteral("n"), QStringLiteral("20")});
    p.addOption({QStringLiteral("members"), QString(), QStringLiteral("n"), QStringLiteral("200")});
    p.process(app);
    if (p.value(QStringLiteral("server")).isEmpty() || p.value(QStringLiteral("folder")).isEmpty()) {
        std::fprintf(stderr, "--server HOST/PORT --folder DIR --sysdba-password PW are needed\n");
        return 2;
    }
    const int workstations = p.value(QStringLiteral("workstations")).toInt();
    const int members = p.value(QStringLiteral("members")).toInt();
    // The pid prefix gives each run its own database files in the shared folder.
    const QString tag = QStringLiteral("bench-%1-").arg(QCoreApplication::applicationPid());
    Office o;
    o.main = clientDatabaseName(QStringLiteral("TCP/IP"), p.value(QStringLiteral("server")),
                                p.value(QStringLiteral("folder")), tag + kMainDatabaseFile);
    o.docs = clientDatabaseName(QStringLiteral("TCP/IP"), p.value(QStringLiteral("server")),
                                p.value(QStringLiteral("folder")), tag + kDocumentsDatabaseFile);
    o.sysdbaPassword = p.value(QStringLiteral("sysdba-password"));
    prepare(o, workstations);

    // The baseline saves with user 0 first, and its rows stay. With 20 workstations and 200
    // members, the check below covers 200 + 4000 = 4200 rows.
    const double alone = together(o, 0, 1, members);
    const double all = together(o, 0, workstations, members);
    const double aloneRate = members / alone;
    // For example, 20 × 200 = 4000 members divided by the seconds the slowest workstation needed.
    const double allRate = double(workstations) * members / all;

    fb::Connection c;
    c.setDatabaseName(o.main);
    c.setParams(params(QStringLiteral("SYSDBA"), o.sysdbaPassword));
    c.open();
    fb::Transaction t(c);
    fb::Statement st(c, t);
    // COUNT(DISTINCT) skips NULLs, so a missing key or number lowers its count as a duplicate
    // does. The SUM counts rows without a positive key, a positive member number or a branch
    // number.
    st.prepare(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT BLUYEKODU), COUNT(DISTINCT UYENO), "
                              "COUNT(DISTINCT SUBEUYENO), SUM(IIF(BLUYEKODU > 0 AND UYENO > 0 AND SUBEUYENO "
                              "IS NOT NULL, 0, 1)) FROM UYE"));
    auto cur = st.openCursor();
    cur->fetch();
    const qlonglong rows = cur->value(0).toLongLong();
    // True only when every distinct count equals the row count and no row misses a value.
    const bool unique = cur->value(1).toLongLong() == rows && cur->value(2).toLongLong() == rows
        && cur->value(3).toLongLong() == rows && cur->value(4).toLongLong() == 0;
    // The cursor is released before the transaction it reads in is committed.
    cur.reset();
    t.commit();
    c.close();
    // The users and databases are dropped before the results are printed.
    cleanUp(o);

    std::printf("one workstation alone      : %d members in %.2f s, %.1f members/s\n", members, alone, aloneRate);
    std::printf("%2d workstations together  : %d members in %.2f s, %.1f members/s\n", workstations,
                workstations * members, all, allRate);
    std::printf("together / alone           : %.2f\n", allRate / aloneRate);
    std::printf("members saved              : %lld, keys and numbers %s\n", rows,
                unique ? "all different and real" : "GIVEN TWICE OR MISSING");
    // Exit status 1 reports duplicate or missing keys or numbers.
    return unique ? 0 : 1;
}
