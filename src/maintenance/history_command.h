#pragma once

#include <QDate>
#include <QTextStream>

namespace tervona {

class D_Genel;

// "tervona-admin history": the member history as tab-separated text, one
// change a line under a line of titles: time, kind, member key, member
// name, branch code, field, old value, new value, user, workstation.
// With a member key, that member's changes the latest first (from `since`
// on when a day is given too); with only a day, every change from the
// start of that day on, in the order they were made. Tabs and line breaks
// inside values are written as blanks.
void PrintMemberHistory(D_Genel& genel, double memberKey, const QDate& since, QTextStream& out);

// "13.12.2026" or "2026-12-13"; an invalid date for anything else.
QDate ParseHistoryDay(const QString& text);

} // namespace tervona
