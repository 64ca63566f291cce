/*
 * Runs the dues deduction import without its window. parse turns the arguments into
 * DuesImportOptions plus the program folder, password and branch. RunImportDuesCommand sets the
 * session's user to head office or to the given branch, runs DuesImport inside
 * RunOnProgramDatabases, and prints one line per list row. It then maps the result to 0, 1 or 2.
 * The session state is copied before the run and assigned back after it.
 */
#include "maintenance/import_dues_command.h"

#include "maintenance/command_frame.h"
#include "maintenance/exit_status.h"

#include "common/folders.h"
#include "common/text_rules.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "members/dues_import.h"
#include "members/payment_months.h"
#include "output/spreadsheet/spreadsheet_reader.h"

#include <QCommandLineParser>

namespace tervona {

namespace {

// Exit status between kDone and kFailed, used when the import ran but some rows were skipped.
constexpr int kSomeSkipped = 1;

const char* const kUsage =
    "Kullanım: tervona-admin import-dues DOSYA --year YIL --month AY --key tc|uyeno|subeuyeno\n"
    "            --key-column SÜTUN --amount-column SÜTUN [--sheet N] [--no-header]\n"
    "            [--overwrite] [--dry-run] [--branch ŞUBEKODU] --program-folder KLASÖR --password PAROLA\n"
    "  DOSYA            işverenin kesinti listesi (.xls, .xlsx ya da .ods)\n"
    "  --month          1-12 ya da ayın adı (OCAK ... ARALIK)\n"
    "  --key            üyeyi belirleyen bilgi: T.C. kimlik no, üye no ya da şube üye no\n"
    "  --key-column     o bilginin sütunu (A, B, ... ya da 1, 2, ...)\n"
    "  --amount-column  kesinti tutarının sütunu\n"
    "  --sheet          çalışma sayfası (1'den başlar, verilmezse 1)\n"
    "  --no-header      ilk satır başlık değil, o da aktarılır\n"
    "  --overwrite      ayında başka tutar olan üyelerin tutarını değiştirir\n"
    "  --dry-run        hiçbir şey yazmadan her satırı denetler\n"
    "  --branch         yalnız bu şubenin üyeleri (şube kullanıcısı gibi)\n";

struct Options {
    DuesImportOptions import;
    QString programFolder;
    QString password;
    // Trimmed. Empty means the import runs as a head office user.
    QString branch;
};

// "C" or "3"; an empty text for neither.
QString columnLetters(const QString& given)
{
    // A number from 1 to 104 is turned into letters, so "3" becomes "C". Letters are trimmed and
    // upper-cased, then kept only when ColumnNumber puts them in the same 1..104 range, so "c"
    // becomes "C". Anything outside that range gives the empty text parse refuses.
    bool number = false;
    const int n = given.trimmed().toInt(&number);
    if (number)
        return n >= 1 && n <= 104 ? ColumnLetters(n) : QString();
    const QString letters = given.trimmed().toUpper();
    const int c = ColumnNumber(letters);
    return c >= 1 && c <= 104 ? letters : QString();
}

int monthOf(const QString& given)
{
    bool number = false;
    const int n = given.trimmed().toInt(&number);
    if (number)
        return n >= 1 && n <= 12 ? n : 0;
    return PaymentMonthIndex(TrUpper(given.trimmed())) + 1;
}

bool parse(const QStringList& arguments, Options& o, QString& problem)
{
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("file"), QString());
    for (const char* name : {"program-folder", "password", "year", "month", "key", "key-column", "amount-column",
                             "sheet", "branch"})
        p.addOption({QLatin1String(name), QString(), QStringLiteral("value")});
    for (const char* flag : {"no-header", "overwrite", "dry-run"})
        p.addOption({QLatin1String(flag), QString()});
    if (!ParseOneArgumentCommand(p, QStringLiteral("tervona-admin import-dues"), arguments,
                                 QStringLiteral("Bir kesinti listesi dosyası verilmeli."), problem))
        return false;
    DuesImportOptions& d = o.import;
    d.fileName = p.positionalArguments().first();
    o.programFolder = ProgramFolderOption(p);
    o.password = p.value(QStringLiteral("password"));
    o.branch = p.value(QStringLiteral("branch")).trimmed();
    // The first row counts as headings unless --no-header is given.
    d.firstRowHeadings = !p.isSet(QStringLiteral("no-header"));
    d.overwrite = p.isSet(QStringLiteral("overwrite"));
    d.dryRun = p.isSet(QStringLiteral("dry-run"));
    bool ok = false;
    d.year = p.value(QStringLiteral("year")).toInt(&ok);
    // A missing or non-numeric --year fails toInt and is refused along with years outside 1..9999.
    if (!ok || d.year < 1 || d.year > 9999) {
        problem = QStringLiteral("--year bir yıl olmalı.");
        return false;
    }
    d.month = monthOf(p.value(QStringLiteral("month")));
    if (d.month == 0) {
        problem = QStringLiteral("--month 1 ile 12 arasında bir sayı ya da bir ayın adı olmalı.");
        return false;
    }
    if (!DuesKeyFromWord(p.value(QStringLiteral("key")), d.key)) {
        problem = QStringLiteral("--key tc, uyeno ya da subeuyeno olmalı.");
        return false;
    }
    d.keyColumn = columnLetters(p.value(QStringLiteral("key-column")));
    d.amountColumn = columnLetters(p.value(QStringLiteral("amount-column")));
    if (d.keyColumn.isEmpty() || d.amountColumn.isEmpty()) {
        problem = QStringLiteral("--key-column ve --amount-column A ile CZ arasında bir sütun olmalı.");
        return false;
    }
    // The sheet keeps its default when --sheet is not given.
    if (!ReadSheetOption(p, d.sheet, problem))
        return false;
    if (o.programFolder.isEmpty() || o.password.isEmpty()) {
        problem = QStringLiteral("--program-folder ve --password verilmeli.");
        return false;
    }
    return true;
}

QString amountText(const QVariant& amount)
{
    return amount.isNull() ? QString() : QString::number(amount.toDouble(), 'g', 15);
}

int statusOf(const DuesImportResult& r)
{
    using Outcome = DuesImportResult::Outcome;
    if (r.outcome != Outcome::Checked && r.outcome != Outcome::Written)
        return kFailed;
    return r.skipped > 0 ? kSomeSkipped : kDone;
}

} // namespace

int RunImportDuesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Options o;
    if (const std::optional<int> refused = ReadCommandOptions(arguments, parse, kUsage, o, err))
        return *refused;
    CommandDialogs dialogs(err);
    // Copied so the session settings changed below can be put back once the databases are closed.
    const SessionState before = session();
    // An empty --branch makes a head office user. A branch code makes a user of that branch, whose
    // members alone the import then takes.
    session().HeadOfficeUser = o.branch.isEmpty();
    session().UserBranchCode = o.branch;
    const int status = RunOnProgramDatabases(o.password, dialogs, out, err, [&](D_Genel& genel) {
        DuesImport import(genel);
        const DuesImportResult result = import.run(o.import);
        // Tells DuesRowStateText whether the rows were actually written, so that a dry run's
        // states read as what would be done.
        const bool after = result.outcome == DuesImportResult::Outcome::Written;
        for (const DuesRow& r : result.rows)
            out << r.row << '\t' << r.keyText << '\t' << r.memberName << '\t' << amountText(r.amount) << '\t'
                << amountText(r.existing) << '\t' << DuesRowStateText(r, o.import.overwrite, after) << "\n";
        return statusOf(result);
    });
    // Restores the user settings the command changed, after RunOnProgramDatabases returns.
    session() = before;
    return status;
}

} // namespace tervona
