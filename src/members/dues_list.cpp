/*
 * Keeps the dues list's column layout and its two result queries: one line per member and payment
 * row, and the per-year monthly sums. open() builds both statements from one filter, opens the
 * list and holds back the totals statement. openTotals() then opens the sums and countRows()
 * counts the listed rows on the server; run() calls them in that order. Calculated fields add a
 * row total to the list and a year total to the sums, both added up from the twelve month fields.
 */
#include "members/dues_list.h"

#include "data/d_genel.h"
#include "data/helpers/row_counting.h"
#include "data/session_state.h"
#include "members/member_list.h"
#include "members/member_rows.h"
#include "members/payment_amounts.h"
#include "members/payment_months.h"

#include <QSet>

namespace tervona {

const std::vector<ListColumnDef>& DuesListColumns()
{
    // The list is built on the first call and then kept for the life of the program.
    static const std::vector<ListColumnDef> columns = [] {
        static const QSet<QString> left{
            QStringLiteral("SENDIKAHIZMETKOLU_C"), QStringLiteral("SENDIKADOSYANO_C"), QStringLiteral("SENDIKAADI_C"),
            QStringLiteral("YASANO"), QStringLiteral("KURUMHIZMETKOLU_C"), QStringLiteral("ISADRES"),
            QStringLiteral("NAKILTARIHI"), QStringLiteral("KONFGYK_STR"), QStringLiteral("SENGYK_STR"),
            QStringLiteral("SUBEGYK_STR")};
        std::vector<ListColumnDef> list;
        for (const ListColumnDef& column : MemberListColumns()) {
            // Columns named in left are dropped. All the others are copied, two of them with new
            // captions.
            if (left.contains(column.field))
                continue;
            ListColumnDef c = column;
            if (c.field == QLatin1String("TAYINYERKODU"))
                c.caption = QStringLiteral("Tayin Yer Kodu");
            else if (c.field == QLatin1String("TAYINYERI"))
                c.caption = QStringLiteral("Tayin Yeri");
            list.push_back(c);
            // The year, the row total and the twelve month columns go directly after SOYADI. If
            // the member columns have no SOYADI, none of them is added.
            if (c.field == QLatin1String("SOYADI")) {
                list.push_back({QStringLiteral("YIL"), QStringLiteral("Yıl")});
                list.push_back({QStringLiteral("TOPLAM"), QStringLiteral("Yıl Toplamı")});
                for (const PaymentMonth& month : PaymentMonths())
                    list.push_back({month.column, QStringLiteral("Kes.") + month.name});
            }
        }
        return list;
    }();
    return columns;
}

bool IsDuesAmountField(const QString& field)
{
    // TOPLAM is the list's calculated row total and YILTOPLAM the totals' calculated year total;
    // the rest are the month columns and their sum fields.
    if (field == QLatin1String("TOPLAM") || field == QLatin1String("YILTOPLAM"))
        return true;
    for (const PaymentMonth& month : PaymentMonths())
        if (field == month.column || field == month.sumName)
            return true;
    return false;
}

namespace {

// A null month is skipped rather than read, so a row with no amounts at all sums to 0.
QVariant sumOf(DataSet& ds, bool sums)
{
    double total = 0;
    for (const PaymentMonth& month : PaymentMonths()) {
        const QVariant amount = ds.value(sums ? month.sumName : month.column);
        if (!amount.isNull())
            total += amount.toDouble();
    }
    return total;
}

} // namespace

DuesList::DuesList(D_Genel& genel)
    : genel_(genel),
      query_(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("UyeAidat_Q")),
      totals_(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("AidatToplam_Q"))
{
    query_.addCalculatedField(QStringLiteral("TOPLAM"), QMetaType::Double);
    query_.onCalcFields = [](DataSet& ds) { ds.setValue(QStringLiteral("TOPLAM"), sumOf(ds, false)); };
    totals_.addCalculatedField(QStringLiteral("YILTOPLAM"), QMetaType::Double);
    totals_.onCalcFields = [](DataSet& ds) { ds.setValue(QStringLiteral("YILTOPLAM"), sumOf(ds, true)); };
}

FilterValues DuesList::clearedFilter(const QDate& today) const
{
    // The login leaves the user's branch row in Sube_Q.
    DataSet& branch = genel_.Sube_Q;
    QString name = session().UserBranchName;
    QString code = session().UserBranchCode;
    // The branch row replaces the session's values only when Sube_Q is open and holds a row.
    if (branch.isActive() && !branch.isEmpty()) {
        name = branch.value(QStringLiteral("SUBEADI")).toString();
        code = branch.value(QStringLiteral("SUBEKODU")).toString();
    }
    return ClearedDuesFilter(MemberList::currentScope(), name, code, today);
}

bool DuesList::open(const FilterValues& values, int sortIndex, bool reverse)
{
    // Both queries are closed and the held statement cleared first. A year-less filter or a failed
    // open therefore leaves nothing from an earlier run for openTotals() to show.
    query_.close();
    totals_.close();
    totalsStatement_.clear();
    const FilterScope scope = MemberList::currentScope();
    const QStringList list = DuesListStatement(values, scope, sortIndex, reverse);
    if (list.isEmpty())
        return false;
    query_.setSelectSql(list);
    query_.open();
    // The totals statement is kept only once the list has opened. If the list throws, the
    // statement stays empty.
    totalsStatement_ = DuesTotalsStatement(values, scope);
    return true;
}

void DuesList::openTotals()
{
    totals_.close();
    // Sums are never opened without an open list, so they cannot belong to another filter than the
    // one listed.
    if (!query_.isActive() || totalsStatement_.isEmpty())
        return;
    totals_.setSelectSql(totalsStatement_);
    totals_.open();
}

int DuesList::countRows()
{
    // Counting is done over the same UYE/ODEME join by member key, in the NewKodu_Tr transaction.
    // A closed list gives -1.
    return query_.isActive()
               ? CountQueryRows(query_, genel_.NewKodu_Tr, QStringLiteral("UYE U, ODEME O"), QStringLiteral("U.BLUYEKODU"))
               : -1;
}

int DuesList::run(const FilterValues& values, int sortIndex, bool reverse)
{
    if (!open(values, sortIndex, reverse))
        return -1;
    openTotals();
    // The result is -1 when open() made no list, otherwise whatever countRows() returns.
    return countRows();
}

bool DuesList::hasCurrentMember()
{
    // Keys are positive numbers, so 0 or less means the list has no current member.
    return currentMemberKey() > 0;
}

double DuesList::currentMemberKey()
{
    return CurrentMemberKey(query_);
}

QString DuesList::amountText(const QVariant& amount) const
{
    return AmountText(amount, genel_.MoneyDisplayFormat);
}

} // namespace tervona
