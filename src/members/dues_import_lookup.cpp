#include "members/dues_import_lookup.h"

#include "common/text_rules.h"
#include "data/fb/fb_statement.h"
#include "members/payment_months.h"

#include <QSet>

#include <algorithm>

namespace tervona {

namespace {

// Values a statement: the server compares every row it finds with every
// value of the IN list, so long lists cost more than they save (measured
// on a million members: 1,000 a statement is ten times slower than 20).
constexpr int kBatch = 20;
// Reading a whole table costs about a third of looking up each of its
// rows by index (wide member rows, measured on a million members).
constexpr qint64 kReadAllFactor = 3;

QString markers(int count)
{
    QString s;
    s.reserve(count * 2);
    for (int i = 0; i < count; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
}

// Runs a statement ending in an IN list of "?" over all values, in
// batches; the fixed parameters come before the list. The last batch
// repeats its last value, so one prepared statement serves all.
template <typename Value, typename OnRow>
void inBatches(fb::Connection& c, fb::Transaction& t, const QString& head, const QVariantList& fixed,
               const std::vector<Value>& values, OnRow onRow)
{
    if (values.empty())
        return;
    const int size = int(std::min<size_t>(kBatch, values.size()));
    fb::Statement s(c, t);
    s.prepare(head + QStringLiteral(" IN (") + markers(size) + QLatin1Char(')'));
    for (size_t from = 0; from < values.size(); from += size) {
        int p = 0;
        for (const QVariant& v : fixed)
            s.setParam(p++, v);
        for (int i = 0; i < size; ++i)
            s.setParam(p++, QVariant(values[std::min(values.size() - 1, from + size_t(i))]));
        auto cursor = s.openCursor();
        while (cursor->fetch())
            onRow(*cursor);
    }
}

template <typename OnRow>
void everyRow(fb::Connection& c, fb::Transaction& t, const QString& sql, const QVariantList& params, OnRow onRow)
{
    fb::Statement s(c, t);
    s.prepare(sql);
    for (int p = 0; p < params.size(); ++p)
        s.setParam(p, params[p]);
    auto cursor = s.openCursor();
    while (cursor->fetch())
        onRow(*cursor);
}

QString nameOf(const fb::Cursor& row, int first)
{
    return (row.value(first).toString().trimmed() + QLatin1Char(' ') + row.value(first + 1).toString().trimmed())
        .trimmed();
}

QString memberNumberText(const QVariant& value)
{
    return value.isNull() ? QString() : QString::number(qint64(value.toDouble()));
}

} // namespace

LookUp LookUpFor(qsizetype keys, qint64 tableRows)
{
    return tableRows >= 0 && qint64(keys) * kReadAllFactor > tableRows ? LookUp::ByReadingAll : LookUp::ByIndex;
}

QHash<QString, std::vector<ListedMember>> FindListedMembers(fb::Connection& c, fb::Transaction& t, DuesKey key,
                                                            const QStringList& keys, LookUp how)
{
    QHash<QString, std::vector<ListedMember>> found;
    if (keys.isEmpty())
        return found;
    // Keys above 0 only, as every list has it; tested here rather than in
    // the statement, where the server would read the whole key index for it.
    auto add = [&found](const QString& k, const fb::Cursor& row) {
        const qint64 member = qint64(row.value(0).toDouble());
        if (member > 0)
            found[k].push_back({member, row.value(1).toString().trimmed(), nameOf(row, 2)});
    };
    const QString select = QStringLiteral("SELECT BLUYEKODU, SUBEKODU, ADI, SOYADI, ");
    const QString column = key == DuesKey::Tc         ? QStringLiteral("TCKIMLIKNO")
                           : key == DuesKey::MemberNo ? QStringLiteral("UYENO")
                                                      : QStringLiteral("SUBEUYENO");
    auto keyOf = [key](const fb::Cursor& row) {
        const QVariant v = row.value(4);
        return key == DuesKey::MemberNo ? memberNumberText(v) : TrUpper(v.toString()).remove(QLatin1Char(' '));
    };
    if (how == LookUp::ByReadingAll || key == DuesKey::BranchMemberNo) {
        const QSet<QString> wanted(keys.begin(), keys.end());
        everyRow(c, t, select + column + QStringLiteral(" FROM UYE WHERE ") + column + QStringLiteral(" IS NOT NULL"),
                 {}, [&](const fb::Cursor& row) {
                     const QString k = keyOf(row);
                     if (wanted.contains(k))
                         add(k, row);
                 });
        return found;
    }
    auto onRow = [&](const fb::Cursor& row) { add(keyOf(row), row); };
    if (key == DuesKey::Tc) {
        // the same expression as the member index, so that it is used
        inBatches(c, t, select + QStringLiteral("TCKIMLIKNO FROM UYE WHERE (UPPER(TCKIMLIKNO) COLLATE PXW_TURK)"), {},
                  std::vector<QString>(keys.begin(), keys.end()), onRow);
    } else {
        std::vector<double> numbers;
        numbers.reserve(size_t(keys.size()));
        for (const QString& k : keys)
            numbers.push_back(double(k.toLongLong()));
        inBatches(c, t, select + QStringLiteral("UYENO FROM UYE WHERE UYENO"), {}, numbers, onRow);
    }
    return found;
}

QHash<qint64, std::vector<YearPaymentRow>> FindYearPaymentRows(fb::Connection& c, fb::Transaction& t, int year,
                                                               int month, const std::vector<qint64>& members,
                                                               LookUp how)
{
    QHash<qint64, std::vector<YearPaymentRow>> rows;
    if (members.empty())
        return rows;
    const QString select = QStringLiteral("SELECT BLUYEKODU, BLODKODU, ") + PaymentMonths()[size_t(month - 1)].column
                           + QStringLiteral(" FROM ODEME WHERE YIL = ?");
    if (how == LookUp::ByReadingAll) {
        const QSet<qint64> wanted(members.begin(), members.end());
        everyRow(c, t, select, {QVariant(year)}, [&](const fb::Cursor& row) {
            const qint64 member = qint64(row.value(0).toDouble());
            if (wanted.contains(member))
                rows[member].push_back({qint64(row.value(1).toDouble()), row.value(2)});
        });
    } else {
        inBatches(c, t, select + QStringLiteral(" AND BLUYEKODU"), {QVariant(year)},
                  std::vector<double>(members.begin(), members.end()), [&rows](const fb::Cursor& row) {
                      rows[qint64(row.value(0).toDouble())].push_back(
                          {qint64(row.value(1).toDouble()), row.value(2)});
                  });
    }
    for (auto& list : rows)
        std::sort(list.begin(), list.end(),
                  [](const YearPaymentRow& a, const YearPaymentRow& b) { return a.paymentRow < b.paymentRow; });
    return rows;
}

} // namespace tervona
