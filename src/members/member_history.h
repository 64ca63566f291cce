#pragma once

#include "members/member_field_captions.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace tervona {

class D_Genel;

// One row of the member history: a column of one member changed, with
// who changed it and where from.
struct HistoryEntry {
    double key = 0;  // BLGECMISKODU
    double memberKey = 0;
    QDateTime time;
    QChar kind;  // 'E' added, 'D' changed, 'S' deleted
    QString column;
    QString caption;
    QString oldValue;
    QString newValue;
    QString account;      // the database account
    QString programUser;  // the program's user the session declared
    QString station;
    QString program;
    QString branchCode;
    QString memberName;
};

// "Ekleme", "Değişiklik", "Silme".
QString HistoryKindText(QChar kind);

// Who made a change as the lists show it: the database account, and the
// program's user beside it when that is another name (on the embedded
// engine every session is SYSDBA).
QString HistoryUserText(const QString& account, const QString& programUser);

// Where a change was made from: the workstation and, in brackets, the
// name of the program it ran ("ofis-3 192.168.1.23 (tervona)").
QString HistoryStationText(const QString& station, const QString& program);

// "13.12.2026 10:15:02".
QString HistoryTimeText(const QDateTime& time);

// Reading the history the triggers of UYE write. Needs no rules of its
// own on the shared data sets; the windows and tervona-admin ask it.
class MemberHistoryModule {
public:
    explicit MemberHistoryModule(D_Genel& genel);
    MemberHistoryModule(const MemberHistoryModule&) = delete;
    MemberHistoryModule& operator=(const MemberHistoryModule&) = delete;

    D_Genel& genel() const { return genel_; }

    // The captions with the organisation's own from the settings row.
    MemberFieldCaptions captions();

    // One member's history, the latest change first; the columns of one
    // save in the order of the table.
    std::vector<HistoryEntry> memberHistory(double memberKey);

    // Every change from `since` on (the start of that day), oldest first.
    std::vector<HistoryEntry> changesSince(const QDate& since);

private:
    std::vector<HistoryEntry> read(const QString& where, const QString& order);

    D_Genel& genel_;
};

} // namespace tervona
