/*
 * Wraps UyeNo_Ds, the numbering window's query. open rebuilds its SELECT from the filter values
 * and a scope built from the session's own branch code, and the row count and current key come
 * from shared member-list helpers. The grid columns are derived once from the member list's
 * columns.
 */
#include "members/numbering_list.h"

#include "data/d_genel.h"
#include "members/list_scope.h"
#include "members/member_rows.h"

namespace tervona {

NumberingList::NumberingList(D_Genel& genel)
    : genel_(genel), query_(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("UyeNo_Ds"))
{
    AddDelegateFlagTexts(query_);
}

NumberingScope NumberingList::scope() const
{
    QString name, code;
    // OwnBranch fills both the name and the code, but only the code goes into the scope.
    OwnBranch(genel_, name, code);
    return CurrentNumberingScope(code);
}

void NumberingList::open(const FilterValues& values, int sortIndex, bool reverse)
{
    query_.close();
    query_.setSelectSql(NumberingFilterStatement(values, scope(), sortIndex, reverse));
    query_.open();
}

int NumberingList::countRows()
{
    return CountListedMembers(query_, genel_);
}

double NumberingList::currentMemberKey()
{
    return CurrentMemberKey(query_);
}

const std::vector<ListColumnDef>& NumberingColumns()
{
    static const std::vector<ListColumnDef> columns = [] {
        std::vector<ListColumnDef> list;
        const QStringList leading{QStringLiteral("UYENO"), QStringLiteral("SUBEKODU"), QStringLiteral("SUBEUYENO"),
                                  QStringLiteral("SUBEADI"), QStringLiteral("ADI"), QStringLiteral("SOYADI")};
        // The outer loop runs over the leading names, so these columns keep this order rather than
        // the member list's; a name that is not in the member list is left out.
        for (const QString& field : leading)
            for (const ListColumnDef& c : MemberListColumns())
                if (c.field == field)
                    list.push_back(c);
        const QStringList dropped{QStringLiteral("KURUMHIZMETKOLU_C"), QStringLiteral("YASANO"),
                                  QStringLiteral("ISADRES"), QStringLiteral("NAKILTARIHI")};
        // from turns true at KURUMADI and stays true, so every later column is taken unless it is
        // dropped or is already one of the leading six.
        bool from = false;
        for (const ListColumnDef& c : MemberListColumns()) {
            from = from || c.field == QLatin1String("KURUMADI");
            if (!from || dropped.contains(c.field) || leading.contains(c.field))
                continue;
            // The two record keys are inserted just before OZELKOD1.
            if (c.field == QLatin1String("OZELKOD1")) {
                list.push_back({QStringLiteral("BLUYEKODU"), QStringLiteral("Bil. Üye Kodu")});
                list.push_back({QStringLiteral("BLSUBEKODU"), QStringLiteral("Bil. Sube Kodu")});
            }
            list.push_back({c.field, c.caption});
        }
        return list;
    }();
    return columns;
}

} // namespace tervona
