/*
 * Keeps a grid's first columns in place while the rest scroll sideways. It does this with a second
 * QTableView laid over the grid's left edge, sharing the grid's model and selection model. The
 * constructor links both vertical scroll bars and hands double-clicks, the context menu and title
 * clicks on to the grid. update hides every column that is not fixed and adds up the width of
 * those shown. place then sizes the view to that width, and it must run again whenever the grid's
 * size or headers change.
 */
#include "output/ui/frozen_columns.h"

#include "output/ui/list_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace tervona {

FrozenColumns::FrozenColumns(ListGrid& grid) : grid_(grid), view_(new QTableView(&grid))
{
    view_->setObjectName(QStringLiteral("fixedColumns"));
    view_->setModel(grid.model());
    // Sharing the selection model keeps the selected row the same in both views.
    view_->setSelectionModel(grid.selectionModel());
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setFrameShape(QFrame::NoFrame);
    view_->verticalHeader()->setVisible(false);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->hide();

    // The scroll bars are linked both ways; the loop ends because setValue emits valueChanged only
    // when the value actually changes.
    QObject::connect(view_->verticalScrollBar(), &QAbstractSlider::valueChanged, grid.verticalScrollBar(),
                     &QAbstractSlider::setValue);
    QObject::connect(grid.verticalScrollBar(), &QAbstractSlider::valueChanged, view_->verticalScrollBar(),
                     &QAbstractSlider::setValue);
    QObject::connect(view_, &QTableView::doubleClicked, &grid, [&grid](const QModelIndex& index) {
        if (index.isValid())
            emit grid.chosen();
    });
    // Right-clicking the frozen part opens the same shared menu as the grid, acting on the grid.
    QObject::connect(view_, &QWidget::customContextMenuRequested, &grid, [this](const QPoint& at) {
        ShowGridMenu(grid_, view_->viewport()->mapToGlobal(at));
    });
    QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, &grid, [&grid](int section) {
        // The section number is a layout column index, because both views show the model's columns
        // in the same order.
        if (section >= 0 && section < int(grid.gridLayout().columns.size()))
            emit grid.titleClicked(grid.gridLayout().columns[size_t(section)].fieldName);
    });
}

void FrozenColumns::update(const GridLayout& layout)
{
    const int count = int(layout.columns.size());
    // For example, a fixed count of 5 over 3 columns fixes 3, and a negative count fixes none.
    const int fixed = std::clamp(layout.fixedColumns, 0, count);
    width_ = 0;
    for (int i = 0; i < count; ++i) {
        const GridColumn& column = layout.columns[size_t(i)];
        // A fixed column the user has hidden stays hidden here and adds nothing to the width.
        const bool shown = i < fixed && column.visible;
        view_->setColumnHidden(i, !shown);
        if (shown) {
            view_->setColumnWidth(i, column.width);
            width_ += column.width;
        }
    }
    // Matching the row height keeps the frozen rows level with the grid's rows.
    view_->verticalHeader()->setDefaultSectionSize(grid_.verticalHeader()->defaultSectionSize());
    // When no fixed column is visible, width_ is 0 and the view is hidden.
    view_->setVisible(width_ > 0);
    place();
}

void FrozenColumns::place()
{
    // A hidden view is not placed.
    if (width_ <= 0)
        return;
    const int frame = grid_.frameWidth();
    // The left edge sits past the grid's frame and, when it is shown, its row header.
    const int left = frame + (grid_.verticalHeader()->isVisible() ? grid_.verticalHeader()->width() : 0);
    const int height = grid_.viewport()->height() + grid_.horizontalHeader()->height();
    view_->horizontalHeader()->setFixedHeight(grid_.horizontalHeader()->height());
    // The width is capped at the grid's viewport, so wide fixed columns never spill past the grid.
    view_->setGeometry(left, frame, std::min(width_, grid_.viewport()->width()), height);
    // Resynced after the move so the frozen rows show the same scroll position as the grid.
    view_->verticalScrollBar()->setValue(grid_.verticalScrollBar()->value());
    view_->raise();
}

} // namespace tervona
