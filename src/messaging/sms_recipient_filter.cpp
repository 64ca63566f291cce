/*
 * Builds the SQL lines that pick bulk SMS recipients from the member table. SmsFilterKeys fixes
 * which member-list filter fields take part and in what order. smsFields looks each key up once
 * among MemberFilterFields and caches the result, giving the mobile-only key its own flag line.
 * SmsRecipientStatement then fills a FilterStatement with the base select, an optional preset
 * member set, the branch scope, each field's value and a sort line taken from the first ten member
 * sort entries.
 */
#include "messaging/sms_recipient_filter.h"

#include "common/sql_literal.h"

#include <QHash>

namespace tervona {

namespace {

// The server takes at most 1500 values in one IN list; a longer set is
// asked for as several lists joined by OR.
constexpr int kMostInValues = 1500;

// Built on the first call and kept. A key missing from MemberFilterFields gets a
// default-constructed FilterField, because QHash::value returns one for an absent key.
const std::vector<FilterField>& smsFields()
{
    static const std::vector<FilterField> fields = [] {
        QHash<QString, FilterField> memberFields;
        for (const FilterField& f : MemberFilterFields())
            memberFields.insert(f.key, f);
        std::vector<FilterField> list;
        for (const QString& key : SmsFilterKeys()) {
            if (key == sms_filter::kMobileOnly)
                list.push_back({key, QStringLiteral(" AND CEPTEL IS NOT NULL"), FilterKind::Flag});
            else
                list.push_back(memberFields.value(key));
        }
        return list;
    }();
    return fields;
}

// Takes keys[from] through keys[from + count - 1]. For example, from 1 and count 2 joins keys[1]
// and keys[2], each passed through SqlInt and separated by commas.
QString keyList(const QList<qint64>& keys, qsizetype from, qsizetype count)
{
    QStringList parts;
    parts.reserve(count);
    for (qsizetype i = from; i < from + count; ++i)
        parts << SqlInt(keys[i]);
    return parts.join(u',');
}

} // namespace

const QStringList& SmsFilterKeys()
{
    static const QStringList keys = {
        QStringLiteral("ADI"),           QStringLiteral("SOYADI"),       QStringLiteral("SOSYALGUVENLIK"),
        QStringLiteral("KURUMADI"),      QStringLiteral("ISYERIADI"),    QStringLiteral("ISYERIKODU"),
        QStringLiteral("ISYERITIPI"),    QStringLiteral("UNVANI"),       QStringLiteral("SENGOREVI"),
        QStringLiteral("SENGOREVI2"),    QStringLiteral("UYEDURUMU"),    QStringLiteral("UYEDURUMSEBEP"),
        QStringLiteral("ILCE"),          QStringLiteral("IL"),           member_filter::kUyeNoFrom,
        member_filter::kUyeNoTo,         QStringLiteral("OGRENIMDURUMU"), QStringLiteral("MEDENIDURUM"),
        QStringLiteral("CINSIYET"),      QStringLiteral("SENALDIGICEZA"), QStringLiteral("KANGRUBU"),
        QStringLiteral("SOSGUVNO"),      QStringLiteral("KONFGYK"),      QStringLiteral("SENGYK"),
        QStringLiteral("SUBEGYK"),       member_filter::kIstifaNoFrom,   member_filter::kIstifaNoTo,
        sms_filter::kMobileOnly,         QStringLiteral("GRVBASTARIHI_BAS"), QStringLiteral("GRVBASTARIHI_SON"),
        QStringLiteral("UYEOLUSTARIHI_BAS"), QStringLiteral("UYEOLUSTARIHI_SON"), QStringLiteral("DOGUMTARIHI_BAS"),
        QStringLiteral("DOGUMTARIHI_SON"), QStringLiteral("ISTIFATARIHI_BAS"), QStringLiteral("ISTIFATARIHI_SON"),
        QStringLiteral("KARARSAYISI_BAS"), QStringLiteral("KARARSAYISI_SON"),
    };
    return keys;
}

const std::vector<SortEntry>& SmsSortEntries()
{
    static const std::vector<SortEntry> entries = [] {
        const auto& member = MemberSortEntries();
        // MemberSortEntries must hold at least ten entries. Only its first ten are copied, and
        // only once.
        return std::vector<SortEntry>(member.begin(), member.begin() + 10);
    }();
    return entries;
}

QList<qint64> ParseMemberKeySet(const QString& keys)
{
    QList<qint64> result;
    // An input of " 12, x,,7 " splits into " 12", " x" and "7 ". After trimming, 12 and 7 parse
    // and are kept, while x is dropped.
    const QStringList parts = keys.split(u',', Qt::SkipEmptyParts);
    result.reserve(parts.size());
    for (const QString& part : parts) {
        bool number = false;
        const qint64 key = part.trimmed().toLongLong(&number);
        if (number)
            result.append(key);
    }
    return result;
}

QStringList SmsRecipientStatement(const SmsSelection& s)
{
    FilterStatement statement({QStringLiteral("SELECT UYENO,ADI,SOYADI,CEPTEL FROM UYE"),
                               QStringLiteral("WHERE BLUYEKODU>0")});
    if (s.restricted) {
        // An empty preset set becomes the single key 0, which "BLUYEKODU>0" can never match. The
        // statement therefore returns no rows instead of holding an empty "IN ()".
        const QList<qint64> keys = s.memberKeys.isEmpty() ? QList<qint64>{0} : s.memberKeys;
        QStringList lists;
        // For example, 3200 keys give lists of 1500, 1500 and 200, joined by OR inside
        // parentheses. A single list needs no parentheses.
        for (qsizetype from = 0; from < keys.size(); from += kMostInValues)
            lists << QStringLiteral("BLUYEKODU IN (") + keyList(keys, from, qMin<qsizetype>(kMostInValues, keys.size() - from))
                         + u')';
        statement.addLine(lists.size() == 1 ? QStringLiteral("AND ") + lists.first()
                                            : QStringLiteral("AND (") + lists.join(QStringLiteral(" OR ")) + u')');
    }
    // Head office users may filter by a branch name prefix and a branch code. A branch user is
    // always held to their own branch code, whatever the values say.
    if (s.scope.headOffice) {
        statement.add({{}, QStringLiteral(" AND UPPER(SUBEADI) LIKE("), FilterKind::Prefix},
                      s.values.value(QStringLiteral("SUBEADI")));
        statement.add({{}, QStringLiteral(" AND UPPER(SUBEKODU)="), FilterKind::Code},
                      s.values.value(QStringLiteral("SUBEKODU")));
    } else {
        statement.addLine(QStringLiteral("AND SUBEKODU=") + SqlText(s.scope.userBranchCode));
    }
    for (const FilterField& field : smsFields()) {
        // The mobile-only flag adds its fixed line only when its value is true. Every other field
        // is handed to FilterStatement::add together with its value.
        if (field.key == sms_filter::kMobileOnly) {
            if (s.values.value(field.key).toBool())
                statement.addLine(field.line);
            continue;
        }
        statement.add(field, s.values.value(field.key));
    }
    const auto& sorts = SmsSortEntries();
    // An index outside the ten entries falls back to the first entry.
    const int sort = (s.sortIndex >= 0 && s.sortIndex < int(sorts.size())) ? s.sortIndex : 0;
    statement.setOrder(sorts[size_t(sort)].line, s.reverse);
    return statement.lines();
}

} // namespace tervona
