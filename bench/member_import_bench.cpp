// The member import from an .xlsx workbook, on the embedded engine:
//   a) the same members saved through the member rules directly (Uye_Ds
//      append, six fields, post), in the spreadsheet import mode
//   b) the import: the workbook read, every cell converted, the members
//      saved through the same rules
// and the reader alone on a 200,000-row sheet: the time to open it and read
// every cell, and the peak memory above what the process held before.
// Forced writes are off on the benchmark's own database (gfix -write
// async), so that the disk's flush after every commit, the same in both
// ways, does not hide what the import itself costs.
// Usage: bench_member_import [--members N] [--rows R] [--repeat K]
#include "bench_timing.h"
#include "member_sheet_writer.h"
#include "process_memory.h"

#include "common/folders.h"
#include "common/open_forms.h"
#include "common/user_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/database_names.h"
#include "data/session_state.h"
#include "members/members_module.h"
#include "output/member_import.h"
#include "output/member_import_mapping.h"
#include "output/spreadsheet/spreadsheet_reader.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tervona;
using tervona::bench::median;

namespace {

// Six values each, picked by i % 6 in direct(), so names and provinces repeat every six members.
const char* const kNames[] = {"AYŞE", "MEHMET", "ÇAĞRI", "İSMAİL", "GÜLŞEN", "ÖMER"};
const char* const kProvinces[] = {"ANKARA", "İSTANBUL", "İZMİR", "BURSA", "KONYA", "VAN"};

// Answers every dialog without a window so the import runs unattended: yes/no returns the default
// it is given, yes/no/cancel is always Yes and text input gives nothing. Information texts are
// kept in told.
class QuietDialogs : public UserDialogs {
public:
    QStringList told;
    void information(const QString&, const QString& text) override { told << text; }
    DialogAnswer askYesNo(const QString&, const QString&, DialogAnswer d) override { return d; }
    DialogAnswer askYesNoCancel(const QString&, const QString&) override { return DialogAnswer::Yes; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
};

// Forgets the process's peak memory so far (Linux 4.0 and later).
bool resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // True only when the file opens and its one byte is written; when this fails, main prints a
    // note beside the peak, since the peak then includes writing the sheet.
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Saves members one by one through Uye_Ds with the six fields the import maps, and returns members
// per second, timing only the loop. Birth dates run over 9000 consecutive days starting 25000 days
// after 30 December 1899.
double direct(D_Genel& genel, int members)
{
    DataSet& m = genel.Uye_Ds;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < members; ++i) {
        m.append();
        m.setValue(QStringLiteral("TCKIMLIKNO"), QString::number(80000000000LL + i));
        m.setValue(QStringLiteral("ADI"), QString::fromUtf8(kNames[i % 6]));
        m.setValue(QStringLiteral("SOYADI"), QStringLiteral("SOYAD%1").arg(i % 997));
        m.setValue(QStringLiteral("IL"), QString::fromUtf8(kProvinces[i % 6]));
        m.setValue(QStringLiteral("DOGUMTARIHI"), QDate(1899, 12, 30).addDays(25000 + i % 9000));
        m.setValue(QStringLiteral("CINSIYET"), i % 2 ? QStringLiteral("KADIN") : QStringLiteral("ERKEK"));
        m.post();
    }
    return members / tervona::bench::seconds(clock);
}

// Times one whole import of the workbook (reading, converting and saving) and returns saved
// members per second. A short or failing import is reported on stderr but still returns a rate
// from r.saved, so it shows as slower.
double imported(D_Genel& genel, const QString& workbook, const ImportMapping& mapping, int members)
{
    MemberImportOptions o;
    o.fileName = workbook;
    QElapsedTimer clock;
    clock.start();
    const MemberImportResult r = MemberImport(genel).run(o, mapping);
    const double seconds = tervona::bench::seconds(clock);
    if (r.saved != members || !r.errors.isEmpty())
        std::fprintf(stderr, "import saved %d of %d members, %lld error lines\n", r.saved, members,
                     static_cast<long long>(r.errors.size()));
    return r.saved / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QuietDialogs dialogs;
    ScopedUserDialogs quiet(dialogs);
    int members = 10000;
    int rows = 200000;
    int repeat = 3;
    const QStringList args = app.arguments();
    // Options are read in name-value pairs from index 1: an unknown name is skipped together with
    // its value, and a last name with no value after it is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--members"))
            members = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--rows"))
            rows = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--repeat"))
            repeat = args[i + 1].toInt();
    }
    QTemporaryDir folder;

