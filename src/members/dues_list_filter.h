#pragma once

#include "members/member_list_filter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace tervona {

// The filter form of the dues list: the member list's fields it keeps,
// the payment group (year, month, paid or unpaid), the sort choices, and
// the two statements, the list and its totals, made from one list of
// conditions so that the totals always sum exactly the rows listed.

namespace dues_filter {
inline const QString kYear = QStringLiteral("ISLEMYILI");
inline const QString kMonth = QStringLiteral("AIDATAYI");
inline const QString kPayment = QStringLiteral("ODEME");
} // namespace dues_filter

// " Ödeme ": every row of the year, or those with or without an amount in
// the chosen month.
inline const QString kAllPayments = QStringLiteral("Hepsi");
inline const QString kPaidPayments = QStringLiteral("Ödenenler");
inline const QString kUnpaidPayments = QStringLiteral("Ödenmenyeler");
const QStringList& DuesPaymentChoices();
// "Aidat Ayı": a blank, then "OCAK" … "ARALIK".
const QStringList& DuesMonthChoices();

// The member list's fields the dues list offers, in the member list's
// order of lines.
const std::vector<FilterField>& DuesFilterFields();
// "Üye No" to "İstifa Tarihi", the first ten of the member list.
const std::vector<SortEntry>& DuesSortEntries();

// The year of the filter when one is typed (digits only); empty otherwise.
QString DuesYear(const FilterValues& values);

// The conditions after the join: the branch, one line per filled field,
// the year, and the month when one is chosen and " Ödeme " is not
// "Hepsi". Without a year there is no statement to make: empty.
QStringList DuesConditions(const FilterValues& values, const FilterScope& scope);

// "SELECT * FROM UYE U, ODEME O", "WHERE U.BLUYEKODU >0",
// "AND U.BLUYEKODU=O.BLUYEKODU", the conditions, the sort line and " DESC"
// when reversed.
QStringList DuesListStatement(const FilterValues& values, const FilterScope& scope, int sortIndex, bool reverse);
// The monthly sums per year over the same rows.
QStringList DuesTotalsStatement(const FilterValues& values, const FilterScope& scope);

// What "Temizle" leaves in the form: a branch user's own branch, the
// year of today, no month, "Hepsi".
FilterValues ClearedDuesFilter(const FilterScope& scope, const QString& ownBranchName, const QString& ownBranchCode,
                               const QDate& today);

// The month " Ödeme " puts into "Aidat Ayı": none for "Hepsi", today's
// month otherwise.
QString MonthForPaymentChoice(const QString& choice, const QDate& today);

} // namespace tervona
