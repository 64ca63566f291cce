/*
 * Builds select text for data sets from table, where and order fragments written by the caller,
 * then closes the data set, gives it the text and opens it. SetSelectSQL and FillLists hand the
 * text over as separate lines, while OpenTable and OpenSelect join the clauses into one string
 * with CRLF. The default order from firstFieldOrder is always read before close(). LookupValue
 * borrows a query, saves its select lines and gives them back afterwards.
 */
#include "data/helpers/dataset_sql_helpers.h"

#include "data/dataset.h"
#include "data/dataset_scroll_guard.h"

namespace tervona {

namespace {

// The line break placed between the clauses of the single-string selects built by OpenTable and
// OpenSelect.
const QString kCrLf = QStringLiteral("\r\n");

// The name of the data set's first field for ordering, or the first
// column's position when the data set has never been opened.
QString firstFieldOrder(const DataSet& dataSet)
{
    // A calculated first field also falls back to "1", and "ORDER BY 1" sorts by the first column
    // of the select list.
    if (dataSet.fieldCount() > 0 && !dataSet.fieldDef(0).isCalculated())
        return dataSet.fieldDef(0).name;
    return QStringLiteral("1");
}

void runAfterScroll(DataSet& dataSet)
{
    // Does nothing when no handler is set or while ScrollGuard reports itself active.
    if (dataSet.afterScroll && !ScrollGuard::active())
        dataSet.afterScroll(dataSet);
}

} // namespace

bool IsEditing(const DataSet& dataSet)
{
    return dataSet.isEditing();
}

QString CurrentTextOr(DataSet& dataSet, const QString& column, const QString& fallback)
{
    // The checks run in this order so that value() is only read from an open, non-empty data set
    // that has the column. Text made only of spaces also gives fallback; any other text is
    // returned as it is, untrimmed.
    if (!dataSet.isActive() || dataSet.isEmpty() || !dataSet.hasField(column))
        return fallback;
    const QString text = dataSet.value(column).toString();
    return text.trimmed().isEmpty() ? fallback : text;
}

void SetSelectSQL(DataSet& dataSet, const QString& table, const QString& where, const QString& orderBy)
{
    // An explicit orderBy wins. For example, table UYE with an empty where and order and a first
    // field ID gives the lines "SELECT * FROM UYE" and "ORDER BY ID".
    const QString order = orderBy.isEmpty() ? firstFieldOrder(dataSet) : orderBy;
    dataSet.close();
    QStringList lines{QStringLiteral("SELECT * FROM ") + table};
    if (!where.isEmpty())
        lines << QStringLiteral("WHERE ") + where;
    lines << QStringLiteral("ORDER BY ") + order;
    dataSet.setSelectSql(lines);
    dataSet.open();
}

bool OpenTable(DataSet& dataSet, const QString& table, const QString& where, const QString& orderBy)
{
    // Unlike SetSelectSQL, no default order is added here, so an empty orderBy leaves the rows in
    // the server's order.
    dataSet.close();
    QString text = QStringLiteral("SELECT * FROM ") + table;
    if (!where.isEmpty())
        text += kCrLf + QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        text += kCrLf + QStringLiteral(" ORDER BY ") + orderBy;
    dataSet.setSelectSql(text);
    dataSet.open();
    // Opening a data set with rows has already run it.
    if (dataSet.isEmpty())
        runAfterScroll(dataSet);
    return !dataSet.isEmpty();
}

bool OpenSelect(DataSet& dataSet, const QString& table, const QString& fields, const QString& where,
                const QString& orderBy, SelectUse use)
{
    // Only an Editable data set gets the first-field default. For example, fields "AD, SOYAD",
    // table UYE, where "NO=5" with use Query gives "SELECT AD, SOYAD FROM UYE\r\nWHERE NO=5\r\n",
    // and the text ends on that CRLF.
    QString order = orderBy;
    if (order.isEmpty() && use == SelectUse::Editable)
        order = firstFieldOrder(dataSet);
    dataSet.close();
    QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + table + kCrLf;
    if (!where.isEmpty())
        text += QStringLiteral("WHERE ") + where + kCrLf;
    if (!order.isEmpty())
        text += QStringLiteral("ORDER BY ") + order;
    dataSet.setSelectSql(text);
    dataSet.open();
    return !dataSet.isEmpty();
}

bool OpenTableWhere(DataSet& dataSet, const QString& table, const QString& where, const QString& orderBy,
                    SelectUse use)
{
    return OpenSelect(dataSet, table, QStringLiteral("*"), where, orderBy, use);
}

QString LookupValue(DataSet& query, const QString& table, const QString& field, const QString& where)
{
    // reopen is decided up front from the saved text. A query whose saved lines are only blank
    // gets them back but is left closed.
    const QStringList remembered = query.selectSql();
    // A query that never had a text has nothing to go back to.
    const bool reopen = !remembered.join(QString()).trimmed().isEmpty();
    // Stays empty when no row matches; when several rows match, only the first row's value is
    // read.
    QString result;
    try {
        query.setSelectSql(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where);
        query.open();
        if (!query.isEmpty())
            result = query.fieldByName(field).asString();
    } catch (const std::exception&) {
        // The lookup's error is the one to report; the query gets its text
        // back all the same, and a failure to reopen it is not reported over
        // that error.
        try {
            query.setSelectSql(remembered);
            if (reopen)
                query.open();
        } catch (const std::exception&) {
        }
        throw;
    }
    // This restore matches the one in the handler, but here a failure to reopen is raised to the
    // caller.
    query.setSelectSql(remembered);
    if (reopen)
        query.open();
    return result;
}

void FillLists(DataSet& query, const QString& table, const QString& field, const QString& where,
               const QString& orderBy, const QList<ListTarget>& lists)
{
    // Every non-null list is cleared before the query runs, so a failing query leaves the lists
    // cleared, with Plain ones holding only " ". Null entries are skipped in both loops.
    for (const ListTarget& list : lists) {
        if (!list.items)
            continue;
        list.items->clear();
        if (list.kind == ListKind::Plain)
            list.items->append(QStringLiteral(" "));
    }
    QStringList lines{QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ") + table};
    if (!where.isEmpty())
        lines << QStringLiteral("WHERE ") + where;
    if (!orderBy.isEmpty())
        lines << QStringLiteral("ORDER BY ") + orderBy;
    query.setSelectSql(lines);
    query.open();
    // Each row's first column goes to every list in turn. For example, rows A and B filled into
    // one Plain and one DataBound list give [" ", A, B] and [A, B].
    for (; !query.eof(); query.next()) {
        const QString item = query.field(0).asString();
        for (const ListTarget& list : lists)
            if (list.items)
                list.items->append(item);
    }
}

void RequeryKeepPosition(DataSet& dataSet)
{
    dataSet.requeryKeepPosition();
}

} // namespace tervona
