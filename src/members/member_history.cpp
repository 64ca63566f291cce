/*
 * Reads the rows of the member history table into HistoryEntry values and turns their parts into
 * display text. captions() fetches the override captions from the lowest-keyed settings row.
 * read() appends the caller's WHERE and ORDER clauses to a fixed column list, then fills one entry
 * per fetched row, including the column's caption. memberHistory and changesSince only supply
 * those clauses. The four free functions format a change's kind, user, station and time for the
 * lists.
 */
#include "members/member_history.h"

#include "common/sql_literal.h"
#include "data/d_genel.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/schema/member_history_schema.h"

namespace tervona {

namespace {

// read() takes values by position, so the index of each column here must match the row->value(i)
// calls; inserting a column shifts them all.
const QString kColumns = QStringLiteral(
    "SELECT BLGECMISKODU, BLUYEKODU, TARIH, ISLEM, ALAN, ESKIDEGER, YENIDEGER, KULLANICI, PROGRAMKULLANICI, "
    "ISTASYON, PROGRAMADI, SUBEKODU, ADSOYAD FROM UYEGECMIS");

QString text(const fb::Cursor& row, int column)
{
    return row.value(column).toString().trimmed();
}

} // namespace

QString HistoryKindText(QChar kind)
{
    switch (kind.unicode()) {
    case schema::kHistoryInsert:
        return QStringLiteral("Ekleme");
    case schema::kHistoryUpdate:
        return QStringLiteral("Değişiklik");
    case schema::kHistoryDelete:
        return QStringLiteral("Silme");
    default:
        // Any other letter is shown as that character itself.
        return QString(kind);
    }
}

QString HistoryUserText(const QString& account, const QString& programUser)
{
    // Example: account "SYSDBA" with program user "sysdba" gives "SYSDBA"; with "user1" it gives
    // "SYSDBA (user1)".
    if (programUser.isEmpty() || programUser.compare(account, Qt::CaseInsensitive) == 0)
        return account;
    return account + QStringLiteral(" (") + programUser + QLatin1Char(')');
}

QString HistoryStationText(const QString& station, const QString& program)
{
    // The program as its path names it, on either kind of system.
    const QString name = program.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    if (name.isEmpty())
        return station;
    // With no station the result is just "(x.exe)", so no leading blank appears.
    return station.isEmpty() ? QStringLiteral("(") + name + QLatin1Char(')')
                             : station + QStringLiteral(" (") + name + QLatin1Char(')');
}

QString HistoryTimeText(const QDateTime& time)
{
    // Day first, 24-hour clock. An invalid date-time gives an empty string.
    return time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

MemberHistoryModule::MemberHistoryModule(D_Genel& genel) : genel_(genel) {}

MemberFieldCaptions MemberHistoryModule::captions()
{
    MemberFieldCaptions captions;
    QStringList settings;
    for (const auto& pair : MemberFieldCaptions::settingColumns())
        settings << pair.second;
    // Starts the transaction that read() also uses. read() does not start it itself, so it depends
    // on this call happening first.
    genel_.Tervona_Tr.ensureStarted();
    fb::Statement st(genel_.Tervona_DB, genel_.Tervona_Tr);
    // Builds, for example, "SELECT FIRST 1 MERNIS_NO, FORM_NO, ... FROM AYAR ORDER BY BLAYARKODU",
    // which reads the settings row with the lowest key.
    st.prepare(QStringLiteral("SELECT FIRST 1 ") + settings.join(QStringLiteral(", "))
               + QStringLiteral(" FROM AYAR ORDER BY BLAYARKODU"));
    auto row = st.openCursor();
    // With no settings row, no overrides are set. A NULL value turns into an empty string, which
    // keeps the card's label.
    if (row->fetch()) {
        int i = 0;
        for (const auto& pair : MemberFieldCaptions::settingColumns())
            captions.setSettingCaption(pair.first, row->value(i++).toString());
    }
    return captions;
}

std::vector<HistoryEntry> MemberHistoryModule::read(const QString& where, const QString& order)
{
    // Reads the captions again on every call, so each history read costs one extra settings query.
    const MemberFieldCaptions names = captions();
    std::vector<HistoryEntry> out;
    fb::Statement st(genel_.Tervona_DB, genel_.Tervona_Tr);
    // The clauses are pasted in as they come; the callers below build their literals with
    // SqlNumber and SqlDate.
    st.prepare(kColumns + QLatin1Char(' ') + where + QLatin1Char(' ') + order);
    auto row = st.openCursor();
    while (row->fetch()) {
        HistoryEntry e;
        e.key = row->value(0).toDouble();
        e.memberKey = row->value(1).toDouble();
        e.time = row->value(2).toDateTime();
        const QString kind = text(*row, 3);
        // An empty ISLEM gives a null QChar, which HistoryKindText shows as that character.
        e.kind = kind.isEmpty() ? QChar() : kind.at(0);
        e.column = text(*row, 4);
        e.caption = names.caption(e.column);
        e.oldValue = row->value(5).toString();
        e.newValue = row->value(6).toString();
        e.account = text(*row, 7);
        e.programUser = text(*row, 8);
        e.station = text(*row, 9);
        e.program = text(*row, 10);
        e.branchCode = text(*row, 11);
        e.memberName = text(*row, 12);
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<HistoryEntry> MemberHistoryModule::memberHistory(double memberKey)
{
    // Changes with the same TARIH are ordered by history key, newest first.
    return read(QStringLiteral("WHERE BLUYEKODU = ") + SqlNumber(memberKey),
                QStringLiteral("ORDER BY TARIH DESC, BLGECMISKODU DESC"));
}

std::vector<HistoryEntry> MemberHistoryModule::changesSince(const QDate& since)
{
    // Ascending by date and then by key, so the oldest change comes first.
    return read(QStringLiteral("WHERE TARIH >= ") + SqlDate(since), QStringLiteral("ORDER BY TARIH, BLGECMISKODU"));
}

} // namespace tervona
