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

// The members of each identity, keyed as ReadListedKey gives it. T.C.
// numbers and member numbers are looked up by their indexes a thousand
// at a time; branch member numbers have no index and are read in one
// pass over the members.
QHash<QString, std::vector<ListedMember>> FindListedMembers(fb::Connection& c, fb::Transaction& t, DuesKey key,
                                                            const QStringList& keys);

// A member's payment row for the year and the amount of the month in it.
struct YearPaymentRow {
    qint64 paymentRow = 0;  // BLODKODU
    QVariant amount;
};

// The year's payment rows of the members, lowest key first; month 1 to 12.
QHash<qint64, std::vector<YearPaymentRow>> FindYearPaymentRows(fb::Connection& c, fb::Transaction& t, int year,
                                                               int month, const std::vector<qint64>& members);

} // namespace tervona
