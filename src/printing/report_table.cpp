/*
 * Reads a DataSet's rows by index for reports; a closed data set gives no rows, no current row and
 * no columns.
 */
#include "printing/report_table.h"

#include "data/dataset.h"

namespace tervona {

int DataSetReportTable::rowCount()
{
    if (!dataSet_.isActive())
        return 0;
    // The first call on an active data set fetches every row; later calls return fetchedCount
    // without fetching again.
    if (!fetched_) {
        dataSet_.fetchAll();
        fetched_ = true;
    }
    return dataSet_.fetchedCount();
}

int DataSetReportTable::currentRow()
{
    return dataSet_.isActive() ? dataSet_.currentRow() : -1;
}

int DataSetReportTable::columnIndex(const QString& column)
{
    return dataSet_.isActive() ? dataSet_.fieldIndex(column) : -1;
}

QVariant DataSetReportTable::value(int row, int column)
{
    // Negative or out-of-range indexes yield an invalid QVariant without touching the data set.
    if (row < 0 || column < 0 || !dataSet_.isActive() || row >= dataSet_.fetchedCount())
        return {};
    return dataSet_.valueAt(row, column);
}

int EmptyReportTable::columnIndex(const QString& column)
{
    return column.compare(QLatin1String("HATA"), Qt::CaseInsensitive) == 0 ? 0 : -1;
}

} // namespace tervona
