#pragma once

#include "members/dues_import_values.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace tervona {

namespace fb {
class Connection;
class Transaction;
}

// A member whose identity matches a line of the list.
struct ListedMember {
    qint64 member = 0;   // BLUYEKODU
    QString branch;      // SUBEKODU
    QString name;        // ADI SOYADI
};

// How rows are found: by their index, twenty keys a statement, or by
// reading the whole table once, which is cheaper when the keys are more
// than about a third of its rows.
enum class LookUp { ByIndex, ByReadingAll };
LookUp LookUpFor(qsizetype keys, qint64 tableRows);

// The members of each identity, keyed as ReadListedKey gives it. Branch
// member numbers have no index and are always found by reading all.
QHash<QString, std::vector<ListedMember>> FindListedMembers(fb::Connection& c, fb::Transaction& t, DuesKey key,
                                                            const QStringList& keys, LookUp how);

// A member's payment row for the year and the amount of the month in it.
struct YearPaymentRow {
    qint64 paymentRow = 0;  // BLODKODU
    QVariant amount;
};

// The year's payment rows of the members, lowest key first; month 1 to 12.
QHash<qint64, std::vector<YearPaymentRow>> FindYearPaymentRows(fb::Connection& c, fb::Transaction& t, int year,
                                                               int month, const std::vector<qint64>& members,
                                                               LookUp how);

} // namespace tervona
