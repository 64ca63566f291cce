#include "members/numbering_list.h"

#include "data/d_genel.h"
#include "data/helpers/row_counting.h"
#include "members/list_scope.h"

namespace tervona {

NumberingList::NumberingList(D_Genel& genel)
    : genel_(genel), query_(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("UyeNo_Ds"))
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

NumberingScope NumberingList::scope() const
{
    QString name, code;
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
    return query_.isActive() ? CountRows(query_, genel_.NewKodu_Tr, QStringLiteral("UYE"), QStringLiteral("BLUYEKODU"))
                             : -1;
}

double NumberingList::currentMemberKey()
{
    if (!query_.isActive() || query_.isEmpty())
        return 0;
    return query_.value(QStringLiteral("BLUYEKODU")).toDouble();
}

const std::vector<ListColumnDef>& NumberingColumns()
{
    static const std::vector<ListColumnDef> columns = [] {
        std::vector<ListColumnDef> list;
        const QStringList leading{QStringLiteral("UYENO"), QStringLiteral("SUBEKODU"), QStringLiteral("SUBEUYENO"),
                                  QStringLiteral("SUBEADI"), QStringLiteral("ADI"), QStringLiteral("SOYADI")};
        for (const QString& field : leading)
            for (const ListColumnDef& c : MemberListColumns())
                if (c.field == field)
                    list.push_back(c);
        const QStringList dropped{QStringLiteral("KURUMHIZMETKOLU_C"), QStringLiteral("YASANO"),
                                  QStringLiteral("ISADRES"), QStringLiteral("NAKILTARIHI")};
        bool from = false;
        for (const ListColumnDef& c : MemberListColumns()) {
            from = from || c.field == QLatin1String("KURUMADI");
            if (!from || dropped.contains(c.field) || leading.contains(c.field))
                continue;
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
