/*
 * Builds the transfer list's filter: the member list's fields minus nine keys, the SQL lines of a
 * query over members that have a transfer date, and the form values that "Temizle" puts back.
 * TransferFilterStatement starts from fixed SELECT and WHERE lines. It adds the two branch groups,
 * then the remaining fields from TransferFilterFields, then the sort line. A branch user's branch
 * line comes from the session scope, not from the form.
 */
#include "members/transfer_list_filter.h"

#include "common/sql_literal.h"
#include "common/text_rules.h"

#include <QSet>

namespace tervona {

const std::vector<FilterField>& TransferFilterFields()
{
    // Built on the first call, keeping the order of MemberFilterFields; later calls return the
    // same vector.
    static const std::vector<FilterField> fields = [] {
        // Keys left out of the transfer form; a key that MemberFilterFields lacks changes nothing.
        const QSet<QString> left{
            QStringLiteral("SOSGUVNO"),       QStringLiteral("KONFGYK"),        QStringLiteral("SENGYK"),
            QStringLiteral("SUBEGYK"),        member_filter::kIstifaNoFrom,     member_filter::kIstifaNoTo,
            QStringLiteral("BRANSI"),         QStringLiteral("ISTIFATARIHI_BAS"), QStringLiteral("ISTIFATARIHI_SON"),
        };
        std::vector<FilterField> kept;
        for (const FilterField& f : MemberFilterFields())
            if (!left.contains(f.key))
                kept.push_back(f);
        return kept;
    }();
    return fields;
}

QStringList TransferFilterStatement(const FilterValues& values, const FilterScope& scope, int sortIndex, bool reverse)
{
    using namespace transfer_filter;
    FilterStatement statement({QStringLiteral("SELECT * FROM UYE"), QStringLiteral("WHERE BLUYEKODU>0"),
                               QStringLiteral(" AND  NAKILTARIHI is not null")});
    if (scope.headOffice) {
        // For the head office the branch name is matched as a prefix and the code exactly, both
        // taken from the form.
        statement.add({{}, QStringLiteral(" AND UPPER(SUBEADI) LIKE("), FilterKind::Prefix}, values.value(kBranchName));
        statement.add({{}, QStringLiteral(" AND UPPER(SUBEKODU)="), FilterKind::Code}, values.value(kBranchCode));
    } else {
        // The branch fields are filled with the own branch and locked; the
        // line is written from the session, so the form cannot widen it.
        statement.addLine(QStringLiteral(" AND UPPER(SUBEKODU)=") + SqlText(CodeUpper(scope.userBranchCode)));
    }
    // The former-branch group is added for every user, so a branch user can still narrow the own
    // list by the branch the member left.
    statement.add({{}, QStringLiteral(" AND UPPER(TAYINYERI) LIKE("), FilterKind::Prefix}, values.value(kFormerName));
    statement.add({{}, QStringLiteral(" AND UPPER(TAYINYERKODU)="), FilterKind::Code}, values.value(kFormerCode));
    statement.addAll(TransferFilterFields(), values);
    const auto& sorts = MemberSortEntries();
    // An index outside the entries, for example -1 or sorts.size(), falls back to the first sort
    // entry.
    const int sort = (sortIndex >= 0 && sortIndex < int(sorts.size())) ? sortIndex : 0;
    statement.setOrder(sorts[size_t(sort)].line, reverse);
    return statement.lines();
}

FilterValues ClearedTransferFilter(const FilterScope& scope, const QString& ownBranchName, const QString& ownBranchCode)
{
    FilterValues values;
    // The head office gets an empty set, so every field clears; a branch user gets the own branch
    // name and code back in the first group.
    if (!scope.headOffice) {
        values.insert(transfer_filter::kBranchName, ownBranchName);
        values.insert(transfer_filter::kBranchCode, ownBranchCode);
    }
    return values;
}

} // namespace tervona
