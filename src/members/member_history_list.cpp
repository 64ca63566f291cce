#include "members/member_history_list.h"

#include "data/d_genel.h"
#include "data/helpers/row_counting.h"
#include "members/list_scope.h"
#include "members/member_history.h"

namespace tervona {

MemberHistoryList::MemberHistoryList(MemberHistoryModule& module)
    : module_(module),
      query_(module.genel().Tervona_DB, module.genel().Tervona_Tr, QStringLiteral("UyeGecmis_Q"))
{
}

void MemberHistoryList::readCaptions()
{
    captions_ = module_.captions();
}

FilterValues MemberHistoryList::clearedFilter() const
{
    FilterValues values;
    if (!CurrentFilterScope().headOffice) {
        QString name, code;
        OwnBranch(module_.genel(), name, code);
        values.insert(history_filter::kBranchCode, code);
    }
    return values;
}

void MemberHistoryList::open(const FilterValues& values, int sortIndex, bool reverse)
{
    FilterScope scope = CurrentFilterScope();
    if (!scope.headOffice) {
        QString name;
        OwnBranch(module_.genel(), name, scope.userBranchCode);
    }
    query_.close();
    query_.setSelectSql(MemberHistoryStatement(values, scope, captions_, sortIndex, reverse));
    query_.open();
}

int MemberHistoryList::countRows()
{
    return query_.isActive() ? CountRows(query_, module_.genel().NewKodu_Tr, QStringLiteral("UYEGECMIS"),
                                         QStringLiteral("UYEGECMIS.BLGECMISKODU"))
                             : -1;
}

double MemberHistoryList::currentMemberKey()
{
    if (!query_.isActive() || query_.isEmpty())
        return 0;
    return query_.value(QStringLiteral("BLUYEKODU")).toDouble();
}

const std::vector<ListColumnDef>& MemberHistoryColumns()
{
    static const std::vector<ListColumnDef> columns = [] {
        const std::pair<const char*, const char*> shown[] = {
            {"TARIH", "Tarih"},
            {"ISLEMADI", "İşlem"},
            {"ADSOYAD", "Adı Soyadı"},
            {"SUBEKODU", "Şube Kodu"},
            {"ALANADI", "Alan"},
            {"ESKIDEGER", "Eski Değer"},
            {"YENIDEGER", "Yeni Değer"},
            {"KULLANICI", "Kullanıcı"},
            {"PROGRAMKULLANICI", "Program Kullanıcısı"},
            {"ISTASYON", "İş İstasyonu"},
        };
        std::vector<ListColumnDef> list;
        for (const auto& [field, caption] : shown)
            list.push_back({QString::fromLatin1(field), QString::fromUtf8(caption), false});
        // Offered through the grid's customisation.
        list.push_back({QStringLiteral("PROGRAMADI"), QStringLiteral("Program"), true});
        list.push_back({QStringLiteral("ALAN"), QStringLiteral("Sütun"), true});
        list.push_back({QStringLiteral("BLUYEKODU"), QStringLiteral("Bil. Üye Kodu"), true});
        return list;
    }();
    return columns;
}

} // namespace tervona
