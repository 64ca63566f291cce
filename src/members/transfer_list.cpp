/*
 * Wraps NakilListe_Q, the transfer list's query. open rebuilds its statement from the filter
 * values and the session's filter scope, and the cleared filter is seeded with the own branch's
 * name and code. The row count and current key come from shared helpers, and the grid columns are
 * derived once from the member list.
 */
#include "members/transfer_list.h"

#include "data/d_genel.h"
#include "members/list_scope.h"
#include "members/member_rows.h"

namespace tervona {

TransferList::TransferList(D_Genel& genel)
    : genel_(genel), query_(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("NakilListe_Q"))
{
    AddDelegateFlagTexts(query_);
}

FilterValues TransferList::clearedFilter() const
{
    QString name, code;
    OwnBranch(genel_, name, code);
    return ClearedTransferFilter(CurrentFilterScope(), name, code);
}

void TransferList::open(const FilterValues& values, int sortIndex, bool reverse)
{
    query_.close();
    query_.setSelectSql(TransferFilterStatement(values, CurrentFilterScope(), sortIndex, reverse));
    query_.open();
}

int TransferList::countRows()
{
    return CountListedMembers(query_, genel_);
}

double TransferList::currentMemberKey()
{
    return CurrentMemberKey(query_);
}

const std::vector<ListColumnDef>& TransferListColumns()
{
    static const std::vector<ListColumnDef> columns = [] {
        const QStringList dropped{QStringLiteral("SENDIKAHIZMETKOLU_C"), QStringLiteral("SENDIKADOSYANO_C"),
                                  QStringLiteral("SENDIKAADI_C"), QStringLiteral("KURUMHIZMETKOLU_C")};
        const QStringList moved{QStringLiteral("TAYINYERKODU"), QStringLiteral("TAYINYERI")};
        std::vector<ListColumnDef> list, former;
        // The first pass collects the two assignment columns in member-list order so they can be
        // inserted again at another place.
        for (const ListColumnDef& c : MemberListColumns())
            if (moved.contains(c.field))
                former.push_back(c);
        for (const ListColumnDef& c : MemberListColumns()) {
            if (dropped.contains(c.field) || moved.contains(c.field))
                continue;
            list.push_back(c);
            // The collected columns go right after SUBEADI, so a member list without a SUBEADI
            // column leaves them out entirely.
            if (c.field == QLatin1String("SUBEADI"))
                list.insert(list.end(), former.begin(), former.end());
        }
        return list;
    }();
    return columns;
}

} // namespace tervona
