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
#include <QSet>

namespace tervona {

namespace {

// Reports progress every this many lines.
constexpr int kProgressStep = 2000;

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
    const int first = o.firstRowHeadings ? 2 : 1;
    const int last = reader.usedRows();
    std::vector<DuesRow> rows;
    rows.reserve(size_t(std::max(0, last - first + 1)));
    for (int r = first; r <= last; ++r) {
        const QString keyText = reader.cellText(keyColumn, r);
        const QString amountText = reader.cellText(amountColumn, r);
        if (keyText.trimmed().isEmpty() && amountText.trimmed().isEmpty())
            continue;
        DuesRow row;
        row.row = r;
        row.keyText = keyText.trimmed();
        const ListedValue key = ReadListedKey(o.key, keyText);
        const ListedValue amount = ReadListedAmount(amountText);
        row.amount = amount.value;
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
        if (progress && (r - first) % kProgressStep == 0)
            progress(QStringLiteral("Satırlar okunuyor"), r - first, last - first + 1);
    }
    return rows;
}

bool keyUsable(const DuesRow& row)
{
    return row.kind != DuesRowKind::BadKey;
}

// Matches the lines to members and their rows of the year and classifies
// them; a branch user sees only the own branch's members.
// How many rows a table has had at most: its key generator's value; -1
// when it cannot be read.
struct TableSizes {
    qint64 members = -1;
    qint64 payments = -1;
};

void classify(std::vector<DuesRow>& rows, fb::Connection& c, fb::Transaction& t, const DuesImportOptions& o,
              const TableSizes& sizes, const std::function<void(const QString&, int, int)>& progress)
{
    QStringList keys;
    {
        QSet<QString> seen;
        for (const DuesRow& r : rows)
            if (keyUsable(r) && !seen.contains(r.keyText)) {
                seen.insert(r.keyText);
                keys << r.keyText;
            }
    }
    const auto members = FindListedMembers(c, t, o.key, keys, LookUpFor(keys.size(), sizes.members));
    const bool headOffice = session().HeadOfficeUser;
    const QString ownBranch = session().UserBranchCode.trimmed();

    std::vector<qint64> matched;
    QHash<qint64, int> firstLine;
    for (DuesRow& r : rows) {
        if (!keyUsable(r))
            continue;
        std::vector<ListedMember> found = members.value(r.keyText);
        const size_t all = found.size();
        if (!headOffice)
            std::erase_if(found, [&ownBranch](const ListedMember& m) { return m.branch != ownBranch; });
        const bool badAmount = r.kind == DuesRowKind::BadAmount;
        if (found.size() == 1) {
            r.member = double(found.front().member);
            r.memberName = found.front().name;
        }
        if (badAmount)
            continue;
        if (found.empty() && all > 0) {
            r.kind = DuesRowKind::OtherBranch;
        } else if (found.empty()) {
            r.kind = DuesRowKind::NotFound;
        } else if (found.size() > 1) {
            r.kind = DuesRowKind::Twice;
            r.detail = QStringLiteral("%1 üye bu kimliği taşıyor").arg(found.size());
        } else if (firstLine.contains(found.front().member)) {
            r.kind = DuesRowKind::Repeated;
            r.detail = QStringLiteral("%1. satırla aynı üye").arg(firstLine.value(found.front().member));
        } else {
            firstLine.insert(found.front().member, r.row);
            r.kind = DuesRowKind::New;
            matched.push_back(found.front().member);
        }
    }

    if (progress)
        progress(QStringLiteral("Ödeme satırları okunuyor"), 0, int(rows.size()));
    const auto yearRows =
        FindYearPaymentRows(c, t, o.year, o.month, matched, LookUpFor(qsizetype(matched.size()), sizes.payments));
    for (DuesRow& r : rows) {
        if (r.kind != DuesRowKind::New)
            continue;
        const std::vector<YearPaymentRow> own = yearRows.value(qint64(r.member));
        if (own.size() > 1) {
            r.kind = DuesRowKind::TwoYearRows;
            r.detail = QStringLiteral("üyenin %1 yılı için %2 ödeme satırı var").arg(o.year).arg(own.size());
            continue;
        }
        if (own.empty())
            continue;
        r.paymentRow = double(own.front().paymentRow);
        r.existing = own.front().amount;
        const double before = r.existing.isNull() ? 0.0 : r.existing.toDouble();
        if (before == 0.0)
            continue;
        r.kind = before == r.amount.toDouble() ? DuesRowKind::Same : DuesRowKind::Replace;
    }
}

void count(DuesImportResult& result, bool overwrite)
{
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
    return LookUpErrorTable({e.message(), e.facts(), {}}).text;
}

} // namespace

int DuesImportResult::count(DuesRowKind kind) const
{
    return int(std::count_if(rows.begin(), rows.end(), [kind](const DuesRow& r) { return r.kind == kind; }));
}

bool IsWritableKind(DuesRowKind kind)
{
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
    reader.close();

    fb::Transaction t(genel_.Tervona_DB);
    try {
        t.start();
        if (progress)
            progress(QStringLiteral("Üyeler eşleştiriliyor"), 0, int(result.rows.size()));
        const TableSizes sizes{genel_.CurrentKodu(QStringLiteral("UYE_GEN")),
                               genel_.CurrentKodu(QStringLiteral("ODEME_GEN"))};
        classify(result.rows, genel_.Tervona_DB, t, o, sizes, progress);
        if (o.dryRun) {
            t.commit();
            result.outcome = DuesImportResult::Outcome::Checked;
        } else {
            DuesImportWriter writer(genel_, t, o);
            writer.progress = progress;
            writer.write(result.rows);
            t.commit();
            result.outcome = DuesImportResult::Outcome::Written;
        }
    } catch (const fb::FbError& e) {
        result.reason = databaseErrorText(e);
    } catch (const DataError& e) {
        result.reason = e.message();
    }
    if (!result.reason.isEmpty()) {
        if (t.isActive())
            t.rollback();
        result.outcome = DuesImportResult::Outcome::Failed;
        for (DuesRow& r : result.rows)
            r.written = false;
    }
    count(result, o.overwrite);
    InfoBox(DuesImportSummary(result, o));
    return result;
}

} // namespace tervona
