#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tervona {

class DataSet;

// SQL text for data sets. Table names, field lists and the where and
// order fragments are SQL written by the caller, who has already turned
// every value in them into a literal (common/sql_literal.h); nothing here
// adds quotes.

// True in edit or insert state.
bool IsEditing(const DataSet& dataSet);

// The text of a column in the current row, for captions taken from a
// settings row: fallback when the data set is closed or empty, lacks the
// column, or the text is blank.
QString CurrentTextOr(DataSet& dataSet, const QString& column, const QString& fallback = {});

// Closes the data set and gives it the lines
//   SELECT * FROM <table>
//   WHERE <where>                      (only when where is not empty)
//   ORDER BY <orderBy | first field>
// then opens it. Without an order, the data set's first field orders the
// rows; a data set that has never been opened has no fields yet and is
// ordered by its first column instead.
void SetSelectSQL(DataSet& dataSet, const QString& table, const QString& where, const QString& orderBy);

// Closes the data set, gives it "SELECT * FROM <table>" followed by
// " WHERE <where>" and " ORDER BY <orderBy>" lines for the parts given,
// and opens it. An empty result still runs the after-scroll handling once,
// so that whatever follows the current row sees that there is none.
// True when there are rows.
bool OpenTable(DataSet& dataSet, const QString& table, const QString& where = {}, const QString& orderBy = {});

// How a data set is used: an editable data set behind a form, or a query
// that is only read. Without an order, an editable data set is ordered by
// its first field; a query keeps the server's order.
enum class SelectUse { Editable, Query };

// Closes the data set, gives it "SELECT <fields> FROM <table>" with the
// optional WHERE and ORDER BY lines, and opens it. True when there are rows.
bool OpenSelect(DataSet& dataSet, const QString& table, const QString& fields, const QString& where = {},
                const QString& orderBy = {}, SelectUse use = SelectUse::Editable);
// OpenSelect with every field.
bool OpenTableWhere(DataSet& dataSet, const QString& table, const QString& where = {}, const QString& orderBy = {},
                    SelectUse use = SelectUse::Editable);

// Value of field in the first row of "SELECT * FROM <table> WHERE <where>",
// as text; empty when there is no such row. The query is lent: its own
// select text is put back and re-opened afterwards, also when the lookup
// fails.
QString LookupValue(DataSet& query, const QString& table, const QString& field, const QString& where);

// A drop-down list to fill. A plain drop-down starts with a blank item
// (" ") so that nothing can be chosen; a data-bound one starts empty.
enum class ListKind { Plain, DataBound };
struct ListTarget {
    QStringList* items = nullptr;
    ListKind kind = ListKind::Plain;
};

// Clears every list, runs "SELECT <field> FROM <table>" with the optional
// WHERE and ORDER BY lines in query, and adds the first column of every
// row to every list, in row order.
void FillLists(DataSet& query, const QString& table, const QString& field, const QString& where,
               const QString& orderBy, const QList<ListTarget>& lists);

// Re-opens the data set and returns to the record with the same first
// field (DataSet::requeryKeepPosition).
void RequeryKeepPosition(DataSet& dataSet);

} // namespace tervona
