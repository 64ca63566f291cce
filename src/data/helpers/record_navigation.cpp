/*
 * Keeps a count of registrations per list data set in a function-local static table and uses it to
 * move a record card to the prior or next record. NavigateRecord takes one of three paths: it
 * steps the card itself, steps the registered list and reloads the card by that row's key, or asks
 * the server for the nearest key beyond the list's current key. The card is reloaded through
 * SetSelectSQL with a keyField = key filter.
 */
#include "data/helpers/record_navigation.h"

#include "data/helpers/dataset_sql_helpers.h"
#include "common/sql_literal.h"
#include "common/user_dialogs.h"
#include "data/dataset.h"
#include "data/fb/fb_statement.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace tervona {

namespace {

// Maps each data set pointer to its number of live registrations.
QHash<const DataSet*, int>& openLists()
{
    static QHash<const DataSet*, int> lists;
    return lists;
}

// A key as a plain number for the SQL text; NULL when there is none.
QString keyLiteral(const QVariant& value)
{
    if (value.isNull())
        return SqlNumber(std::numeric_limits<double>::quiet_NaN());
    bool ok = false;
    const double d = value.toDouble(&ok);
    return SqlNumber(ok ? d : std::numeric_limits<double>::quiet_NaN());
}

void loadCard(DataSet& card, const QString& table, const QString& keyField, const QString& key)
{
    SetSelectSQL(card, table, keyField + QLatin1Char('=') + key, QString());
}

} // namespace

void registerListDataSet(DataSet* dataSet)
{
    // A null pointer is ignored. A repeated call raises the count, so two list windows on one data
    // set give 2.
    if (dataSet)
        ++openLists()[dataSet];
}

void unregisterListDataSet(DataSet* dataSet)
{
    auto& lists = openLists();
    const auto it = lists.find(dataSet);
    // An unknown pointer is ignored. The entry is erased only when its count reaches zero, so
    // closing one of two windows keeps the data set a list.
    if (it != lists.end() && --it.value() <= 0)
        lists.erase(it);
}

bool isOpenListDataSet(const DataSet* dataSet)
{
    return dataSet && openLists().contains(dataSet);
}

void NavigateRecord(const QString& senderName, DataSet* listDataSet, DataSet& cardDataSet, const QString& keyField,
                    const QString& table)
{
    if (cardDataSet.isEditing()) {
        InfoBox(QString::fromUtf8(kFinishRecordFirst));
        return;
    }
    // Direction comes only from the sender's name: any name without "Prior", for example
    // "NextBtn", goes forward.
    const bool prior = senderName.contains(QLatin1String("Prior"));
    const QString endMessage = QString::fromUtf8(prior ? kAtFirstRecord : kAtLastRecord);

    if (!listDataSet) {
        prior ? cardDataSet.prior() : cardDataSet.next();
        return;
    }

    if (isOpenListDataSet(listDataSet)) {
        // At either end nothing moves, and the card keeps its current record.
        if (prior ? listDataSet->bof() : listDataSet->eof()) {
            InfoBox(endMessage);
            return;
        }
        prior ? listDataSet->prior() : listDataSet->next();
        // The card is read again from the table by the list row's key rather than taken from the
        // list row.
        loadCard(cardDataSet, table, keyField, keyLiteral(listDataSet->value(keyField)));
        return;
    }

    // No list window: the neighbour by key in the whole table.
    const QString current = keyLiteral(listDataSet->value(keyField));
    // FIRST 1 with ascending order for next, or DESC for prior, gives the nearest key. For
    // example, going back from key 10 runs WHERE key<10 ORDER BY key DESC and gets 9 when that key
    // exists.
    const QString sql = QStringLiteral("SELECT FIRST 1 ") + keyField + QStringLiteral(" FROM ") + table
        + QStringLiteral("\r\nWHERE ") + keyField + (prior ? QLatin1Char('<') : QLatin1Char('>')) + current
        + QStringLiteral("\r\nORDER BY ") + keyField + (prior ? QStringLiteral(" DESC") : QString());
    const QVariant found = fb::Statement::scalar(cardDataSet.connection(), cardDataSet.transaction(), sql);
    const double key = found.isNull() ? 0.0 : found.toDouble();
    // A null result (no neighbour, or a NULL current key, since a comparison with NULL matches
    // nothing) becomes 0, as does a non-finite value. Any rounded key not above zero shows the end
    // message instead of loading, so keys of 0 or below are never reached this way.
    const qint64 whole = std::isfinite(key) ? qint64(std::llround(key)) : 0;
    if (whole > 0)
        loadCard(cardDataSet, table, keyField, SqlInt(whole));
    else
        InfoBox(endMessage);
}

} // namespace tervona
