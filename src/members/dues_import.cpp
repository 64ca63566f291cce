/*
 * Imports one month's dues from an Excel deduction list. run checks the options, reads the two
 * chosen columns of each line into DuesRow values, matches them to members and to their payment
 * rows of the year inside one transaction, and then either only reports (dry run) or hands the
 * rows to DuesImportWriter. Each line carries a DuesRowKind that decides whether it may be written
 * and how it is counted in the summary. A database or data error anywhere after reading rolls
 * everything back and marks every line as not written.
 */
#include "members/dues_import.h"

#include "common/error_table.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_transaction.h"
#include "data/session_state.h"
#include "members/dues_import_lookup.h"
#include "members/dues_import_writer.h"
#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_reader.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace tervona {

namespace {

// Reports progress every this many lines.
constexpr int kProgressStep = 2000;

// Returns the first problem found as the text to show, or an empty string when the options can be
// used; column letters are trimmed and upper-cased before conversion, and both numbers must fall
// in 1 to 104 and differ.
QString checkOptions(const DuesImportOptions& o)
{
    if (o.fileName.trimmed().isEmpty())
        return QStringLiteral("Kesinti listesinin dosyasını belirtiniz...");
    if (!QFileInfo(o.fileName).isFile())
        return o.fileName + QStringLiteral("\r\nisimli dosya bulunamadı...");
    if (o.year <= 0 || o.year > 9999)
        return QStringLiteral("Aidat yılını giriniz...");
    if (o.month < 1 || o.month > 12)
        return QStringLiteral("Aidat ayını seçiniz...");
    const int key = ColumnNumber(o.keyColumn.trimmed().toUpper());
    const int amount = ColumnNumber(o.amountColumn.trimmed().toUpper());
    if (key < 1 || key > 104)
        return QStringLiteral("Üyeyi belirleyen sütunu seçiniz...");
    if (amount < 1 || amount > 104)
        return QStringLiteral("Tutarın bulunduğu sütunu seçiniz...");
    if (key == amount)
        return QStringLiteral("Üyeyi belirleyen sütun ile tutar sütunu aynı olamaz.");
    return QString();
}

// Every line with something in its identity or amount cell, read.
std::vector<DuesRow> readRows(SpreadsheetReader& reader, const DuesImportOptions& o,
                              const std::function<void(const QString&, int, int)>& progress)
{
    const int keyColumn = ColumnNumber(o.keyColumn.trimmed().toUpper());
    const int amountColumn = ColumnNumber(o.amountColumn.trimmed().toUpper());
    // With a heading line the data starts on spreadsheet row 2; row numbers are 1-based, as the
    // reader counts them.
    const int first = o.firstRowHeadings ? 2 : 1;
    const int last = reader.usedRows();
    std::vector<DuesRow> rows;
    rows.reserve(size_t(std::max(0, last - first + 1)));
    for (int r = first; r <= last; ++r) {
        const QString keyText = reader.cellText(keyColumn, r);
        const QString amountText = reader.cellText(amountColumn, r);
        // A line empty in both cells is left out entirely; a line with either cell filled is kept
        // even when it later proves bad, so it appears in the result.
        if (keyText.trimmed().isEmpty() && amountText.trimmed().isEmpty())
            continue;
        DuesRow row;
        row.row = r;
        // keyText starts as the trimmed cell and is replaced below by the parsed key, so lines
        // that write the same identity differently group together during matching.
        row.keyText = keyText.trimmed();
        const ListedValue key = ReadListedKey(o.key, keyText);
        const ListedValue amount = ReadListedAmount(amountText, reader.cellIsNumber(amountColumn, r));
        row.amount = amount.value;
        // A bad key takes precedence: such a line is BadKey even when its amount is wrong as well.
        if (!key.ok()) {
            row.kind = DuesRowKind::BadKey;
            row.detail = key.problem;
        } else {
            row.keyText = key.value.toString();
            if (!amount.ok()) {
                row.kind = DuesRowKind::BadAmount;
                row.detail = amount.problem;
            }
        }
        rows.push_back(row);
        // Reports on the first line and on every 2000th after it: with first = 2, at r = 2, 2002,
        // 4002 and so on.
        if (progress && (r - first) % kProgressStep == 0)
            progress(QStringLiteral("Satırlar okunuyor"), r - first, last - first + 1);
    }
    return rows;
}

bool keyUsable(const DuesRow& row)
{
    return row.kind != DuesRowKind::BadKey;
}

// A matched line against the member's rows of the year: the row it is
// written into and what the month holds.
void yearRows(DuesRow& r, const ListedMember& member, const DuesImportOptions& o)
{
    const std::vector<YearPaymentRow>& own = member.yearRows;
    // Two or more rows for the year make the line unwritable; no row leaves it New with no
    // paymentRow to write into.
    if (own.size() > 1) {
        r.kind = DuesRowKind::TwoYearRows;
        r.detail = QStringLiteral("üyenin %1 yılı için %2 ödeme satırı var").arg(o.year).arg(own.size());
        return;
    }
    if (own.empty())
        return;
    r.paymentRow = double(own.front().paymentRow);
    r.existing = own.front().amount;
    const double before = r.existing.isNull() ? 0.0 : r.existing.toDouble();
    // A null or zero existing amount counts as an empty month, so the line stays New.
    if (before == 0.0)
        return;
    // A filled month becomes Same when the amount equals it (e.g. 150 over 150) and Replace
    // otherwise (e.g. 175 over 150).
    r.kind = before == r.amount.toDouble() ? DuesRowKind::Same : DuesRowKind::Replace;
}

// Matches the lines to members and their rows of the year and classifies
// them; a branch user sees only the own branch's members.
void classify(std::vector<DuesRow>& rows, fb::Connection& c, fb::Transaction& t, const DuesImportOptions& o,
              const ListedLookup& lookup)
{
    // the distinct identities in sorted order, and each line's place among them
    std::vector<size_t> order;
    order.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (keyUsable(rows[i]))
            order.push_back(i);
    // Sorting the line indices by key puts equal keys together, so each distinct key is sent to
    // the lookup once.
    std::sort(order.begin(), order.end(), [&rows](size_t a, size_t b) { return rows[a].keyText < rows[b].keyText; });
    std::vector<QString> keys;
    std::vector<size_t> keyOfRow(rows.size());
    // e.g. line keys "12", "7", "12" sort to "12", "12", "7", giving keys = {"12", "7"} and
    // keyOfRow = {0, 1, 0}.
    for (size_t i : order) {
        if (keys.empty() || keys.back() != rows[i].keyText)
            keys.push_back(rows[i].keyText);
        keyOfRow[i] = keys.size() - 1;
    }
    // members is indexed like keys: members[k] holds every member carrying keys[k].
    const auto members = FindListedMembers(c, t, lookup, keys);
    const bool headOffice = session().HeadOfficeUser;
    const QString ownBranch = session().UserBranchCode.trimmed();

    // Maps a member to the spreadsheet row of its first New line, so that later lines for the same
    // member can point back to it.
    QHash<qint64, int> firstLine;
    firstLine.reserve(qsizetype(keys.size()));
    std::vector<const ListedMember*> found;
    for (size_t i = 0; i < rows.size(); ++i) {
        DuesRow& r = rows[i];
        if (!keyUsable(r))
            continue;
        const std::vector<ListedMember>& all = members[keyOfRow[i]];
        found.clear();
        // A head-office user sees members of every branch; other users see only those whose branch
        // equals the own branch code, which was trimmed above.
        for (const ListedMember& m : all)
            if (headOffice || m.branch == ownBranch)
                found.push_back(&m);
        const bool badAmount = r.kind == DuesRowKind::BadAmount;
        // A unique match fills member and name before the BadAmount check, so such a line keeps
        // its member while its kind stays BadAmount.
        if (found.size() == 1) {
            r.member = double(found.front()->member);
            r.memberName = found.front()->name;
        }
        if (badAmount)
            continue;
        // Matches that exist only in other branches give OtherBranch rather than NotFound.
        if (found.empty() && !all.empty()) {
            r.kind = DuesRowKind::OtherBranch;
        } else if (found.empty()) {
            r.kind = DuesRowKind::NotFound;
        } else if (found.size() > 1) {
            r.kind = DuesRowKind::Twice;
            r.detail = QStringLiteral("%1 üye bu kimliği taşıyor").arg(found.size());
        } else if (const auto first = firstLine.constFind(found.front()->member); first != firstLine.cend()) {
            r.kind = DuesRowKind::Repeated;
            r.detail = QStringLiteral("%1. satırla aynı üye").arg(*first);
        } else {
            // Only the first New line of a member is checked against the member's rows of the
            // year.
            firstLine.insert(found.front()->member, r.row);
            r.kind = DuesRowKind::New;
            yearRows(r, *found.front(), o);
        }
    }
}

void count(DuesImportResult& result, bool overwrite)
{
    // All counters restart at zero, so count can run again on the same result.
    result.written = result.overwritten = result.unchanged = result.skipped = result.otherBranch = 0;
    for (const DuesRow& r : result.rows) {
        if (r.written) {
            ++result.written;
            if (r.kind == DuesRowKind::Replace)
                ++result.overwritten;
        } else if (r.kind == DuesRowKind::Same) {
            ++result.unchanged;
        } else if (r.kind == DuesRowKind::OtherBranch) {
            ++result.otherBranch;
        } else if (result.outcome == DuesImportResult::Outcome::Written
                   || !(r.kind == DuesRowKind::New || (overwrite && r.kind == DuesRowKind::Replace))) {
            ++result.skipped;
        }
    }
}

QString databaseErrorText(const fb::FbError& e)
{
    // The database message and its facts are looked up in the error table to get the text shown to
    // the user.
    return LookUpErrorTable({e.message(), e.facts(), {}}).text;
}

} // namespace

