/*
 * Wraps the change log query "Degis_Q", which runs on the main database's connection and
 * transaction. openDay and open each close the query, set a new statement and reopen it, either
 * for one day of the user's own branch or for a filtered search in the current scope. The row
 * count and current member key read the same query. ChangeLogColumns gives the grid's column list:
 * the fields shown by default, plus the decision number offered through customisation.
 */
#include "members/change_log_list.h"

#include "data/d_genel.h"
#include "data/helpers/row_counting.h"
#include "members/list_scope.h"
#include "members/member_rows.h"

namespace tervona {

ChangeLogList::ChangeLogList(D_Genel& genel)
    : genel_(genel), query_(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("Degis_Q"))
{
}

FilterValues ChangeLogList::clearedFilter() const
{
    // A cleared form for a branch user keeps the user's own branch name and code; at head office
    // it is empty.
    FilterValues values;
    if (!CurrentFilterScope().headOffice) {
        QString name, code;
        OwnBranch(genel_, name, code);
        values.insert(QStringLiteral("SUBEADI"), name);
        values.insert(QStringLiteral("SUBEKODU"), code);
    }
    return values;
}

void ChangeLogList::openDay(const QDate& day)
{
    QString name, code;
    // The day list always uses the logged-in user's own branch code.
    OwnBranch(genel_, name, code);
    // The query must be closed before its statement is replaced.
    query_.close();
    query_.setSelectSql(ChangeLogDayStatement(code, day));
    query_.open();
}

void ChangeLogList::open(const FilterValues& values, int sortIndex, bool reverse)
{
    query_.close();
    query_.setSelectSql(ChangeLogFilterStatement(values, CurrentFilterScope(), sortIndex, reverse));
    query_.open();
}

int ChangeLogList::countRows()
{
    // Returns -1 when no statement is open. Otherwise it counts through NewKodu_Tr with the
    // search's join and key field.
    return query_.isActive() ? CountRows(query_, genel_.NewKodu_Tr, ChangeLogCountTable(), ChangeLogCountField()) : -1;
}

double ChangeLogList::currentMemberKey()
{
    return CurrentMemberKey(query_);
}

const std::vector<ListColumnDef>& ChangeLogColumns()
{
    static const std::vector<ListColumnDef> columns = [] {
        const std::pair<const char*, const char*> table[] = {
            {"UYENO", "Uye No"},
            {"SUBEUYENO", "Şube Üye No"},
            {"SUBEKODU", "Sube Kodu"},
            {"SUBEADI", "Şube Adı"},
            {"TARIHI", "Değiştirilme Tarihi"},
            {"KABULTARIHI", "Kabul Tarihi"},
            {"KARARSAYISI", "Karar Sayısı"},
            {"ADI", "Adı"},
            {"SOYADI", "Soyadı"},
            {"ACIKLAMA", "Değişiklik Açıklaması"},
            {"UNVANI", "Ünvanı"},
            {"TCKIMLIKNO", "Tc No"},
            {"OZELKOD1", "Özel Kod 1"},
            {"OZELKOD2", "Özel Kod 2"},
        };
        std::vector<ListColumnDef> list;
        for (const auto& [field, caption] : table)
            list.push_back({QString::fromLatin1(field), QString::fromUtf8(caption), false});
        // The decision number the change wrote; "Karar Sayısı" is the
        // member's number now. Offered through the grid's customisation.
        list.push_back({QStringLiteral("KABULSAYISI"), QStringLiteral("Kabul Sayısı"), true});
        return list;
    }();
    return columns;
}

} // namespace tervona
