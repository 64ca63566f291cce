#pragma once

#include <QDialog>

namespace tervona {

class ListGrid;

// A borderless window covering the screen with a second grid over the same
// data set: a copy of the columns, the same cell colouring, its title
// clicks handed to the original grid. Esc closes it.
class FullScreenGrid : public QDialog {
    Q_OBJECT
public:
    explicit FullScreenGrid(ListGrid& original, QWidget* parent = nullptr);
    ListGrid* grid() const { return grid_; }

private:
    ListGrid* grid_;
};

} // namespace tervona