    // The reader alone, first, while the process holds little.
    const QString big = QDir(folder.path()).filePath(QStringLiteral("buyuk.xlsx"));
    // The sheet is written before the peak is reset and the idle size is read, so writing it is
    // not counted.
    bench::WriteMemberSheet(big, rows);
    const bool peakReset = resetPeakMemory();
    const long idleKb = residentKb();
    QElapsedTimer clock;
    clock.start();
    qint64 characters = 0;
    {
        // The block destroys the reader before the file is removed.
        SpreadsheetReader reader(SpreadsheetKind::Excel, big, 1);
        reader.open();
        // openMs comes from the same clock without a restart, so the later figure for reading
        // every cell includes the open.
        const double openMs = tervona::bench::milliseconds(clock);
        for (int r = 1; r <= reader.usedRows(); ++r)
            for (int c = 1; c <= 6; ++c)
                characters += reader.cellText(c, r).size();
        std::printf("%d-row sheet (%.1f MB on disk): opened in %.0f ms, every cell read in %.0f ms (%lld characters)\n",
                    rows, double(QFile(big).size()) / 1048576.0, openMs, tervona::bench::milliseconds(clock),
                    static_cast<long long>(characters));
        // Peak resident size since the reset, less the resident size taken before opening.
        std::printf("peak memory above idle while reading: %.1f MB%s\n", double(peakResidentKb() - idleKb) / 1024.0,
                    peakReset ? "" : " (peak could not be reset: includes writing the sheet)");
    }
    QFile::remove(big);

    // The databases are created under the temporary folder, so every run starts from a fresh
    // database.
    setProgramFolder(folder.path());
    CreateDatabasesIfMissing(DataFolder(), QStringLiteral("bench"));
    const QString database = serverDatabaseName(DataFolder(), kMainDatabaseFile);
    // A non-zero result only prints a warning, and the benchmark goes on with forced writes on.
    if (QProcess::execute(QStringLiteral("gfix"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                                   QStringLiteral("-write"), QStringLiteral("async"), database})
        != 0)
        std::printf("forced writes could not be turned off: every commit waits for the disk\n");
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Connect(ConnectMode::Server, QString(), QStringLiteral("bench"));
    genel.Ayar_Ds.open();
    genel.Varsayilan();
    SessionState& s = session();
    s.HeadOfficeUser = true;
    s.AuthorisedUser = true;
    MembersModule membersModule(genel);
    // Lives until main returns, so the warm-up, the direct saves and the imports all run in the
    // spreadsheet import mode.
    OpenFormScope importMode{QLatin1String(kSpreadsheetImportFormName)};
    DataSet& m = genel.Uye_Ds;
    // direct() appends to this dataset, so it is opened first; the filter on BLUYEKODU IS NULL
    // limits what opening reads.
    m.setSelectSql(QStringLiteral("SELECT * FROM UYE WHERE BLUYEKODU IS NULL"));
    m.open();

    const QString workbook = QDir(folder.path()).filePath(QStringLiteral("uyeler.xlsx"));
    bench::WriteMemberSheet(workbook, members);
    // The mapping starts from operation 0's fields. Only rows whose field is one of the six below
    // are switched on and given columns A to F, in the same order direct() fills the fields.
    ImportMapping mapping = BuildImportMapping(QString(), ImportOperationFields(0));
    const std::pair<const char*, const char*> marks[] = {{"TCKIMLIKNO", "A"}, {"ADI", "B"}, {"SOYADI", "C"},
                                                         {"IL", "D"},         {"DOGUMTARIHI", "E"}, {"CINSIYET", "F"}};
    for (const auto& [field, letter] : marks)
        for (ImportMappingRow& r : mapping)
            if (r.field == QLatin1String(field)) {
                r.transfer = true;
                r.column = QLatin1String(letter);
            }

    // A warm-up whose rate is dropped, of at most 500 members: 500 for the default 10000, and 200
    // for --members 200.
    direct(genel, std::min(members, 500));  // statements prepared, caches warm
    std::vector<double> rules, sheet;
    // Even-numbered runs (0, 2, ...) save directly first and odd ones import first. Each way's
    // rates go to their own vector for the medians.
    for (int r = 0; r < repeat; ++r) {
        // taking turns at going first
        if (r % 2 == 0) {
            rules.push_back(direct(genel, members));
            sheet.push_back(imported(genel, workbook, mapping, members));
        } else {
            sheet.push_back(imported(genel, workbook, mapping, members));
            rules.push_back(direct(genel, members));
        }
        std::printf("run %d: rules %.0f, import %.0f members/s\n", r + 1, rules.back(), sheet.back());
        std::fflush(stdout);
    }
    // Medians of the runs; a rules/import ratio above 1 means the import saves fewer members per
    // second.
    const double a = median(rules), b = median(sheet);
    std::printf("%d members per run, median of %d runs\n", members, repeat);
    std::printf("a) member rules directly:      %8.0f members/s\n", a);
    std::printf("b) import from .xlsx:          %8.0f members/s   rules/import = %.2f\n", b, a / b);
    genel.Disconnect();
    return 0;
}
