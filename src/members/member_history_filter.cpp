/*
 * Builds the SELECT lines for the member history list and the choice lists its filter offers.
 * head() writes the SELECT with two CASE columns that turn stored column names and kind letters
 * into words. MemberHistoryStatement then adds one WHERE line for each filled filter value,
 * followed by the sort. The same MemberFieldCaptions must serve both the choices and the
 * statement, because columnOfCaption maps a chosen caption back to its column by comparing it
 * against those captions.
 */
#include "members/member_history_filter.h"

#include "common/sql_literal.h"
#include "common/text_rules.h"
#include "data/schema/member_history_schema.h"
#include "members/member_history.h"

#include <algorithm>

namespace tervona {

namespace {

QString head(const MemberFieldCaptions& captions)
{
    // Cast, so that the words come back without the blanks CASE pads
    // them with.
    QString fields = QStringLiteral("CAST(CASE UYEGECMIS.ALAN");
    // One WHEN per member column, for example "WHEN 'TCKIMLIKNO' THEN 'Mernis-TCNo'", so the
    // statement grows with the table.
    for (const QString& column : MemberFieldCaptions::columns())
        fields += QStringLiteral(" WHEN ") + SqlText(column) + QStringLiteral(" THEN ") + SqlText(captions.caption(column));
    // Names with no caption fall to the ELSE branch and are shown as stored.
    fields += QStringLiteral(" ELSE UYEGECMIS.ALAN END AS VARCHAR(60) CHARACTER SET WIN1254) AS ALANADI");
    QString kinds = QStringLiteral("CAST(CASE UYEGECMIS.ISLEM");
    // There is no ELSE here, so an ISLEM value outside the three kinds gives a NULL ISLEMADI.
    for (char kind : {schema::kHistoryInsert, schema::kHistoryUpdate, schema::kHistoryDelete})
        kinds += QStringLiteral(" WHEN ") + SqlText(QString(QLatin1Char(kind))) + QStringLiteral(" THEN ")
                 + SqlText(HistoryKindText(QLatin1Char(kind)));
    kinds += QStringLiteral(" END AS VARCHAR(20) CHARACTER SET WIN1254) AS ISLEMADI");
    return QStringLiteral("SELECT UYEGECMIS.*, ") + fields + QStringLiteral(", ") + kinds
           + QStringLiteral(" FROM UYEGECMIS");
}

QString columnOfCaption(const MemberFieldCaptions& captions, const QString& caption)
{
    // The first column whose caption matches wins. If two columns share a caption, only the first
    // is filtered on.
    for (const QString& column : MemberFieldCaptions::columns())
        if (captions.caption(column) == caption)
            return column;
    // With no match, the upper-cased text is used as the column name, so a raw column name typed
    // into the field still filters.
    return caption.toUpper();
}

} // namespace

QStringList HistoryFieldChoices(const MemberFieldCaptions& captions)
{
    QStringList out;
    for (const QString& column : MemberFieldCaptions::columns())
        out << captions.caption(column);
    // A locale-aware comparison makes letters such as "Ç" and "Ş" sort near their base letters
    // rather than after "Z". Duplicate captions appear only once in the result.
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    out.removeDuplicates();
    return out;
}

QStringList HistoryKindChoices()
{
    return {HistoryKindText(QLatin1Char(schema::kHistoryInsert)), HistoryKindText(QLatin1Char(schema::kHistoryUpdate)),
            HistoryKindText(QLatin1Char(schema::kHistoryDelete))};
}

const std::vector<SortEntry>& MemberHistorySortEntries()
{
    // Index 0 is handled on its own in MemberHistoryStatement: its direction is inverted there.
    static const std::vector<SortEntry> entries = {
        {QStringLiteral("Tarih"), QStringLiteral("ORDER BY UYEGECMIS.BLGECMISKODU")},
        {QStringLiteral("Adı Soyadı"), QStringLiteral("ORDER BY UYEGECMIS.ADSOYAD")},
        {QStringLiteral("Kullanıcı"), QStringLiteral("ORDER BY UYEGECMIS.KULLANICI")},
        {QStringLiteral("Şube Kodu"), QStringLiteral("ORDER BY UYEGECMIS.SUBEKODU")},
        {QStringLiteral("Alan"), QStringLiteral("ORDER BY UYEGECMIS.ALAN")},
    };
    return entries;
}

QStringList MemberHistoryStatement(const FilterValues& values, const FilterScope& scope,
                                   const MemberFieldCaptions& captions, int sortIndex, bool reverse)
{
    using namespace history_filter;
    // Every later line starts with " AND", so this first condition gives them a WHERE to attach
    // to.
    FilterStatement statement({head(captions), QStringLiteral("WHERE UYEGECMIS.BLGECMISKODU>0")});
    // Only a head-office user filters by the form's branch value. A branch user is always held to
    // their own branch, whatever the form holds.
    if (scope.headOffice)
        statement.add({{}, QStringLiteral(" AND UPPER(UYEGECMIS.SUBEKODU)="), FilterKind::Code}, values.value(kBranchCode));
    else
        statement.addLine(QStringLiteral(" AND UYEGECMIS.SUBEKODU=") + SqlText(scope.userBranchCode));

    const QDate from = values.value(kFrom).toDate();
    if (from.isValid())
        statement.addLine(QStringLiteral(" AND UYEGECMIS.TARIH>=") + FilterDateLiteral(from));
    const QDate to = values.value(kTo).toDate();
    if (to.isValid())
        statement.addLine(QStringLiteral(" AND UYEGECMIS.TARIH<") + FilterDateLiteral(to.addDays(1)));

    const QString user = FilterText(values.value(kUser));
    if (!user.isEmpty()) {
        // Accounts are kept as the server writes them, the program's user
        // names as typed.
        statement.addLine(QStringLiteral(" AND (UPPER(UYEGECMIS.KULLANICI)=") + SqlText(CodeUpper(user))
                          + QStringLiteral(" OR UPPER(UYEGECMIS.PROGRAMKULLANICI)=") + SqlText(TrUpper(user))
                          + QStringLiteral(")"));
    }
    statement.add({{}, QStringLiteral(" AND UPPER(UYEGECMIS.ADSOYAD) LIKE("), FilterKind::Prefix},
                  values.value(kMemberName));
    const QString field = FilterText(values.value(kField));
    if (!field.isEmpty())
        statement.addLine(QStringLiteral(" AND UYEGECMIS.ALAN=") + SqlText(columnOfCaption(captions, field)));
    const QString kind = FilterText(values.value(kKind));
    // The kind arrives as a word and is matched back to its letter. A word that is none of the
    // three adds no condition.
    for (char k : {schema::kHistoryInsert, schema::kHistoryUpdate, schema::kHistoryDelete})
        if (!kind.isEmpty() && kind == HistoryKindText(QLatin1Char(k)))
            statement.addLine(QStringLiteral(" AND UYEGECMIS.ISLEM=") + SqlText(QString(QLatin1Char(k))));

    const auto& sorts = MemberHistorySortEntries();
    // An index out of range falls back to 0, the date sort.
    const int sort = (sortIndex >= 0 && sortIndex < int(sorts.size())) ? sortIndex : 0;
    if (sort == 0) {
        // The keys follow the changes: the latest change first, read along
        // the key's index, and the rows of one save in the order of the
        // table.
        statement.setOrder(QStringLiteral("ORDER BY UYEGECMIS.BLGECMISKODU"), !reverse);
    } else {
        // The other sorts are ascending unless reverse is set.
        statement.setOrder(sorts[size_t(sort)].line, reverse);
    }
    return statement.lines();
}

} // namespace tervona
