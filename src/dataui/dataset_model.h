#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace tervona {

class DataSet;

// A table model over a data set that reads rows from the server only as
// the view scrolls to them (canFetchMore / fetchMore).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString caption;
    };

    // Without columns, every field of the data set is shown under its name.
    explicit DataSetModel(DataSet& dataSet, std::vector<Column> columns = {}, QObject* parent = nullptr);
    ~DataSetModel() override;

    DataSet& dataSet() const { return dataSet_; }
    void setColumns(std::vector<Column> columns);
    const std::vector<Column>& columns() const { return columns_; }
    int fetchBatch = 200;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // How a value shows in a cell: dates as dd.MM.yyyy, whole numbers
    // held as doubles without a fraction.
    static QString displayText(const QVariant& value);

signals:
    void currentRowChanged(int row);

private:
    void onChange(int kind, int first, int last);
    int fieldIndex(int column) const;

    DataSet& dataSet_;
    std::vector<Column> columns_;
    bool allFields_;
    int rows_ = 0;
    // The data set tells of an inserted or removed row after the fact;
    // while the view is told beforehand, rows from here on read shifted.
    int pendingAt_ = -1;
    int pendingShift_ = 0;
    int subscription_ = 0;
};

} // namespace tervona
