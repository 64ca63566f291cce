/*
 * Builds the SQL text, as a list of lines, that reads the change log DEGISTIRLENLER joined to the
 * member table UYE. It covers a branch's changes on one day and the filtered search with its
 * branch scope, field conditions and sort. The field and sort tables are built once on first use
 * and then shared. The count table and field name the same join for the row count.
 */
#include "members/change_log_filter.h"

#include "common/sql_literal.h"

namespace tervona {

namespace {

// Matched on the member key column of each table; a LEFT JOIN keeps change rows even when no
// member row matches.
const QString kJoin = QStringLiteral(
    "DEGISTIRLENLER LEFT JOIN UYE ON (UYE.BLUYEKODU=DEGISTIRLENLER.BLUYKODU)");

QString head()
{
    return QStringLiteral("SELECT DEGISTIRLENLER.*,UYE.* FROM ") + kJoin;
}

} // namespace

// A null code is turned into an empty string before SqlText.
QStringList ChangeLogDayStatement(const QString& branchCode, const QDate& day)
{
    // A branch code is typed in by users: it goes in as a literal, so a
    // quote in it cannot end the text early.
    return {head(),
            QStringLiteral("WHERE UYE.SUBEKODU=") + SqlText(branchCode.isNull() ? QStringLiteral("") : branchCode),
            QStringLiteral("AND DEGISTIRLENLER.TARIHI=") + SqlDate(day)};
}

const std::vector<FilterField>& ChangeLogFilterFields()
{
    // Built once on first call; the lambda's result is kept in the static for later calls.
    static const std::vector<FilterField> fields = [] {
        using K = FilterKind;
        const struct {
            const char* key;
            const char* line;
            K kind;
        } table[] = {
            {"ADI", " AND UPPER(UYE.ADI) LIKE(", K::Prefix},
            {"SOYADI", " AND UPPER(UYE.SOYADI) LIKE(", K::Prefix},
            {"SOSYALGUVENLIK", " AND UYE.SOSYALGUVENLIK=", K::Equal},
            {"KURUMADI", " AND UPPER(UYE.KURUMADI) LIKE(", K::Prefix},
            {"ISYERIADI", " AND UPPER(UYE.ISYERIADI) LIKE(", K::Prefix},
            {"ISYERIKODU", " AND UYE.ISYERIKODU=", K::Equal},
            {"ISYERITIPI", " AND UPPER(UYE.ISYERITIPI) LIKE(", K::Prefix},
            {"UNVANI", " AND UPPER(UYE.UNVANI) LIKE(", K::Prefix},
            {"SENGOREVI", " AND UPPER(UYE.SENGOREVI) LIKE(", K::Prefix},
            {"SENGOREVI2", " AND UPPER(UYE.SENGOREVI2) LIKE(", K::Prefix},
            {"UYEDURUMU", " AND UYE.UYEDURUMU=", K::Equal},
            {"UYEDURUMSEBEP", " AND UPPER(UYE.UYEDURUMSEBEP) =", K::Equal},
            {"ILCE", " AND UPPER(UYE.ILCE) LIKE(", K::Prefix},
            {"IL", " AND UPPER(UYE.IL) LIKE(", K::Prefix},
            {"TCKIMLIKNO", " AND UPPER(UYE.TCKIMLIKNO) LIKE(", K::Prefix},
            {"OZELKOD1", " AND UPPER(UYE.OZELKOD1) LIKE(", K::Prefix},
            {"OZELKOD2", " AND UPPER(UYE.OZELKOD2) LIKE(", K::Prefix},
            {"KABULTARIHI_BAS", " AND DEGISTIRLENLER.KABULTARIHI>=", K::Date},
            {"KABULTARIHI_SON", " AND DEGISTIRLENLER.KABULTARIHI<=", K::Date},
            {"TARIHI_BAS", " AND DEGISTIRLENLER.TARIHI>=", K::Date},
            {"TARIHI_SON", " AND DEGISTIRLENLER.TARIHI<=", K::Date},
        };
        // Keys are plain Latin-1 names; the SQL fragments are read as UTF-8.
        std::vector<FilterField> list;
        for (const auto& f : table)
            list.push_back({QString::fromLatin1(f.key), QString::fromUtf8(f.line), f.kind});
        return list;
    }();
    return fields;
}

const std::vector<SortEntry>& ChangeLogSortEntries()
{
    // Each member sort line is qualified for the join, e.g. "ORDER BY SOYADI" becomes "ORDER BY
    // UYE.SOYADI".
    static const std::vector<SortEntry> entries = [] {
        std::vector<SortEntry> list;
        for (const SortEntry& e : MemberSortEntries()) {
            QString line = e.line;
            line.replace(QStringLiteral("ORDER BY "), QStringLiteral("ORDER BY UYE."));
            list.push_back({e.caption, line});
        }
        return list;
    }();
    return entries;
}

QStringList ChangeLogFilterStatement(const FilterValues& values, const FilterScope& scope, int sortIndex, bool reverse)
{
    // The first WHERE condition is always present, so every later line can begin with " AND".
    FilterStatement statement({head(), QStringLiteral("WHERE DEGISTIRLENLER.BLDGKODU>0")});
    // Head office: branch name and code come from the form values. Otherwise the user's own branch
    // code is used and the form's branch values are ignored.
    if (scope.headOffice) {
        statement.add({{}, QStringLiteral(" AND UPPER(UYE.SUBEADI) LIKE("), FilterKind::Prefix},
                      values.value(QStringLiteral("SUBEADI")));
        statement.add({{}, QStringLiteral(" AND UPPER(UYE.SUBEKODU)="), FilterKind::Code},
                      values.value(QStringLiteral("SUBEKODU")));
    } else {
        statement.addLine(QStringLiteral(" AND UYE.SUBEKODU=") + SqlText(scope.userBranchCode));
    }
    statement.addAll(ChangeLogFilterFields(), values);
    const auto& sorts = ChangeLogSortEntries();
    // An out-of-range index falls back to the first sort, e.g. -1 or 18 both give entry 0.
    const int sort = (sortIndex >= 0 && sortIndex < int(sorts.size())) ? sortIndex : 0;
    statement.setOrder(sorts[size_t(sort)].line, reverse);
    return statement.lines();
}

QString ChangeLogCountTable()
{
    return kJoin;
}

QString ChangeLogCountField()
{
    return QStringLiteral("DEGISTIRLENLER.BLDGKODU");
}

} // namespace tervona
