/*
 * Builds and fills the benchmark databases. SeedMembers makes member rows on the server with one
 * EXECUTE BLOCK per block of keys. It switches the member-history insert trigger off for the whole
 * run and afterwards sets UYE_GEN to the last key. The other helpers read paired command-line
 * options, place database files in a tervona-bench folder under the temporary directory, open
 * connections with fixed SYSDBA parameters and run single statements in their own committed
 * transactions. EnsureSeededDatabase joins these together and seeds only when the file does not
 * exist yet.
 */
#include "member_seed.h"

#include "data/database_creation.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace tervona {

namespace {

// Seeded members are made up, not registered by anybody: the trigger that
// records a new member's values in the member history is off meanwhile.
void setInsertHistory(fb::Connection& connection, bool active)
{
    fb::Transaction t(connection);
    // The trigger is looked up first so that a database without it still seeds: ALTER TRIGGER on a
    // name that does not exist would fail the statement.
    const bool present = fb::Statement::scalar(connection, t,
                                               QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS "
                                                              "WHERE RDB$TRIGGER_NAME = 'UYE_GECMIS_AI'"))
                             .toInt()
                         > 0;
    if (present)
        fb::Statement::run(connection, t,
                           QStringLiteral("ALTER TRIGGER UYE_GECMIS_AI ") + (active ? "ACTIVE" : "INACTIVE"));
    t.commit();
}

} // namespace

long long SeedMembers(fb::Connection& connection, long long count)
{
    // The trigger is switched back on only after every block and the generator update have been
    // committed.
    setInsertHistory(connection, false);
    constexpr long long kBlock = 50000;
    long long done = 0;
    while (done < count) {
        const long long n = std::min(kBlock, count - done);
        // Each block is committed in its own transaction, so the server never holds more than one
        // block of uncommitted rows.
        fb::Transaction t(connection);
        // Names, branches and workplaces vary the way a real register does.
        fb::Statement::run(connection, t, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I BIGINT = %1; DECLARE E BIGINT = %2; BEGIN "
            "WHILE (I < E) DO BEGIN "
            "INSERT INTO UYE (BLUYEKODU, UYENO, SUBEKODU, SUBEUYENO, SUBEADI, TCKIMLIKNO, ADI, SOYADI, "
            "KURUMKODU, KURUMADI, ISYERIADI, ISYERIKODU, UNVANI, IL, ILTRAFIKKODU, UYEOLUSTARIHI, UYEDURUMU, "
            "DOGUMTARIHI, CINSIYET, CINSIYETKODU, CEPTEL, EVADRESI, KARARSAYISI) VALUES ("
            ":I, :I, 'S' || MOD(:I, 40), MOD(:I, 40) || '-' || :I, 'ŞUBE ' || MOD(:I, 40), "
            "LPAD(:I, 11, '1'), "
            "DECODE(MOD(:I, 6), 0, 'AYŞE', 1, 'MEHMET', 2, 'ÇAĞRI', 3, 'İSMAİL', 4, 'GÜLŞEN', 'ÖMER'), "
            "'SOYAD' || MOD(:I, 997), 'K' || MOD(:I, 300), 'KURUM ' || MOD(:I, 300), "
            "'İŞYERİ ' || MOD(:I, 2000), 'I' || MOD(:I, 2000), 'ÖĞRETMEN', 'İSTANBUL', '34', "
            "DATEADD(-MOD(:I, 7000) DAY TO DATE '2020-01-01'), 'AKTİF', "
            "DATEADD(-MOD(:I, 15000) DAY TO DATE '2000-01-01'), IIF(MOD(:I, 2) = 0, 'KADIN', 'ERKEK'), "
            "IIF(MOD(:I, 2) = 0, 'K', 'E'), '0532' || LPAD(MOD(:I, 10000000), 7, '0'), "
            "'MAHALLE ' || MOD(:I, 500) || ' SOKAK NO ' || MOD(:I, 90), MOD(:I, 5000)); "
            "I = I + 1; END END").arg(done + 1).arg(done + 1 + n));
        t.commit();
        done += n;
    }
    fb::Transaction t(connection);
    // The generator is set to the highest seeded key, so the next GEN_ID gives count+1. With count
    // 0 or less the loop is skipped and the generator is set to 0.
    fb::Statement::run(connection, t, QStringLiteral("SET GENERATOR UYE_GEN TO %1").arg(done));
    t.commit();
    setInsertHistory(connection, true);
    return done;
}

BenchOptions ReadBenchOptions(const QStringList& arguments, BenchOptions options)
{
    // arguments[0] is the program, so option names sit at odd indices with their values right
    // after them. A trailing name with no value is ignored, unknown names are skipped, and a
    // repeated name is decided by its last value.
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        if (name == QLatin1String("--members"))
            options.members = value.toLongLong();
        else if (name == QLatin1String("--db"))
            options.database = value;
        else if (name == QLatin1String("--repeat"))
            options.repeat = std::max(1, value.toInt());
        else if (name == QLatin1String("--out") || name == QLatin1String("--pdf"))
            options.output = value;
    }
    return options;
}

long long BenchNumberOption(const QStringList& arguments, const char* name, long long fallback)
{
    long long value = fallback;
    for (int i = 1; i + 1 < arguments.size(); i += 2)
        if (arguments[i] == QLatin1String(name))
            value = arguments[i + 1].toLongLong();
    return value;
}

void RunCommitted(fb::Connection& connection, const QString& sql)
{
    fb::Transaction t(connection);
    fb::Statement::run(connection, t, sql);
    t.commit();
}

QString BenchDatabasePath(const QString& file)
{
    // For example, "BENCH.FDB" becomes <temp>/tervona-bench/BENCH.FDB. The folder is not created
    // here; EnsureSeededDatabase creates it.
    return QDir::temp().filePath(QStringLiteral("tervona-bench/") + file);
}

QString SharedBenchDatabase()
{
    return BenchDatabasePath(QStringLiteral("BENCH.FDB"));
}

QStringList BenchConnectionParams()
{
    return {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=bench"), QStringLiteral("lc_ctype=WIN1254")};
}

void OpenBenchDatabase(fb::Connection& connection, const QString& path)
{
    connection.setDatabaseName(path);
    connection.setParams(BenchConnectionParams());
    connection.open();
}

void UseOffscreenPlatform()
{
    // An explicitly set platform is left alone. This has to run before the application object
    // reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void EnsureSeededDatabase(const QString& path, long long count)
{
    // Only the file's existence is checked, so a file that was seeded with a different count is
    // reused without reseeding.
    if (QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).path());
    CreateMainDatabase(path, QStringLiteral("bench"));
    fb::Connection seed;
    OpenBenchDatabase(seed, path);
    QElapsedTimer t;
    t.start();
    SeedMembers(seed, count);
    std::printf("seeded %lld members in %.1f s\n", count, double(t.elapsed()) / 1000.0);
    seed.close();
}

} // namespace tervona
