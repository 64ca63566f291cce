/*
 * Shows a data set as a read-only table with single-row selection, and keeps the grid's current
 * row and the data set's current row in step in both directions. The model's currentRowChanged
 * drives followDataSet, which moves the selection. The selection model's own signal moves the data
 * set, and following_ stops that signal from firing back while followDataSet runs.
 */
#include "dataui/dataset_grid.h"

#include "data/dataset.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace tervona {

DataSetGrid::DataSetGrid(DataSet& dataSet, std::vector<DataSetModel::Column> columns, QWidget* parent)
    : QTableView(parent), model_(new DataSetModel(dataSet, std::move(columns), this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    // Rows are six pixels taller than one line of the current font.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    connect(model_, &DataSetModel::currentRowChanged, this, &DataSetGrid::followDataSet);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // Skips changes made by followDataSet itself, so matching the selection to the data set
        // does not set the data set's row again.
        if (following_ || !current.isValid())
            return;
        DataSet& ds = model_->dataSet();
        if (ds.isActive() && current.row() != ds.currentRow())
            ds.setCurrentRow(current.row());
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            emit chosen();
    });
    // Selects the data set's row at start; an inactive data set passes -1, which selects nothing.
    followDataSet(dataSet.isActive() ? dataSet.currentRow() : -1);
}

void DataSetGrid::followDataSet(int row)
{
    following_ = true;
    if (row >= 0 && row < model_->rowCount()) {
        const QModelIndex i = model_->index(row, std::max(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(i);
    }
    following_ = false;
}

void DataSetGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit chosen();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace tervona
