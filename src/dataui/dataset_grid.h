#pragma once

#include "dataui/dataset_model.h"

#include <QTableView>

namespace tervona {

// A read-only grid over a data set: the selected row is the data set's
// current row and the other way round; Enter and double-click report the
// choice.
class DataSetGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataSetGrid(DataSet& dataSet, std::vector<DataSetModel::Column> columns = {}, QWidget* parent = nullptr);

    DataSetModel* dataSetModel() const { return model_; }

signals:
    void chosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followDataSet(int row);

    DataSetModel* model_;
    bool following_ = false;
};

} // namespace tervona
