#include "members/transfer_list.h"

#include "data/d_genel.h"
#include "data/helpers/row_counting.h"
#include "members/list_scope.h"

namespace tervona {

TransferList::TransferList(D_Genel& genel)
    : genel_(genel), query_(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("NakilListe_Q"))
{
    const char* const flags[][2] = {{"KONFGYK_STR", "KONFGYK"}, {"SENGYK_STR", "SENGYK"}, {"SUBEGYK_STR", "SUBEGYK"}};
    for (const auto& flag : flags)
        query_.addCalculatedField(QLatin1String(flag[0]));
    query_.onCalcFields = [flags](DataSet& ds) {
        for (const auto& flag : flags) {
            const bool set = ds.value(QLatin1String(flag[1])).toString() == QLatin1String("1");
            ds.setValue(QLatin1String(flag[0]), set ? QStringLiteral("Evet") : QString());
        }
    };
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
    return query_.isActive() ? CountRows(query_, genel_.NewKodu_Tr, QStringLiteral("UYE"), QStringLiteral("BLUYEKODU"))
                             : -1;
}

double TransferList::currentMemberKey()
{
    if (!query_.isActive() || query_.isEmpty())
        return 0;
    return query_.value(QStringLiteral("BLUYEKODU")).toDouble();
}

const std::vector<ListColumnDef>& TransferListColumns()
{
    static const std::vector<ListColumnDef> columns = [] {
        const QStringList dropped{QStringLiteral("SENDIKAHIZMETKOLU_C"), QStringLiteral("SENDIKADOSYANO_C"),
                                  QStringLiteral("SENDIKAADI_C"), QStringLiteral("KURUMHIZMETKOLU_C")};
        const QStringList moved{QStringLiteral("TAYINYERKODU"), QStringLiteral("TAYINYERI")};
        std::vector<ListColumnDef> list, former;
        for (const ListColumnDef& c : MemberListColumns())
            if (moved.contains(c.field))
                former.push_back(c);
        for (const ListColumnDef& c : MemberListColumns()) {
            if (dropped.contains(c.field) || moved.contains(c.field))
                continue;
            list.push_back(c);
            if (c.field == QLatin1String("SUBEADI"))
                list.insert(list.end(), former.begin(), former.end());
        }
        return list;
    }();
    return columns;
}

} // namespace tervona
