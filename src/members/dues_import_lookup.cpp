#include "members/dues_import_lookup.h"

#include "common/text_rules.h"
#include "data/fb/fb_statement.h"
#include "members/payment_months.h"

#include <QSet>

#include <algorithm>

namespace tervona {

namespace {

// The server takes at most 1,500 values in an IN list.
constexpr int kBatch = 1000;

QString markers(int count)
{
    QString s;
    s.reserve(count * 2);
    for (int i = 0; i < count; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
}

// Runs a statement ending in an IN list of "?" over all values, in
// batches; the first fixed parameters come before the list. The last
// batch repeats its last value, so one prepared statement serves all.
template <typename Value, typename OnRow>
void inBatches(fb::Connection& c, fb::Transaction& t, const QString& head, const QString& tail,
               const QVariantList& fixed, const std::vector<Value>& values, OnRow onRow)
{
    if (values.empty())
        return;
    const int size = int(std::min<size_t>(kBatch, values.size()));
    fb::Statement s(c, t);
    s.prepare(head + markers(size) + tail);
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

QString nameOf(const fb::Cursor& row, int first)
{
    return (row.value(first).toString().trimmed() + QLatin1Char(' ') + row.value(first + 1).toString().trimmed())
        .trimmed();
}

} // namespace

QHash<QString, std::vector<ListedMember>> FindListedMembers(fb::Connection& c, fb::Transaction& t, DuesKey key,
                                                            const QStringList& keys)
{
    QHash<QString, std::vector<ListedMember>> found;
    const QString columns = QStringLiteral("SELECT BLUYEKODU, SUBEKODU, ADI, SOYADI, ");
    // Keys above 0 only, as every list has it; tested here rather than in
    // the statement, where the server would read the whole key index for it.
    auto add = [&found](const QString& k, const fb::Cursor& row) {
        const qint64 member = qint64(row.value(0).toDouble());
        if (member > 0)
            found[k].push_back({member, row.value(1).toString().trimmed(), nameOf(row, 2)});
    };
    switch (key) {
    case DuesKey::Tc: {
        const std::vector<QString> values(keys.begin(), keys.end());
        // the same expression as the member index, so that it is used
        inBatches(c, t, columns + QStringLiteral("TCKIMLIKNO FROM UYE WHERE (UPPER(TCKIMLIKNO) COLLATE PXW_TURK) IN ("),
                  QStringLiteral(")"), {}, values,
                  [&](const fb::Cursor& row) { add(TrUpper(row.value(4).toString().trimmed()), row); });
        break;
    }
    case DuesKey::MemberNo: {
        std::vector<double> values;
        values.reserve(size_t(keys.size()));
        for (const QString& k : keys)
            values.push_back(double(k.toLongLong()));
        inBatches(c, t, columns + QStringLiteral("UYENO FROM UYE WHERE UYENO IN ("),
                  QStringLiteral(")"), {}, values,
                  [&](const fb::Cursor& row) { add(QString::number(qint64(row.value(4).toDouble())), row); });
        break;
    }
    case DuesKey::BranchMemberNo: {
        const QSet<QString> wanted(keys.begin(), keys.end());
        fb::Statement s(c, t);
        s.prepare(columns + QStringLiteral("SUBEUYENO FROM UYE WHERE SUBEUYENO IS NOT NULL"));
        auto cursor = s.openCursor();
        while (cursor->fetch()) {
            const QString k = TrUpper(cursor->value(4).toString()).remove(QLatin1Char(' '));
            if (wanted.contains(k))
                add(k, *cursor);
        }
        break;
    }
    }
    return found;
}

QHash<qint64, std::vector<YearPaymentRow>> FindYearPaymentRows(fb::Connection& c, fb::Transaction& t, int year,
                                                               int month, const std::vector<qint64>& members)
{
    QHash<qint64, std::vector<YearPaymentRow>> rows;
    std::vector<double> keys(members.begin(), members.end());
    const QString column = PaymentMonths()[size_t(month - 1)].column;
    inBatches(c, t,
              QStringLiteral("SELECT BLUYEKODU, BLODKODU, ") + column
                  + QStringLiteral(" FROM ODEME WHERE YIL = ? AND BLUYEKODU IN ("),
              QStringLiteral(")"), {QVariant(year)}, keys, [&rows](const fb::Cursor& row) {
                  rows[qint64(row.value(0).toDouble())].push_back({qint64(row.value(1).toDouble()), row.value(2)});
              });
    for (auto& list : rows)
        std::sort(list.begin(), list.end(),
                  [](const YearPaymentRow& a, const YearPaymentRow& b) { return a.paymentRow < b.paymentRow; });
    return rows;
}

} // namespace tervona
