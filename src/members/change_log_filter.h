#pragma once

#include "members/member_list_filter.h"

#include <QDate>

namespace tervona {

// The change log DEGISTIRLENLER read with its members: today's changes of
// a branch, which branch users are shown after logging in, and the
// head office's search over every change by member and date.

inline const QString kChangeLogTitle = QStringLiteral("Yön. Kur. Kabul Tarihi ve Karar Sayısı Değişiklik Listesi");
inline const QString kChangeLogTodaySuffix = QStringLiteral(" (Bugün)");

namespace change_log_filter {
// Range fields: the acceptance date after the change, the day of the change.
inline const QString kAcceptanceFrom = QStringLiteral("KABULTARIHI_BAS");
inline const QString kAcceptanceTo = QStringLiteral("KABULTARIHI_SON");
inline const QString kChangedFrom = QStringLiteral("TARIHI_BAS");
inline const QString kChangedTo = QStringLiteral("TARIHI_SON");
} // namespace change_log_filter

// The changes saved on `day` for members now in the branch: the branch is
// the member's current one, so a member transferred after the change is
// listed under its new branch. The day goes in as a date literal the
// server reads day first, the form the save writes. In lines, so that the
// row count keeps the conditions; joined by blanks it is one statement.
QStringList ChangeLogDayStatement(const QString& branchCode, const QDate& day);

// The search's fields other than the branch, every member column
// qualified with "UYE.".
const std::vector<FilterField>& ChangeLogFilterFields();

// The member list's eighteen sort choices on the member's columns.
const std::vector<SortEntry>& ChangeLogSortEntries();

// The search: the join, "WHERE DEGISTIRLENLER.BLDGKODU>0", the branch
// (a branch user's own, whatever the form holds), one line per filled
// field, the sort line and " DESC" when reversed.
QStringList ChangeLogFilterStatement(const FilterValues& values, const FilterScope& scope, int sortIndex,
                                     bool reverse);

// The table and field the row count of the search uses.
QString ChangeLogCountTable();
QString ChangeLogCountField();

} // namespace tervona
