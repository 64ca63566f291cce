#pragma once

#include "output/grid_layout.h"

#include <QString>

namespace tervona {

// The working copy behind the "Tablo Özelleştirme" dialog: one line per
// column, checked when the column is shown, reordered and restyled without
// touching the grid until accept().
class ColumnCustomisation {
public:
    explicit ColumnCustomisation(const GridLayout& grid);

    int count() const { return int(work_.columns.size()); }
    QString lineText(int line) const;  // caption + "-" + field name
    bool isChecked(int line) const { return work_.columns[size_t(line)].visible; }
    void setChecked(int line, bool checked) { work_.columns[size_t(line)].visible = checked; }
    void setAllChecked(bool checked);
    static QString checkAllCaption(bool checked);  // the caption of the check-all box
    QString totalText() const;                     // for the status bar

    int selected() const { return selected_; }   // -1: none
    void select(int line) { selected_ = (line >= 0 && line < count()) ? line : -1; }
    bool hasSelection() const { return selected_ >= 0; }
    GridColumn* selectedColumn();

    // Swap the selected column with its neighbour; the selection follows.
    void moveUp();
    void moveDown();

    // Selects, in turn, every line starting with text (Turkish upper case
    // on both sides), so the last matching line ends selected.
    void search(const QString& text);

    int fixedColumns() const { return work_.fixedColumns; }
    void setFixedColumns(int count) { work_.fixedColumns = count; }

    // "Tamam": with no line checked tells the user and gives false (the
    // dialog stays open); otherwise the grid takes the working copy.
    bool accept(GridLayout& grid) const;

private:
    void swap(int line, int other);

    GridLayout work_;
    int selected_ = -1;
};

} // namespace tervona
