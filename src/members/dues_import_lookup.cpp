#include "members/dues_import_lookup.h"

#include "common/text_rules.h"
#include "data/fb/fb_statement.h"
#include "members/payment_months.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace tervona {

namespace {

// Keys a statement (measured on a million members: 1,000 a statement in
// an IN list is ten times slower than 20).
constexpr int kBatch = 20;
// Reading a whole table costs about a third of looking up each of its
// rows by index (wide member rows, measured on a million members).
constexpr qint64 kReadAllFactor = 3;

QString markers(int count) {
  QString s;
  s.reserve(count * 2);
  for (int i = 0; i < count; ++i)
    s += i ? QStringLiteral(",?") : QStringLiteral("?");
  return s;
}

// Runs a statement ending in an IN list of "?" over all values, in
// batches; the fixed parameters come before the list. The last batch
// repeats its last value, so one prepared statement serves all. Each row
// comes with the position of its batch's first value.
template <typename Value, typename OnRow>
void inBatches(fb::Connection &c, fb::Transaction &t, const QString &head,
               const QVariantList &fixed, const std::vector<Value> &values,
               OnRow onRow) {
  if (values.empty())
    return;
  const int size = int(std::min<size_t>(kBatch, values.size()));
  fb::Statement s(c, t);
  s.prepare(head + QStringLiteral(" IN (") + markers(size) + QLatin1Char(')'));
  for (size_t from = 0; from < values.size(); from += size) {
    int p = 0;
    for (const QVariant &v : fixed)
      s.setParam(p++, v);
    for (int i = 0; i < size; ++i)
      s.setParam(
          p++, QVariant(values[std::min(values.size() - 1, from + size_t(i))]));
    auto cursor = s.openCursor();
    while (cursor->fetch())
      onRow(*cursor, from);
  }
}

template <typename OnRow>
void everyRow(fb::Connection &c, fb::Transaction &t, const QString &sql,
              const QVariantList &params, OnRow onRow) {
  fb::Statement s(c, t);
  s.prepare(sql);
  for (int p = 0; p < params.size(); ++p)
    s.setParam(p, params[p]);
  auto cursor = s.openCursor();
  while (cursor->fetch())
    onRow(*cursor);
}

QString nameOf(const fb::Cursor &row, int first) {
  return (row.value(first).toString().trimmed() + QLatin1Char(' ') +
          row.value(first + 1).toString().trimmed())
      .trimmed();
}

QString memberNumberText(const QVariant &value) {
  return value.isNull() ? QString() : QString::number(qint64(value.toDouble()));
}

QString keyColumn(DuesKey key) {
  return key == DuesKey::Tc         ? QStringLiteral("TCKIMLIKNO")
         : key == DuesKey::MemberNo ? QStringLiteral("UYENO")
                                    : QStringLiteral("SUBEUYENO");
}

QString monthColumn(const ListedLookup &what) {
  return PaymentMonths()[size_t(what.month - 1)].column;
}

// The key of a member row as ReadListedKey gives a list's key.
QString listedKeyOf(DuesKey key, const QVariant &value) {
  return key == DuesKey::MemberNo
             ? memberNumberText(value)
             : TrUpper(value.toString()).remove(QLatin1Char(' '));
}

// The member columns start at `first`: BLUYEKODU, SUBEKODU, ADI, SOYADI.
// Keys above 0 only, as every list has it; tested here rather than in
// the statement, where the server would read the whole key index for it.
// A member with several rows of the year comes once for each.
ListedMember *addMember(std::vector<ListedMember> &members,
                        const fb::Cursor &row, int first) {
  const qint64 member = qint64(row.value(first).toDouble());
  if (member <= 0)
    return nullptr;
  for (ListedMember &m : members)
    if (m.member == member)
      return &m;
  members.push_back({member,
                     row.value(first + 1).toString().trimmed(),
                     nameOf(row, first + 2),
                     {}});
  return &members.back();
}

// The payment row's columns start at `first`: BLODKODU and the month;
// null when the member has no row of the year.
void addYearRow(ListedMember *m, const fb::Cursor &row, int first) {
  const QVariant paymentRow = row.value(first);
  if (m && !paymentRow.isNull())
    m->yearRows.push_back(
        {qint64(paymentRow.toDouble()), row.value(first + 1)});
}

// The keys of a batch as a table of their positions and texts. Joined to
// the members, every member row is compared with its own key only: under
// an IN list the server compares each row found with every value of the
// list, in the Turkish collation.
QString tcKeyTable(int count) {
  QStringList rows;
  for (int i = 0; i < count; ++i)
    rows << QStringLiteral("SELECT %1 AS I, CAST(? AS VARCHAR(11) CHARACTER "
                           "SET WIN1254) COLLATE PXW_TURK AS K "
                           "FROM RDB$DATABASE")
                .arg(i);
  return rows.join(QStringLiteral(" UNION ALL "));
}

// Members by T.C. number with their rows of the year, twenty keys a
// statement.
void findByTcNumber(fb::Connection &c, fb::Transaction &t,
                    const ListedLookup &what, const std::vector<QString> &keys,
                    std::vector<std::vector<ListedMember>> &found) {
  const int size = int(std::min<size_t>(kBatch, keys.size()));
  fb::Statement s(c, t);
  // the same expression as the member index, so that it is used
  s.prepare(QStringLiteral(
                "SELECT L.I, U.BLUYEKODU, U.SUBEKODU, U.ADI, U.SOYADI, "
                "U.TCKIMLIKNO, O.BLODKODU, O.%1 "
                "FROM (%2) L JOIN UYE U ON (UPPER(U.TCKIMLIKNO) COLLATE "
                "PXW_TURK) = L.K "
                "LEFT JOIN ODEME O ON O.BLUYEKODU = U.BLUYEKODU AND O.YIL = ?")
                .arg(monthColumn(what), tcKeyTable(size)));
  for (size_t from = 0; from < keys.size(); from += size_t(size)) {
    // the last batch repeats its last key
    for (int i = 0; i < size; ++i)
      s.setParam(i, keys[std::min(keys.size() - 1, from + size_t(i))]);
    s.setParam(size, what.year);
    auto cursor = s.openCursor();
    while (cursor->fetch()) {
      const fb::Cursor &row = *cursor;
      const size_t at =
          std::min(keys.size() - 1, from + size_t(row.value(0).toInt()));
      // the collation may find more than the exact text the list has
      if (listedKeyOf(DuesKey::Tc, row.value(5)) != keys[at])
        continue;
      addYearRow(addMember(found[at], row, 1), row, 6);
    }
  }
}

// Members by member number with their rows of the year, twenty keys a
// statement.
void findByMemberNumber(fb::Connection &c, fb::Transaction &t,
                        const ListedLookup &what,
                        const std::vector<QString> &keys,
                        std::vector<std::vector<ListedMember>> &found) {
  std::vector<double> numbers;
  numbers.reserve(keys.size());
  for (const QString &k : keys)
    numbers.push_back(double(k.toLongLong()));
  const QString head = QStringLiteral("SELECT U.BLUYEKODU, U.SUBEKODU, U.ADI, "
                                      "U.SOYADI, U.UYENO, O.BLODKODU, O.%1 "
                                      "FROM UYE U LEFT JOIN ODEME O ON "
                                      "O.BLUYEKODU = U.BLUYEKODU AND O.YIL = ? "
                                      "WHERE U.UYENO")
                           .arg(monthColumn(what));
  // a row belongs to one of its batch's keys
  inBatches(c, t, head, {QVariant(what.year)}, numbers,
            [&](const fb::Cursor &row, size_t from) {
              const QString k = listedKeyOf(DuesKey::MemberNo, row.value(4));
              const size_t end = std::min(keys.size(), from + size_t(kBatch));
              for (size_t i = from; i < end; ++i)
                if (keys[i] == k) {
                  addYearRow(addMember(found[i], row, 0), row, 5);
                  return;
                }
            });
}

// Every member with a key, then the year's payment rows of those found.
void findByReadingAll(fb::Connection &c, fb::Transaction &t,
                      const ListedLookup &what,
                      const std::vector<QString> &keys,
                      std::vector<std::vector<ListedMember>> &found) {
  QHash<QString, size_t> wanted;
  wanted.reserve(qsizetype(keys.size()));
  for (size_t i = 0; i < keys.size(); ++i)
    wanted.insert(keys[i], i);
  const QString column = keyColumn(what.key);
  everyRow(c, t,
           QStringLiteral("SELECT BLUYEKODU, SUBEKODU, ADI, SOYADI, %1 FROM "
                          "UYE WHERE %1 IS NOT NULL")
               .arg(column),
           {}, [&](const fb::Cursor &row) {
             const auto at =
                 wanted.constFind(listedKeyOf(what.key, row.value(4)));
             if (at != wanted.cend())
               addMember(found[*at], row, 0);
           });

  QHash<qint64, ListedMember *> byKey;
  for (auto &members : found)
    for (ListedMember &m : members)
      byKey.insert(m.member, &m);
  if (byKey.isEmpty())
    return;
  const QString select =
      QStringLiteral("SELECT BLUYEKODU, BLODKODU, %1 FROM ODEME WHERE YIL = ?")
          .arg(monthColumn(what));
  auto onRow = [&byKey](const fb::Cursor &row, size_t = 0) {
    addYearRow(byKey.value(qint64(row.value(0).toDouble())), row, 1);
  };
  if (LookUpFor(byKey.size(), what.paymentRows) == LookUp::ByReadingAll) {
    everyRow(c, t, select, {QVariant(what.year)}, onRow);
  } else {
    // in key order, so that neighbouring index pages are read together
    std::vector<double> members;
    members.reserve(size_t(byKey.size()));
    for (auto at = byKey.cbegin(); at != byKey.cend(); ++at)
      members.push_back(double(at.key()));
    std::sort(members.begin(), members.end());
    inBatches(c, t, select + QStringLiteral(" AND BLUYEKODU"),
              {QVariant(what.year)}, members, onRow);
  }
}

} // namespace

LookUp LookUpFor(qsizetype keys, qint64 tableRows) {
  return tableRows >= 0 && qint64(keys) * kReadAllFactor > tableRows
             ? LookUp::ByReadingAll
             : LookUp::ByIndex;
}

std::vector<std::vector<ListedMember>>
FindListedMembers(fb::Connection &c, fb::Transaction &t,
                  const ListedLookup &what, const std::vector<QString> &keys) {
  std::vector<std::vector<ListedMember>> found(keys.size());
  if (keys.empty())
    return found;
  if (what.key == DuesKey::BranchMemberNo ||
      LookUpFor(qsizetype(keys.size()), what.memberRows) ==
          LookUp::ByReadingAll)
    findByReadingAll(c, t, what, keys, found);
  else if (what.key == DuesKey::Tc)
    findByTcNumber(c, t, what, keys, found);
  else
    findByMemberNumber(c, t, what, keys, found);
  for (auto &members : found)
    for (ListedMember &m : members)
      std::sort(m.yearRows.begin(), m.yearRows.end(),
                [](const YearPaymentRow &a, const YearPaymentRow &b) {
                  return a.paymentRow < b.paymentRow;
                });
  return found;
}

} // namespace tervona
