#pragma once

#include "common/list_filter.h"

#include <QString>
#include <vector>

namespace tervona {

// The filter form of the member list: its fields by key, the lines they
// add, the sort choices, and what "Temizle" leaves in the form.

namespace member_filter {
// Keys of the fields that are not a plain UYE column.
inline const QString kUyeNoFrom = QStringLiteral("UYENO_BAS");
inline const QString kUyeNoTo = QStringLiteral("UYENO_SON");
inline const QString kIstifaNoFrom = QStringLiteral("ISTIFANO_BAS");
inline const QString kIstifaNoTo = QStringLiteral("ISTIFANO_SON");
inline const QString kBirthdayToday = QStringLiteral("DOGUMGUNU");
// Range fields are the column followed by one of these.
inline const QString kFrom = QStringLiteral("_BAS");
inline const QString kTo = QStringLiteral("_SON");
} // namespace member_filter

// The three lists the window serves.
inline const QString kMemberListTitle = QStringLiteral("Üye Listesi");
inline const QString kResignedListTitle = QStringLiteral("İstifa Eden Üyeler");
inline const QString kBirthdayListTitle = QStringLiteral(" Doğum Günü Olan Üyeler");

// Who may see what: a head-office user filters by branch like any other
// field, a branch user always sees only the own branch.
struct FilterScope {
    bool headOffice = true;
    QString userBranchCode;
};

// The fields other than the branch, in the order their lines are added.
const std::vector<FilterField>& MemberFilterFields();

// The eighteen sort choices; the first, "Üye No", is the default.
const std::vector<SortEntry>& MemberSortEntries();

// The statement "Filtrele" runs: SELECT, the WHERE line, the branch, one
// line per filled field, today's birthdays when ticked, the sort line and
// " DESC" when reversed.
QStringList MemberFilterStatement(const FilterValues& values, const FilterScope& scope, int sortIndex,
                                  bool reverse);

// What "Temizle" leaves in the form: a branch user's own branch, and
// "İSTİFA" as the status in the resignation list.
FilterValues ClearedMemberFilter(const FilterScope& scope, const QString& ownBranchName,
                                 const QString& ownBranchCode, const QString& listTitle);

} // namespace tervona
