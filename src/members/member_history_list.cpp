/*
 * Holds the result query of the member history list and defines its grid columns. The caller runs
 * readCaptions before open, so the statement and the field choice share one set of captions. open
 * rebuilds the SQL from the filter values and the user's scope each time it runs. countRows and
 * currentMemberKey read whatever query is open.
 */
#include "members/member_history_list.h"

#include "data/d_genel.h"
#include "data/helpers/row_counting.h"
#include "members/list_scope.h"
#include "members/member_history.h"
#include "members/member_rows.h"

namespace tervona {

MemberHistoryList::MemberHistoryList(MemberHistoryModule& module)
    : module_(module),
      query_(module.genel().Tervona_DB, module.genel().Tervona_Tr, QStringLiteral("UyeGecmis_Q"))
{
}

void MemberHistoryList::readCaptions()
{
    // Until this runs, captions_ is empty and only the card's labels are used.
    captions_ = module_.captions();
}

FilterValues MemberHistoryList::clearedFilter() const
{
    FilterValues values;
    // A head-office user gets an empty filter, so no branch is preset.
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
        // For a branch user, the scope's branch code is taken from OwnBranch, which replaces what
        // CurrentFilterScope held; the name it fills is not used.
        OwnBranch(module_.genel(), name, scope.userBranchCode);
    }
    // Closed before the SQL is replaced, so the new statement runs on a fresh open.
    query_.close();
    query_.setSelectSql(MemberHistoryStatement(values, scope, captions_, sortIndex, reverse));
    query_.open();
}

int MemberHistoryList::countRows()
{
    // Returns -1 when no query is open, so callers can tell that apart from a result with zero
    // rows.
    return query_.isActive() ? CountRows(query_, module_.genel().NewKodu_Tr, QStringLiteral("UYEGECMIS"),
                                         QStringLiteral("UYEGECMIS.BLGECMISKODU"))
                             : -1;
}

double MemberHistoryList::currentMemberKey()
{
    return CurrentMemberKey(query_);
}

const std::vector<ListColumnDef>& MemberHistoryColumns()
{
    // Built once on first call and shared.
    static const std::vector<ListColumnDef> columns = [] {
        const struct {
            const char* field;
            const char* caption;
            int width;
        } shown[] = {
            {"TARIH", "Tarih", 135},          {"ISLEMADI", "İşlem", 80},
            {"ADSOYAD", "Adı Soyadı", 160},   {"SUBEKODU", "Şube Kodu", 70},
            {"ALANADI", "Alan", 150},         {"ESKIDEGER", "Eski Değer", 170},
            {"YENIDEGER", "Yeni Değer", 170}, {"KULLANICI", "Kullanıcı", 110},
            {"PROGRAMKULLANICI", "Program Kullanıcısı", 120}, {"ISTASYON", "İş İstasyonu", 170},
        };
        std::vector<ListColumnDef> list;
        for (const auto& c : shown)
            list.push_back({QString::fromLatin1(c.field), QString::fromUtf8(c.caption), false, c.width});
        // Offered through the grid's customisation.
        list.push_back({QStringLiteral("PROGRAMADI"), QStringLiteral("Program"), true});
        list.push_back({QStringLiteral("ALAN"), QStringLiteral("Sütun"), true});
        list.push_back({QStringLiteral("BLUYEKODU"), QStringLiteral("Bil. Üye Kodu"), true});
        return list;
    }();
    return columns;
}

} // namespace tervona
