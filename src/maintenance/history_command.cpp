/*
 * Prints the member history as tab-separated lines and reads the day a history command is given.
 * PrintMemberHistory takes either one member's entries, filtering them by day itself, or all
 * changes since a day from the module. It then formats each entry through the History*Text helpers
 * and cell before joining the fields with tabs.
 */
#include "maintenance/history_command.h"

#include "members/member_history.h"

#include <QRegularExpression>

namespace tervona {

namespace {

// Takes the value by copy so replace works on its own string. Each tab, CR or LF becomes one
// blank, so "a\r\nb" becomes "a  b" and no value can split a line or a column.
QString cell(QString value)
{
    static const QRegularExpression breaks(QStringLiteral("[\\t\\r\\n]"));
    return value.replace(breaks, QStringLiteral(" "));
}

} // namespace

QDate ParseHistoryDay(const QString& text)
{
    // The input is trimmed and the formats are tried in order; the first valid date wins. A
    // one-digit day or month fails the first format and is taken by the second.
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate day = QDate::fromString(text.trimmed(), QLatin1String(format));
        if (day.isValid())
            return day;
    }
    return {};
}

void PrintMemberHistory(D_Genel& genel, double memberKey, const QDate& since, QTextStream& out)
{
    MemberHistoryModule history(genel);
    std::vector<HistoryEntry> entries;
    // A key of zero or below means every member.
    if (memberKey > 0) {
        // An invalid `since` lets every entry of the member through.
        for (HistoryEntry& e : history.memberHistory(memberKey))
            if (!since.isValid() || e.time.date() >= since)
                entries.push_back(std::move(e));
    } else {
        entries = history.changesSince(since);
    }
    out << "Tarih\tİşlem\tÜye Kodu\tAdı Soyadı\tŞube Kodu\tAlan\tEski Değer\tYeni Değer\tKullanıcı\tİş İstasyonu\n";
    for (const HistoryEntry& e : entries) {
        const QStringList cells = {HistoryTimeText(e.time),
                                   HistoryKindText(e.kind),
                                   QString::number(qint64(e.memberKey)),
                                   e.memberName,
                                   e.branchCode,
                                   e.caption,
                                   e.oldValue,
                                   e.newValue,
                                   HistoryUserText(e.account, e.programUser),
                                   HistoryStationText(e.station, e.program)};
        QStringList clean;
        for (const QString& c : cells)
            clean << cell(c);
        out << clean.join(QLatin1Char('\t')) << "\n";
    }
}

} // namespace tervona
