#pragma once

#include "output/grid_layout.h"

class QTableView;

namespace tervona {

class ListGrid;

// The fixed columns of a grid: a second view over the same model and
// selection laid over the grid's left edge, showing the first
// fixedColumns columns while the rest scroll sideways beneath it.
class FrozenColumns {
public:
    explicit FrozenColumns(ListGrid& grid);

    // Takes the fixed column count and the widths of a layout.
    void update(const GridLayout& layout);
    // Follows the grid's size and scrolling.
    void place();

    QTableView* view() const { return view_; }
    int width() const { return width_; }

private:
    ListGrid& grid_;
    QTableView* view_;
    int width_ = 0;  // 0 while no column is fixed
};

} // namespace tervona
