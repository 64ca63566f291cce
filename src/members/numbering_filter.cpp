/*
 * Builds the numbering window's statement from the filter form: a fixed SELECT and WHERE line,
 * branch conditions that depend on the user's scope, eight date bounds and one of eight orders.
 * The field and sort tables are built once and shared between calls. The cleared filter fills in
 * the branch code for every user but the administrator, so the form shows the branch that the
 * statement imposes.
 */
#include "members/numbering_filter.h"

#include "common/sql_literal.h"
#include "common/text_rules.h"
#include "data/session_state.h"

namespace tervona {

NumberingScope CurrentNumberingScope(const QString& ownBranchCode)
{
    // Only this exact login name counts as administrator, and QString's == compares
    // case-sensitively.
    return {session().LoginUserName == QLatin1String("Yetkili"), ownBranchCode};
}

const std::vector<FilterField>& NumberingFilterFields()
{
    static const std::vector<FilterField> fields = [] {
        std::vector<FilterField> list;
        // Each column gives two bounds, eight fields in all; GRVBASTARIHI, for example, gives key
        // GRVBASTARIHI_BAS with line " AND GRVBASTARIHI>=" and key GRVBASTARIHI_SON with line "
        // AND GRVBASTARIHI<=".
        for (const char* column : {"GRVBASTARIHI", "UYEOLUSTARIHI", "DOGUMTARIHI", "ISTIFATARIHI"}) {
            const QString name = QLatin1String(column);
            list.push_back({name + QStringLiteral("_BAS"), QStringLiteral(" AND ") + name + QStringLiteral(">="),
                            FilterKind::Date});
            list.push_back({name + QStringLiteral("_SON"), QStringLiteral(" AND ") + name + QStringLiteral("<="),
                            FilterKind::Date});
        }
        return list;
    }();
    return fields;
}

const std::vector<SortEntry>& NumberingSortEntries()
{
    static const std::vector<SortEntry> entries{
        {QStringLiteral("Şube Kodu"), QStringLiteral("ORDER BY SUBEKODU")},
        {QStringLiteral("Adı"), QStringLiteral("ORDER BY ADI")},
        {QStringLiteral("Soyadı"), QStringLiteral("ORDER BY SOYADI")},
        {QStringLiteral("İl"), QStringLiteral("ORDER BY IL")},
        {QStringLiteral("İlçe"), QStringLiteral("ORDER BY ILCE")},
        {QStringLiteral("Göreve Başlama Tarihi"), QStringLiteral("ORDER BY GRVBASTARIHI")},
        {QStringLiteral("Üye Oluş Tarihi"), QStringLiteral("ORDER BY UYEOLUSTARIHI")},
        {QStringLiteral("Şube Üye Numarası"), QStringLiteral("ORDER BY SUBEUYENO")},
    };
    return entries;
}

QStringList NumberingFilterStatement(const FilterValues& values, const NumberingScope& scope, int sortIndex,
                                     bool reverse)
{
    using namespace numbering_filter;
    FilterStatement statement({QStringLiteral("SELECT * FROM UYE"), QStringLiteral("WHERE BLUYEKODU>0 AND UYENO IS NULL")});
    // The administrator's branch conditions come from the form values stored under kBranchName and
    // kBranchCode.
    if (scope.administrator) {
        statement.add({{}, QStringLiteral(" AND UPPER(SUBEADI) LIKE("), FilterKind::Prefix}, values.value(kBranchName));
        statement.add({{}, QStringLiteral(" AND UPPER(SUBEKODU)="), FilterKind::Code}, values.value(kBranchCode));
    } else {
        // Written from the own branch, not from the form: a locked field is
        // no guard for what is numbered.
        statement.addLine(QStringLiteral(" AND UPPER(SUBEKODU)=") + SqlText(CodeUpper(scope.ownBranchCode)));
    }
    statement.addAll(NumberingFilterFields(), values);
    const auto& sorts = NumberingSortEntries();
    // An index outside the eight entries falls back to the first, so both -1 and 8 order by
    // SUBEKODU.
    const int sort = (sortIndex >= 0 && sortIndex < int(sorts.size())) ? sortIndex : 0;
    statement.setOrder(sorts[size_t(sort)].line, reverse);
    return statement.lines();
}

FilterValues ClearedNumberingFilter(const NumberingScope& scope)
{
    FilterValues values;
    // The administrator gets an empty set of values, while every other user keeps the own branch
    // code, which is the branch the statement imposes.
    if (!scope.administrator)
        values.insert(numbering_filter::kBranchCode, scope.ownBranchCode);
    return values;
}

} // namespace tervona
