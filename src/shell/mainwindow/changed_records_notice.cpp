/*
 * Checks whether today's change-log statement for a branch returns any row. ChangedRecordsQuery
 * joins the statement's parts with spaces, and HasChangedRecords runs it in the caller's
 * transaction.
 */
#include "shell/mainwindow/changed_records_notice.h"

#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "members/change_log_filter.h"

namespace tervona {

QString ChangedRecordsQuery(const QString& branchCode, const QDate& day)
{
    return ChangeLogDayStatement(branchCode, day).join(u' ');
}

bool HasChangedRecords(fb::Connection& connection, fb::Transaction& transaction, const QString& branchCode,
                       const QDate& day)
{
    fb::Statement query(connection, transaction);
    query.prepare(ChangedRecordsQuery(branchCode, day));
    const auto cursor = query.openCursor();
    // One fetched row is enough; no further rows are read.
    return cursor->fetch();
}

} // namespace tervona
