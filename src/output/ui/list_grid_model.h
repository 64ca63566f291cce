#pragma once

#include "dataui/dataset_model.h"
#include "output/grid_layout.h"

#include <QColor>
#include <QFont>
#include <QPalette>

#include <functional>

namespace tervona {

// Colours and font of one cell, handed to a window's cell styler before
// the cell is drawn; it starts with the column's own.
struct CellStyle {
    QColor background;
    QColor foreground;
    QFont font;
};
using CellStyler = std::function<void(int row, const GridColumn& column, CellStyle& style)>;

// The rows of a data set, read as the view scrolls, in the columns of a
// GridLayout: one model column per layout column in layout order (hidden
// ones included; the view hides them), with their captions, fonts,
// colours, alignment and display texts.
class ListGridModel : public DataSetModel {
    Q_OBJECT
public:
    ListGridModel(DataSet& dataSet, const GridLayout& layout, QObject* parent = nullptr);

    // The layout must outlive the model or be set again.
    void setLayout(const GridLayout& layout);
    const GridLayout& layout() const { return *layout_; }
    void setPalette(const QPalette& palette);
    void setCellStyler(CellStyler styler);
    const CellStyler& cellStyler() const { return styler_; }

    // The text a cell shows: the column's own display text, else the
    // value as the lists show values.
    static QString cellText(const GridColumn& column, const QVariant& value);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    CellStyle styleOf(int row, const GridColumn& column) const;

    const GridLayout* layout_;
    QPalette palette_;
    CellStyler styler_;
};

} // namespace tervona
