/*
 * Presents a data set's fetched rows as a flat Qt table and turns the data set's change notices
 * into the model's reset, insert, remove and dataChanged signals. rows_ counts the rows the view
 * knows of and changes only between the matching begin and end calls. columns_ lists the fields
 * shown; when none were given (allFields_), it is rebuilt from the data set's field names on each
 * reset. Cells are read straight from the data set by field index and formatted by displayText,
 * and more rows are read in batches of fetchBatch as the view asks for them.
 */
#include "dataui/dataset_model.h"

#include "data/dataset.h"

#include <QDate>

namespace tervona {

DataSetModel::DataSetModel(DataSet& dataSet, std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(dataSet), columns_(std::move(columns)), allFields_(columns_.empty())
{
    // An inactive data set shows no rows, and with allFields_ set no columns either, until a reset
    // after it opens fills them.
    rows_ = dataSet_.isActive() ? dataSet_.fetchedCount() : 0;
    if (allFields_ && dataSet_.isActive())
        for (const QString& name : dataSet_.fieldNames())
            columns_.push_back({name, name});
    subscription_ = dataSet_.subscribe([this](const DataSetChange& c) { onChange(c.kind, c.first, c.last); });
}

DataSetModel::~DataSetModel()
{
    dataSet_.unsubscribe(subscription_);
}

void DataSetModel::setColumns(std::vector<Column> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    // An empty list again means every field, but columns_ stays empty until the data set's next
    // reset fills it.
    allFields_ = columns_.empty();
    endResetModel();
}

void DataSetModel::onChange(int kind, int first, int last)
{
    switch (kind) {
    case DataSetChange::Reset:
        beginResetModel();
        rows_ = dataSet_.isActive() ? dataSet_.fetchedCount() : 0;
        if (allFields_) {
            columns_.clear();
            if (dataSet_.isActive())
                for (const QString& name : dataSet_.fieldNames())
                    columns_.push_back({name, name});
        }
        endResetModel();
        // A reset clears the view's selection, so the data set's current row is sent again for the
        // grid to select.
        emit currentRowChanged(dataSet_.currentRow());
        break;
    case DataSetChange::RowsFetched:
        // Rows are only appended after those the view has; e.g. first 250 and last 399 with rows_
        // 200 inserts rows 200 to 399.
        if (first > rows_)
            first = rows_;
        beginInsertRows({}, first, first + (last - first));
        rows_ = dataSet_.fetchedCount();
        endInsertRows();
        break;
    case DataSetChange::RowInserted:
        // pendingAt_ is set only while the view handles the about-to-insert notice; during that,
        // data() reads shifted rows.
        pendingAt_ = first;
        pendingShift_ = 1;
        beginInsertRows({}, first, first);
        pendingAt_ = -1;
        rows_ = dataSet_.fetchedCount();
        endInsertRows();
        break;
    case DataSetChange::RowRemoved:
        // A removal beyond the rows the view knows of is ignored.
        if (first < rows_) {
            pendingAt_ = first;
            pendingShift_ = -1;
            beginRemoveRows({}, first, first);
            pendingAt_ = -1;
            rows_ = dataSet_.fetchedCount();
            endRemoveRows();
        }
        break;
    case DataSetChange::RowChanged:
        // Repaints every column of the changed row; rows the view has not fetched are skipped.
        if (first >= 0 && first < rows_)
            emit dataChanged(index(first, 0), index(first, columnCount() - 1));
        break;
    case DataSetChange::CurrentMoved:
        emit currentRowChanged(first);
        break;
    default:
        break;
    }
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

int DataSetModel::fieldIndex(int column) const
{
    if (column < 0 || column >= int(columns_.size()) || !dataSet_.isActive())
        return -1;
    return dataSet_.fieldIndex(columns_[size_t(column)].field);
}

// A true bool shows as the word for yes and a false one as empty text; a double 3.0 shows as "3"
// and 2.5 as "2.5".
QString DataSetModel::displayText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.userType()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Evet") : QString();
    case QMetaType::Double: {
        const double d = value.toDouble();
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
    }
    default:
        return value.toString();
    }
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_)
        return {};
    const int fi = fieldIndex(index.column());
    if (fi < 0)
        return {};
    int row = index.row();
    // While the view hears of a change at pendingAt_, it still counts the old rows, but the data
    // set already has the change; e.g. an insert at 3 makes view row 5 read data-set row 6, and a
    // removal at 3 makes view row 3 empty and view row 5 read row 4.
    if (pendingAt_ >= 0 && row >= pendingAt_) {
        if (pendingShift_ < 0 && row == pendingAt_)
            return {};  // the removed row is gone already
        row += pendingShift_ > 0 ? 1 : -1;
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return displayText(dataSet_.valueAt(row, fi));
    if (role == Qt::EditRole)
        return dataSet_.valueAt(row, fi);
    if (role == Qt::TextAlignmentRole) {
        const QMetaType::Type t = dataSet_.fieldDef(fi).type;
        // Integer and floating-point fields are right-aligned, and every other type is
        // left-aligned.
        const bool number = t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double;
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(columns_.size()))
        return columns_[size_t(section)].caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const
{
    // Only the top level has rows, and only an open data set that has not read every row can give
    // more.
    return !parent.isValid() && dataSet_.isActive() && !dataSet_.allFetched();
}

void DataSetModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        dataSet_.fetchMore(fetchBatch);
}

} // namespace tervona
