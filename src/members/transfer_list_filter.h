#pragma once

#include "members/member_list_filter.h"

namespace tervona {

// The filter form of the transfer list: the member list's conditions
// without the resignation-number, resignation-date, delegate,
// social-security-number, branch-of-study and birthday ones, and two
// branch groups: the branch the member is in now and the one it left.

namespace transfer_filter {
// "Tayin edildiği şube": the member's branch now.
inline const QString kBranchName = QStringLiteral("SUBEADI");
inline const QString kBranchCode = QStringLiteral("SUBEKODU");
// "Tayinden önceki şube": the branch the member left.
inline const QString kFormerName = QStringLiteral("TAYINYERI");
inline const QString kFormerCode = QStringLiteral("TAYINYERKODU");
} // namespace transfer_filter

inline const QString kTransferListTitle = QStringLiteral("Tayin Listesi");

// The fields other than the two branch groups, in the order their lines
// are added.
const std::vector<FilterField>& TransferFilterFields();

// SELECT, the WHERE line, the transferred-only line, the branch groups,
// one line per filled field, the sort line (the member list's eighteen)
// and " DESC" when reversed. A branch user's list is always that of the
// own branch, whatever the form holds.
QStringList TransferFilterStatement(const FilterValues& values, const FilterScope& scope, int sortIndex,
                                    bool reverse);

// What "Temizle" leaves in the form: a branch user's own branch in the
// first group.
FilterValues ClearedTransferFilter(const FilterScope& scope, const QString& ownBranchName,
                                   const QString& ownBranchCode);

} // namespace tervona
