#pragma once

#include <QString>
#include <QStringList>

namespace tervona::schema {

// The member history UYEGECMIS: one row per changed column of a member,
// written by the triggers of UYE in the transaction of the change, so
// that every writer is recorded and a rolled-back change leaves nothing.
//
//   BLGECMISKODU  key: a value of UYEGECMIS_GEN for each change, times
//                 kHistoryKeyStep, plus the column's place
//   BLUYEKODU     the member
//   ISLEM         "E" the member was added, "D" changed, "S" deleted
//   ALAN          the UYE column
//   ESKIDEGER, YENIDEGER  the values as text: dates as 05.03.2024, whole
//                 numbers without a fraction
//   KULLANICI     the database account that made the change
//   PROGRAMKULLANICI  the program's user as the session declared it; on
//                 the embedded engine every session is SYSDBA
//   ISTASYON      the workstation: host name and address
//   PROGRAMADI    the program the workstation ran
//   TARIH         the server's time of the change
//   SUBEKODU, ADSOYAD  the member's branch and name at that time
inline const QString kHistoryTable = QStringLiteral("UYEGECMIS");
inline const QString kHistoryGenerator = QStringLiteral("UYEGECMIS_GEN");
inline const QString kHistoryProcedure = QStringLiteral("UYEGECMIS_YAZ");
inline const QString kHistoryInsertTrigger = QStringLiteral("UYE_GECMIS_AI");
inline const QString kHistoryUpdateTrigger = QStringLiteral("UYE_GECMIS_AU");
inline const QString kHistoryDeleteTrigger = QStringLiteral("UYE_GECMIS_AD");
// The context variable (namespace USER_SESSION) that names the program's
// user of a session.
inline const QString kHistoryUserVariable = QStringLiteral("TERVONA_KULLANICI");

// Room for the columns of one change in the keys of its rows.
inline constexpr int kHistoryKeyStep = 256;

// The kinds of ISLEM.
inline constexpr char kHistoryInsert = 'E';
inline constexpr char kHistoryUpdate = 'D';
inline constexpr char kHistoryDelete = 'S';

// CREATE TABLE with its key (indexed the latest first), the generator and
// the index of a member's history by time.
QStringList memberHistoryTable();

// CREATE OR ALTER of the writing procedure and the three triggers, over
// every column of UYE but its key. Each text carries kHistoryRevision, by
// which an administrator login knows whether the database has this
// version of them.
QStringList memberHistoryRoutines();
inline const QString kHistoryRevision = QStringLiteral("uye gecmisi surum 1");

// The privileges the routines need: only the procedure inserts into the
// history, only the triggers run it and draw keys.
QStringList memberHistoryGrants();

} // namespace tervona::schema
