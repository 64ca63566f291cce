#pragma once

#include <QDate>

namespace tervona {

class D_Genel;

// Whether the change list is due after a login: for branch users only,
// when members of their branch had their acceptance date or decision
// number changed on that day. Head-office users never see it.
bool ChangedRecordsNoticeDue(D_Genel& genel, const QDate& day = QDate::currentDate());

// Whether the birthday list opens after the first login: AYAR.DOGUMUYAR is
// 1 as read through Ayar_Ds. Only administrator sessions open Ayar_Ds; in
// any other the value reads as 0.
bool BirthdayListWanted(D_Genel& genel);

} // namespace tervona
