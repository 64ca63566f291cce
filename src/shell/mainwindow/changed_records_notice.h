#pragma once

#include <QDate>
#include <QString>

namespace tervona {

namespace fb {
class Connection;
class Transaction;
}

// The changes of acceptance dates and decision numbers made today to
// members of the user's branch. A branch user who has some is shown the
// change list after logging in; head-office users never are.
QString ChangedRecordsQuery(const QString& branchCode, const QDate& day);

// True when the query finds at least one row. The caller decides by the
// session whether to ask at all.
bool HasChangedRecords(fb::Connection& connection, fb::Transaction& transaction, const QString& branchCode,
                       const QDate& day);

} // namespace tervona
