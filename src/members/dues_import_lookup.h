#pragma once

#include "members/dues_import_values.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace tervona {

namespace fb {
class Connection;
class Transaction;
}

// A member's payment row for the year and the amount of the month in it.
struct YearPaymentRow {
    qint64 paymentRow = 0;  // BLODKODU
    QVariant amount;
};

// A member whose identity matches a line of the list, with the member's
// payment rows of the list's year, lowest key first.
struct ListedMember {
    qint64 member = 0;   // BLUYEKODU
    QString branch;      // SUBEKODU
    QString name;        // ADI SOYADI
    std::vector<YearPaymentRow> yearRows;
};

// What a list is matched by, and how many rows the tables have had at
// most (their key generators' values; -1 when unknown).
struct ListedLookup {
    DuesKey key = DuesKey::Tc;
    int year = 0;
    int month = 1;  // 1 to 12
    qint64 memberRows = -1;
    qint64 paymentRows = -1;
};

// How rows are found: by their index, twenty keys a statement, or by
// reading the whole table once, which is cheaper when the keys are more
// than about a third of its rows.
enum class LookUp { ByIndex, ByReadingAll };
LookUp LookUpFor(qsizetype keys, qint64 tableRows);

// The members of each identity, in the order of `keys` (distinct, as
// ReadListedKey gives them; sorted keys read neighbouring index pages).
// Branch member numbers have no index and are always found by reading all.
std::vector<std::vector<ListedMember>> FindListedMembers(fb::Connection& c, fb::Transaction& t,
                                                         const ListedLookup& what, const std::vector<QString>& keys);

} // namespace tervona
