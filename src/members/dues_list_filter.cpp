/*
 * Defines the choices of the dues filter form and turns its values into SQL lines. DuesConditions
 * is the shared core: branch scope, the kept member fields, the year, and an optional paid or
 * unpaid month test. DuesListStatement and DuesTotalsStatement both wrap the same conditions, so
 * the sums cover exactly the rows listed. Both are empty when no year is given.
 */
#include "members/dues_list_filter.h"

#include "common/sql_literal.h"
#include "members/payment_months.h"

#include <QSet>

namespace tervona {

const QStringList& DuesPaymentChoices()
{
    static const QStringList choices{kAllPayments, kPaidPayments, kUnpaidPayments};
    return choices;
}

const QStringList& DuesMonthChoices()
{
    static const QStringList months = [] {
        // The leading blank means "no month", which shifts every month one place: "OCAK" is at 1
        // here but at 0 in PaymentMonths().
        QStringList m{QString()};
        for (const PaymentMonth& month : PaymentMonths())
            m << month.upperName;
        return m;
    }();
    return months;
}

const std::vector<FilterField>& DuesFilterFields()
{
    static const std::vector<FilterField> fields = [] {
        // Not offered here: "Tc No", "Branşı", "Yasa No", the telephone,
        // birth place, parents', children and special code fields of the
        // second page, the assignment and form dates.
        static const QSet<QString> kept{
            QStringLiteral("ADI"), QStringLiteral("SOYADI"), QStringLiteral("SOSYALGUVENLIK"),
            QStringLiteral("KURUMADI"), QStringLiteral("ISYERIADI"), QStringLiteral("ISYERIKODU"),
            QStringLiteral("ISYERITIPI"), QStringLiteral("UNVANI"), QStringLiteral("SENGOREVI"),
            QStringLiteral("SENGOREVI2"), QStringLiteral("UYEDURUMU"), QStringLiteral("UYEDURUMSEBEP"),
            QStringLiteral("ILCE"), QStringLiteral("IL"), QStringLiteral("OZELKOD1"), QStringLiteral("OZELKOD2"),
            QStringLiteral("KANGRUBU"), QStringLiteral("SENALDIGICEZA"), QStringLiteral("MEDENIDURUM"),
            QStringLiteral("OGRENIMDURUMU"), QStringLiteral("CINSIYET"), member_filter::kUyeNoFrom,
            member_filter::kUyeNoTo, member_filter::kIstifaNoFrom, member_filter::kIstifaNoTo,
            QStringLiteral("KONFGYK"), QStringLiteral("SENGYK"), QStringLiteral("SUBEGYK"), QStringLiteral("SOSGUVNO"),
            QStringLiteral("GRVBASTARIHI_BAS"), QStringLiteral("GRVBASTARIHI_SON"), QStringLiteral("UYEOLUSTARIHI_BAS"),
            QStringLiteral("UYEOLUSTARIHI_SON"), QStringLiteral("DOGUMTARIHI_BAS"), QStringLiteral("DOGUMTARIHI_SON"),
            QStringLiteral("ISTIFATARIHI_BAS"), QStringLiteral("ISTIFATARIHI_SON"), QStringLiteral("KARARSAYISI_BAS"),
            QStringLiteral("KARARSAYISI_SON")};
        std::vector<FilterField> f;
        // The walk goes over the member list's fields, so their order is kept. A key in kept that
        // the member list lacks simply yields nothing.
        for (const FilterField& field : MemberFilterFields())
            if (kept.contains(field.key))
                f.push_back(field);
        return f;
    }();
    return fields;
}

const std::vector<SortEntry>& DuesSortEntries()
{
    // The entries are copied once, as the first ten of the member list's sort entries.
    static const std::vector<SortEntry> entries(MemberSortEntries().begin(), MemberSortEntries().begin() + 10);
    return entries;
}

QString DuesYear(const FilterValues& values)
{
    const QString year = FilterText(values.value(dues_filter::kYear)).trimmed();
    // Only text that passes IsFilterNumber is a year. A year like "2O24" gives an empty result,
    // and with it no statement.
    return IsFilterNumber(year) ? year : QString();
}

QStringList DuesConditions(const FilterValues& values, const FilterScope& scope)
{
    const QString year = DuesYear(values);
    if (year.isEmpty())
        return {};
    FilterStatement conditions{QStringList()};
    // At the head office the typed branch name is a prefix test and the code a typed match. A
    // branch user is always held to the own branch code, quoted by SqlText.
    if (scope.headOffice) {
        conditions.add({{}, QStringLiteral(" AND UPPER(SUBEADI) LIKE("), FilterKind::Prefix},
                       values.value(QStringLiteral("SUBEADI")));
        conditions.add({{}, QStringLiteral(" AND UPPER(SUBEKODU)="), FilterKind::AsTyped},
                       values.value(QStringLiteral("SUBEKODU")));
    } else {
        conditions.addLine(QStringLiteral("AND SUBEKODU=") + SqlText(scope.userBranchCode));
    }
    conditions.addAll(DuesFilterFields(), values);
    // DuesYear allows only a number, which is why the year can be appended without quoting.
    conditions.addLine(QStringLiteral(" AND YIL=") + year);
    const int month = PaymentMonthIndex(FilterText(values.value(dues_filter::kMonth)));
    const QString payment = FilterText(values.value(dues_filter::kPayment)).trimmed();
    // The month test is added only when the month resolves and the payment choice is paid or
    // unpaid. For example, "MART" with kPaidPayments adds " AND (coalesce(<March column>,0) > 0)";
    // since null counts as 0, unpaid also takes empty months.
    if (month >= 0 && (payment == kPaidPayments || payment == kUnpaidPayments)) {
        conditions.addLine(QStringLiteral(" AND (coalesce(") + PaymentMonths()[size_t(month)].column
                           + (payment == kPaidPayments ? QStringLiteral(",0) > 0)") : QStringLiteral(",0) = 0)")));
    }
    return conditions.lines();
}

QStringList DuesListStatement(const FilterValues& values, const FilterScope& scope, int sortIndex, bool reverse)
{
    const QStringList conditions = DuesConditions(values, scope);
    if (conditions.isEmpty())
        return {};
    FilterStatement statement({QStringLiteral("SELECT * FROM UYE U, ODEME O"), QStringLiteral("WHERE U.BLUYEKODU >0"),
                               QStringLiteral("AND U.BLUYEKODU=O.BLUYEKODU")});
    for (const QString& line : conditions)
        statement.addLine(line);
    const auto& sorts = DuesSortEntries();
    // An out-of-range sort index falls back to the first entry, "Üye No", rather than failing.
    const int sort = (sortIndex >= 0 && sortIndex < int(sorts.size())) ? sortIndex : 0;
    statement.setOrder(sorts[size_t(sort)].line, reverse);
    return statement.lines();
}

QStringList DuesTotalsStatement(const FilterValues& values, const FilterScope& scope)
{
    const QStringList conditions = DuesConditions(values, scope);
    if (conditions.isEmpty())
        return {};
    QString head = QStringLiteral("SELECT O.YIL AS YIL");
    for (const PaymentMonth& month : PaymentMonths())
        head += (month.column == PaymentMonths()[0].column ? QStringLiteral(", ") : QStringLiteral(","))
                + QStringLiteral("SUM(O.") + month.column + QStringLiteral(") AS ") + month.sumName;
    head += QStringLiteral(" FROM ODEME O, UYE U WHERE U.BLUYEKODU >0 AND U.BLUYEKODU=O.BLUYEKODU ");
    QStringList lines{head};
    // The conditions already fix YIL, so grouping by year yields one row, or none when nothing
    // matches.
    lines << conditions << QStringLiteral(" GROUP BY O.YIL");
    return lines;
}

FilterValues ClearedDuesFilter(const FilterScope& scope, const QString& ownBranchName, const QString& ownBranchCode,
                               const QDate& today)
{
    FilterValues values = ClearedMemberFilter(scope, ownBranchName, ownBranchCode, QString());
    // The year is stored as text, because DuesYear reads it back through FilterText.
    values.insert(dues_filter::kYear, QString::number(today.year()));
    values.insert(dues_filter::kMonth, QString());
    values.insert(dues_filter::kPayment, kAllPayments);
    return values;
}

QString MonthForPaymentChoice(const QString& choice, const QDate& today)
{
    if (choice != kPaidPayments && choice != kUnpaidPayments)
        return QString();
    // today.month() counts from 1, so April picks PaymentMonths()[3].
    return PaymentMonths()[size_t(today.month() - 1)].upperName;
}

} // namespace tervona
