#pragma once

#include "members/member_field_captions.h"
#include "members/member_list_filter.h"

#include <QDate>

namespace tervona {

// The statement of the member history list "Değişiklik Geçmişi": the
// history rows with the caption of their field (ALANADI) and the kind of
// change in words (ISLEMADI), filtered by the time of the change, the
// user, the member's branch and name at that time, the field and the
// kind.

inline const QString kMemberHistoryTitle = QStringLiteral("Değişiklik Geçmişi");

namespace history_filter {
inline const QString kFrom = QStringLiteral("TARIH_BAS");
inline const QString kTo = QStringLiteral("TARIH_SON");
inline const QString kUser = QStringLiteral("KULLANICI");
inline const QString kBranchCode = QStringLiteral("SUBEKODU");
inline const QString kMemberName = QStringLiteral("ADSOYAD");
inline const QString kField = QStringLiteral("ALAN");  // a caption of the list below
inline const QString kKind = QStringLiteral("ISLEM");  // "Ekleme", "Değişiklik" or "Silme"
} // namespace history_filter

// The captions the field choice offers, sorted.
QStringList HistoryFieldChoices(const MemberFieldCaptions& captions);
// "Ekleme", "Değişiklik", "Silme".
QStringList HistoryKindChoices();

// "Tarih" (the latest change first unless reversed), "Adı Soyadı",
// "Kullanıcı", "Şube Kodu", "Alan".
const std::vector<SortEntry>& MemberHistorySortEntries();

// SELECT with the two worded columns, "WHERE UYEGECMIS.BLGECMISKODU>0",
// the branch (a branch user's own, whatever the form holds), one line per
// filled field, the sort line and " DESC" when it applies. The day range
// takes whole days: "to" includes the changes of that day.
QStringList MemberHistoryStatement(const FilterValues& values, const FilterScope& scope,
                                   const MemberFieldCaptions& captions, int sortIndex, bool reverse);

} // namespace tervona
