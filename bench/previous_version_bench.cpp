// Old members imported per second from the previous version's tables,
// against inserting the same rows through the wrapper, on the embedded
// engine:
//   a) plain: the old table read by the same reader, one prepared INSERT
//      of the mapped columns per member, keys counted in the program, one
//      commit at the end
//   b) import: the import job through the member rules in their import
//      mode, one transaction (members, then the other five small tables)
// Usage: bench_previous_version [--members N] [--repeat R]
// The old tables are written once; every run gets a fresh program folder.
#include "bench_timing.h"
#include "common/folders.h"
#include "common/user_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "maintenance/previous_version/previous_tables.h"
#include "maintenance/previous_version/previous_version_import.h"
#include "members/members_module.h"
#include "old_tables_fixture.h"
#include "reference/reference_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace tervona;

namespace {

// Each Session is a fresh temporary program folder with newly made databases, connected and given
// Varsayilan's values. Declaration order matters: genel is built after the dosya it takes, and on
// destruction it disconnects before the folder is removed.
struct Session {
    QTemporaryDir folder;
    D_Dosya dosya;
    D_Genel genel{dosya};
    Session()
    {
        setProgramFolder(folder.path());
        CreateDatabasesIfMissing(DataFolder(), QStringLiteral("bench"));
        genel.Connect(ConnectMode::Server, QString(), QStringLiteral("bench"));
        genel.Ayar_Ds.open();
        genel.Varsayilan();
        genel.Ayar_Ds.close();
    }
    ~Session() { genel.Disconnect(); }
};

// Rate for a): every record of the first old table goes into UYE through one prepared INSERT and
// one transaction, and only the row loop and the commit are timed.
double plainInserts(const PreviousVersionTables& tables)
{
    Session s;
    const paradox::Table& old = tables.tables[0];
    const PreviousTable& map = PreviousTables()[0];
    // Parameter 0, the key BLUYEKODU, is the row number plus one rather than a value read from the
    // old table, which is why targets[c + 1] pairs with sources[c] and types[c].
    QStringList targets{QStringLiteral("BLUYEKODU")};
    QStringList marks{QStringLiteral("?")};
    std::vector<int> sources;
    std::vector<quint8> types;
    for (const ColumnMapping& c : map.columns) {
        const int i = old.fieldIndex(QLatin1String(c.source));
        // A mapped column that the old table lacks is left out of all four lists.
        if (i < 0)
            continue;
        sources.push_back(i);
        types.push_back(old.fields()[size_t(i)].type);
        targets << QLatin1String(c.target);
        marks << QStringLiteral("?");
    }
    fb::Transaction t(s.genel.Tervona_DB);
    fb::Statement st(s.genel.Tervona_DB, t);
    // With two found columns, say ADI and SOYADI, this prepares INSERT INTO UYE
    // (BLUYEKODU,ADI,SOYADI) VALUES (?,?,?).
    st.prepare(QStringLiteral("INSERT INTO UYE (%1) VALUES (%2)").arg(targets.join(u','), marks.join(u',')));
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < old.recordCount(); ++r) {
        st.setParam(0, double(r + 1));
        for (size_t c = 0; c < sources.size(); ++c) {
            QVariant v = old.value(r, sources[c]);
            // Logical values become the text 1 or 0, a numeric SUBEKODU becomes whole-number text
            // (12.0 to "12"), and a non-null OGRDURUMKODU becomes a rounded integer (2.5 to 3);
            // other values pass as read.
            if (types[c] == paradox::Logical)
                v = v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
            else if (types[c] == paradox::Number && targets[int(c) + 1] == QLatin1String("SUBEKODU"))
                v = QString::number(qint64(v.toDouble()));
            else if (targets[int(c) + 1] == QLatin1String("OGRDURUMKODU") && !v.isNull())
                v = qlonglong(std::llround(v.toDouble()));
            st.setParam(int(c) + 1, v);
        }
        st.execute();
    }
    t.commit();
    // The commit is timed too; 100000 records in 4 s give 25000 members/s.
    return old.recordCount() / tervona::bench::seconds(timer);
}

// Rate for b): only the import call is timed, but the rate counts just the first table's records
// even though the call gets every table. A failed import prints its message and yields 0.
double imported(const PreviousVersionTables& tables)
{
    Session s;
    ReferenceModule reference(s.genel);
    MembersModule members(s.genel);
    QElapsedTimer timer;
    timer.start();
    const ImportResult r = RunPreviousVersionImport(s.genel, tables, {});
    const double seconds = tervona::bench::seconds(timer);
    if (!r.committed) {
        std::fprintf(stderr, "%s\n", qPrintable(r.message));
        return 0;
    }
    return tables.tables[0].recordCount() / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int count = 100000;
    int repeat = 1;
    const QStringList args = app.arguments();
    // Options are read as flag and value pairs, so a flag with no value is ignored and a
    // non-numeric value gives 0.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--members"))
            count = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--repeat"))
            repeat = args[i + 1].toInt();
    }

    QTemporaryDir oldFolder;
    test::OldInstallation old;
    old.dataFolder = QDir(oldFolder.path()).filePath(QStringLiteral("DATA"));
    old.members.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        old.members.push_back(test::OldMember(i));
    QElapsedTimer written;
    written.start();
    test::WriteOldInstallation(old);
    QString message;
    const auto tables = OpenPreviousVersionTables({old.dataFolder, old.headOfficeCode}, &message);
    if (!tables) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    // This time covers both writing the old installation and opening its tables.
    std::printf("%d old members written and read through in %.1f s\n", count, double(written.elapsed()) / 1000.0);

    std::vector<double> plain, import;
    // Both measures run in every repeat, each on its own fresh Session.
    for (int r = 0; r < repeat; ++r) {
        plain.push_back(plainInserts(*tables));
        import.push_back(imported(*tables));
        std::printf("run %d: plain %.0f, import %.0f members/s\n", r + 1, plain.back(), import.back());
        std::fflush(stdout);
    }
    const double p = tervona::bench::median(plain), i = tervona::bench::median(import);
    std::printf("%d members per run, median of %d runs\n", count, repeat);
    std::printf("a) plain inserts, one commit:     %8.0f members/s\n", p);
    // The ratio prints as 0 when the import median is 0.
    std::printf("b) import, one transaction:       %8.0f members/s   plain/import = %.2f\n", i, i > 0 ? p / i : 0.0);
    return 0;
}
