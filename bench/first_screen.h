#pragma once

// The list windows' "first screen" figure: from a click on one of the
// window's buttons until the grid has read the rows it has room for and
// painted them.

#include "bench_timing.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

namespace tervona::bench {

// Milliseconds from the click on the button named button of window until
// the first screen of grid is painted.
inline double clickToFirstScreen(QWidget& window, QTableView& grid, const QString& button)
{
    QElapsedTimer t;
    t.start();
    window.findChild<QPushButton*>(button)->click();
    QAbstractItemModel* model = grid.model();
    const int screenRows = grid.viewport()->height() / grid.verticalHeader()->defaultSectionSize();
    while (model->rowCount() < screenRows && model->canFetchMore({}))
        model->fetchMore({});
    grid.viewport()->repaint();
    return milliseconds(t);
}

} // namespace tervona::bench
