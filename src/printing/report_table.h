#pragma once

#include <QString>
#include <QVariant>

namespace tervona {

class DataSet;

// The rows a report prints. Rows are read by index, so printing never
// moves the current row of a data set a window is showing.
class ReportTable {
public:
    virtual ~ReportTable() = default;
    virtual int rowCount() = 0;
    // The row items outside the report's own iteration print: the data
    // set's current row; -1 when there is none.
    virtual int currentRow() = 0;
    virtual int columnIndex(const QString& column) = 0; // -1 when there is no such column
    virtual QVariant value(int row, int column) = 0;
};

// A data set of the program. A closed data set has no rows.
class DataSetReportTable : public ReportTable {
public:
    explicit DataSetReportTable(DataSet& dataSet) : dataSet_(dataSet) {}
    int rowCount() override;
    int currentRow() override;
    int columnIndex(const QString& column) override;
    QVariant value(int row, int column) override;
    DataSet& dataSet() const { return dataSet_; }

private:
    DataSet& dataSet_;
    bool fetched_ = false;
};

// The table "Özel Değerler": no rows, one text column HATA.
class EmptyReportTable : public ReportTable {
public:
    int rowCount() override { return 0; }
    int currentRow() override { return -1; }
    int columnIndex(const QString& column) override;
    QVariant value(int, int) override { return {}; }
};

} // namespace tervona
