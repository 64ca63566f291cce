#pragma once

#include <QString>

namespace tervona {

class DataSet;

namespace fb {
class Transaction;
}

// Number of rows the data set's select would give, counted by the server
// without reading them: the data set's select lines are copied, the first
// line holding ORDER BY, then GROUP BY, then DESC is dropped (words inside
// quoted literals do not count), and the first remaining line becomes
// "SELECT COUNT(<field>) FROM <table>", so that the WHERE lines that follow
// still apply. A select written on one line with its order therefore
// counts the whole table.
//
// Runs in transaction on the data set's database; a transaction started
// here is committed again. When the server refuses the count the result is
// -1, which the lists show, and the server's message goes to the error log.
int CountRows(DataSet& dataSet, fb::Transaction& transaction, const QString& table, const QString& field);

// The same for a query whose select list runs over several lines: after
// the order lines are gone, the lines between the first one and the WHERE
// line go too. A query without a WHERE line after its first line gives -1.
// Runs in the key-generation transaction.
int CountQueryRows(DataSet& query, fb::Transaction& keyTransaction, const QString& table, const QString& field);

} // namespace tervona