int DuesImportResult::count(DuesRowKind kind) const
{
    return int(std::count_if(rows.begin(), rows.end(), [kind](const DuesRow& r) { return r.kind == kind; }));
}

bool IsWritableKind(DuesRowKind kind)
{
    // Same counts as writable, although it changes no amount.
    return kind == DuesRowKind::New || kind == DuesRowKind::Replace || kind == DuesRowKind::Same;
}

DuesImport::DuesImport(D_Genel& genel) : genel_(genel) {}

DuesImportResult DuesImport::run(const DuesImportOptions& o)
{
    DuesImportResult result;
    if (const QString problem = checkOptions(o); !problem.isEmpty()) {
        InfoBox(problem);
        return result;
    }
    SpreadsheetReader reader(SpreadsheetKind::Excel, o.fileName, o.sheet);
    if (progress)
        progress(QStringLiteral("Liste açılıyor"), 0, 0);
    try {
        reader.open();
        result.rows = readRows(reader, o, progress);
    } catch (const SpreadsheetError& e) {
        result.outcome = DuesImportResult::Outcome::Unreadable;
        result.reason = e.message();
        InfoBox(QStringLiteral("Kesinti listesi okunamadı.\r\n") + e.message());
        return result;
    }
    // The file is closed before any database work; on a spreadsheet error the function has already
    // returned.
    reader.close();

    fb::Transaction t(genel_.Tervona_DB);
    try {
        t.start();
        if (progress)
            progress(QStringLiteral("Üyeler eşleştiriliyor"), 0, int(result.rows.size()));
        // how many rows the tables have had at most: their key generators
        const ListedLookup lookup{o.key, o.year, o.month, genel_.CurrentKodu(QStringLiteral("UYE_GEN")),
                                  genel_.CurrentKodu(QStringLiteral("ODEME_GEN"))};
        classify(result.rows, genel_.Tervona_DB, t, o, lookup);
        if (o.dryRun) {
            // A dry run only classifies and commits, with outcome Checked; no writer is made.
            t.commit();
            result.outcome = DuesImportResult::Outcome::Checked;
        } else {
            DuesImportWriter writer(genel_, t, o);
            writer.progress = progress;
            // The writer works in the same transaction, so the commit that follows makes all its
            // writes permanent together, and a failure before it leaves none.
            writer.write(result.rows);
            t.commit();
            result.outcome = DuesImportResult::Outcome::Written;
        }
    } catch (const fb::FbError& e) {
        result.reason = databaseErrorText(e);
    } catch (const DataError& e) {
        result.reason = e.message();
    }
    // Any caught error leaves a reason; the transaction is rolled back when still active, and
    // every written flag is cleared because the rollback undid those writes.
    if (!result.reason.isEmpty()) {
        if (t.isActive())
            t.rollback();
        result.outcome = DuesImportResult::Outcome::Failed;
        for (DuesRow& r : result.rows)
            r.written = false;
    }
    count(result, o.overwrite);
    // The summary is shown for every outcome that gets this far, failures included.
    InfoBox(DuesImportSummary(result, o));
    return result;
}

} // namespace tervona
