#include "shell/mainwindow/changed_records_notice.h"

#include "common/sql_literal.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

namespace tervona {

QString ChangedRecordsQuery(const QString& branchCode, const QDate& day)
{
    // A branch code is typed in by users: it goes in as a literal, so a
    // quote in it cannot end the text early.
    return QStringLiteral("SELECT DEGISTIRLENLER.*,UYE.* FROM DEGISTIRLENLER LEFT JOIN UYE ON "
                          "(UYE.BLUYEKODU=DEGISTIRLENLER.BLUYKODU) WHERE UYE.SUBEKODU=")
        + SqlText(branchCode.isNull() ? QStringLiteral("") : branchCode)
        + QStringLiteral(" AND DEGISTIRLENLER.TARIHI=") + SqlDate(day);
}

bool HasChangedRecords(fb::Connection& connection, fb::Transaction& transaction, const QString& branchCode,
                       const QDate& day)
{
    fb::Statement query(connection, transaction);
    query.prepare(ChangedRecordsQuery(branchCode, day));
    const auto cursor = query.openCursor();
    return cursor->fetch();
}

} // namespace tervona
