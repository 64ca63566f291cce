// The dues import of an employer's deduction list against a million
// members, on the embedded engine:
//   a) the same updates made directly: one prepared UPDATE of the month's
//      column by member and year through the wrapper, every line, one
//      transaction; once with the member's key already known (the writing
//      alone), once finding the member by the list's T.C. number inside
//      the statement, as the list gives it (the whole job in plain SQL)
//   b) the import: the .xlsx read, every amount parsed, every line matched
//      to its member by T.C. number and to its row of the year, the month
//      written, one transaction
// Every listed member has a row for the year with the month emptied
// before each run, so both ways make the same 100,000 updates. Forced
// writes are off on the benchmark's own database (gfix -write async).
// Usage: bench_dues_import [--members N] [--rows R] [--db PATH] [--repeat K]   (5 runs by default:
// the baselines vary more from run to run than the import does)
// The database is seeded once and kept at PATH for later runs.
#include "bench_timing.h"
#include "member_seed.h"
#include "member_sheet_writer.h"

#include "common/user_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/session_state.h"
#include "members/dues_import.h"
#include "members/payment_months.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tervona;
using tervona::bench::median;

namespace {

constexpr int kYear = 2090;

class QuietDialogs : public UserDialogs {
public:
    QStringList told;
    void information(const QString&, const QString& text) override { told << text; }
    DialogAnswer askYesNo(const QString&, const QString&, DialogAnswer d) override { return d; }
    DialogAnswer askYesNoCancel(const QString&, const QString&) override { return DialogAnswer::Yes; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
};

// The seeded members' T.C. numbers: the key padded on the left with 1s.
QByteArray identityOf(qint64 member)
{
    return QByteArray::number(member).rightJustified(11, '1');
}

// The listed members, spread over the register from the first fifth on:
// the padding with 1s gives the members 1, 11, 111 ... the same number,
// and no member from 200,000 on shares one.
std::vector<qint64> listedMembers(long long members, int rows)
{
    std::vector<qint64> out;
    const long long first = members / 5 + 1;
    const long long step = std::max<long long>(1, (members - first + 1) / rows);
    for (int i = 0; i < rows; ++i)
        out.push_back(first + (i * step) % (members - first + 1));
    return out;
}

// One payment row of the year for each listed member, made once.
void ensureYearRows(fb::Connection& c, const std::vector<qint64>& listed)
{
    fb::Transaction t(c);
    const int have = fb::Statement::scalar(c, t, QStringLiteral("SELECT COUNT(*) FROM ODEME WHERE YIL = %1").arg(kYear))
                         .toInt();
    const qint64 lowest =
        qint64(fb::Statement::scalar(c, t, QStringLiteral("SELECT MIN(BLUYEKODU) FROM ODEME WHERE YIL = %1").arg(kYear))
                   .toDouble());
    t.commit();
    if (have == int(listed.size()) && lowest == *std::min_element(listed.begin(), listed.end()))
        return;
    fb::Transaction w(c);
    fb::Statement::run(c, w, QStringLiteral("DELETE FROM ODEME WHERE YIL = %1").arg(kYear));
    fb::Statement insert(c, w);
    insert.prepare(QStringLiteral("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL) VALUES (GEN_ID(ODEME_GEN, 1), ?, ?)"));
    for (qint64 m : listed) {
        insert.setParam(0, double(m));
        insert.setParam(1, kYear);
        insert.execute();
    }
    w.commit();
}

void emptyMonth(fb::Connection& c, const QString& column)
{
    fb::Transaction t(c);
    fb::Statement::run(c, t, QStringLiteral("UPDATE ODEME SET %1 = NULL WHERE YIL = %2").arg(column).arg(kYear));
    t.commit();
}

double direct(fb::Connection& c, const std::vector<qint64>& listed, const std::vector<double>& amounts, int month)
{
    emptyMonth(c, PaymentMonths()[size_t(month - 1)].column);
    QElapsedTimer clock;
    clock.start();
    fb::Transaction t(c);
    fb::Statement update(c, t);
    update.prepare(QStringLiteral("UPDATE ODEME SET %1 = ? WHERE BLUYEKODU = ? AND YIL = ?")
                       .arg(PaymentMonths()[size_t(month - 1)].column));
    for (size_t i = 0; i < listed.size(); ++i) {
        update.setParam(0, amounts[i]);
        update.setParam(1, double(listed[i]));
        update.setParam(2, kYear);
        update.execute();
    }
    t.commit();
    return double(listed.size()) / tervona::bench::seconds(clock);
}

double directByIdentity(fb::Connection& c, const std::vector<QByteArray>& identities,
                        const std::vector<double>& amounts, int month)
{
    emptyMonth(c, PaymentMonths()[size_t(month - 1)].column);
    QElapsedTimer clock;
    clock.start();
    fb::Transaction t(c);
    fb::Statement update(c, t);
    update.prepare(QStringLiteral("UPDATE ODEME SET %1 = ? WHERE YIL = ? AND BLUYEKODU = (SELECT BLUYEKODU FROM UYE "
                                  "WHERE UPPER(TCKIMLIKNO) COLLATE PXW_TURK = ?)")
                       .arg(PaymentMonths()[size_t(month - 1)].column));
    for (size_t i = 0; i < identities.size(); ++i) {
        update.setParam(0, amounts[i]);
        update.setParam(1, kYear);
        update.setParam(2, QString::fromLatin1(identities[i]));
        update.execute();
    }
    t.commit();
    return double(identities.size()) / tervona::bench::seconds(clock);
}

double imported(D_Genel& genel, const QString& workbook, int rows, int month)
{
    emptyMonth(genel.Tervona_DB, PaymentMonths()[size_t(month - 1)].column);
    DuesImportOptions o;
    o.fileName = workbook;
    o.year = kYear;
    o.month = month;
    o.key = DuesKey::Tc;
    o.keyColumn = QStringLiteral("A");
    o.amountColumn = QStringLiteral("B");
    QElapsedTimer clock;
    clock.start();
    DuesImport import(genel);
    // where the time goes: the stages as the import reports them
    QString stage;
    double stageStart = 0;
    QStringList stages;
    import.progress = [&](const QString& now, int, int) {
        if (now == stage)
            return;
        const double at = tervona::bench::seconds(clock);
        if (!stage.isEmpty())
            stages << QStringLiteral("%1 %2 s").arg(stage).arg(at - stageStart, 0, 'f', 2);
        stage = now;
        stageStart = at;
    };
    const DuesImportResult r = import.run(o);
    const double seconds = tervona::bench::seconds(clock);
    stages << QStringLiteral("%1 %2 s").arg(stage).arg(seconds - stageStart, 0, 'f', 2);
    std::printf("   import: %s\n", qPrintable(stages.join(QStringLiteral(", "))));
    if (r.written != rows)
        std::fprintf(stderr, "import wrote %d of %d lines (%d skipped)\n", r.written, rows, r.skipped);
    return r.written / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QuietDialogs dialogs;
    ScopedUserDialogs quiet(dialogs);
    const QStringList args = app.arguments();
    const BenchOptions options = ReadBenchOptions(
        args, {1000000, QDir::temp().filePath(QStringLiteral("tervona-bench-dues/DUES.FDB")), 5, QString()});
    int rows = 100000;
    for (int i = 1; i + 1 < args.size(); i += 2)
        if (args[i] == QLatin1String("--rows"))
            rows = args[i + 1].toInt();

    EnsureSeededDatabase(options.database, options.members);
    if (QProcess::execute(QStringLiteral("gfix"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                                   QStringLiteral("-write"), QStringLiteral("async"), options.database})
        != 0)
        std::printf("forced writes could not be turned off: every commit waits for the disk\n");

    QTemporaryDir folder;
    const std::vector<qint64> listed = listedMembers(options.members, rows);
    std::vector<QByteArray> identities;
    std::vector<double> amounts;
    for (size_t i = 0; i < listed.size(); ++i) {
        identities.push_back(identityOf(listed[i]));
        amounts.push_back(1000 + double(i % 500) + (i % 4) * 0.25);
    }
    const QString workbook = QDir(folder.path()).filePath(QStringLiteral("kesintiler.xlsx"));
    bench::WriteDeductionSheet(workbook, identities, amounts);

    fb::Connection c;
    c.setDatabaseName(options.database);
    c.setParams(BenchConnectionParams());
    c.open();
    ensureYearRows(c, listed);

    // the import's session on the same database, as the program has it
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Tervona_DB.setDatabaseName(options.database);
    genel.Tervona_DB.setParams(BenchConnectionParams());
    genel.Tervona_DB.open();
    session().HeadOfficeUser = true;

    std::vector<double> plain, byIdentity, sheet;
    for (int r = 0; r < options.repeat; ++r) {
        const int month = 1 + r % 12;
        // taking turns at going first
        if (r % 2 == 0) {
            plain.push_back(direct(c, listed, amounts, month));
            byIdentity.push_back(directByIdentity(c, identities, amounts, month));
            sheet.push_back(imported(genel, workbook, rows, month));
        } else {
            sheet.push_back(imported(genel, workbook, rows, month));
            byIdentity.push_back(directByIdentity(c, identities, amounts, month));
            plain.push_back(direct(c, listed, amounts, month));
        }
        std::printf("run %d: prepared UPDATE by key %.0f, by T.C. number %.0f, import %.0f lines/s\n", r + 1,
                    plain.back(), byIdentity.back(), sheet.back());
        std::fflush(stdout);
    }
    const double a = median(plain), a2 = median(byIdentity), b = median(sheet);
    std::printf("%d lines against %lld members, median of %d runs\n", rows, options.members, options.repeat);
    std::printf("a) one prepared UPDATE per line, member key known:   %8.0f lines/s   a/b  = %.2f\n", a, a / b);
    std::printf("a') one prepared UPDATE per line, by T.C. number:    %8.0f lines/s   a'/b = %.2f (aim <= 1.50)\n", a2,
                a2 / b);
    std::printf("b) import from .xlsx:                                %8.0f lines/s\n", b);
    genel.Disconnect();
    c.close();
    return 0;
}
