#pragma once

#include "common/list_filter.h"

#include <QString>
#include <vector>

namespace tervona {

// The filter form of the numbering window: members without a head-office
// number, searched by branch and four date ranges, in one of eight orders.

namespace numbering_filter {
inline const QString kBranchName = QStringLiteral("SUBEADI");
inline const QString kBranchCode = QStringLiteral("SUBEKODU");
} // namespace numbering_filter

inline const QString kNumberingTitle = QStringLiteral("Üye No Verilmesi");

// Who numbers what: the administrator any branch, every other user only
// the own branch.
struct NumberingScope {
    bool administrator = false;
    QString ownBranchCode;
};

// The session's scope: the administrator is the user "Yetkili".
NumberingScope CurrentNumberingScope(const QString& ownBranchCode);

// The date bounds, in the order their lines are added; keys are the
// column followed by "_BAS" or "_SON".
const std::vector<FilterField>& NumberingFilterFields();

// The eight orders; the first, "Şube Kodu", is the default.
const std::vector<SortEntry>& NumberingSortEntries();

// SELECT, the WHERE line (only members without UYENO), the branch, the
// date bounds, the order and " DESC" when reversed. Another user than the
// administrator gets the own branch, whatever the form holds.
QStringList NumberingFilterStatement(const FilterValues& values, const NumberingScope& scope, int sortIndex,
                                     bool reverse);

// What "Temizle" leaves: the own branch code for everybody but the
// administrator.
FilterValues ClearedNumberingFilter(const NumberingScope& scope);

} // namespace tervona
