/*
 * Presents a DataSet's rows through the columns of a GridLayout that it points to but does not
 * own, one model column per layout column. Cell and header roles are answered from the layout
 * column's fonts, colours, alignment and display text. Colours are resolved against a palette copy
 * that the view refreshes. An optional CellStyler may change colours and font per cell. Setting
 * the styler or the palette marks every loaded cell changed so the view repaints.
 */
#include "output/ui/list_grid_model.h"

#include "output/ui/grid_style.h"

#include <QGuiApplication>

namespace tervona {

namespace {

// The base model's columns are field name and caption per layout column, in layout order, hidden
// ones included.
std::vector<DataSetModel::Column> ModelColumns(const GridLayout& layout)
{
    std::vector<DataSetModel::Column> columns;
    columns.reserve(layout.columns.size());
    for (const GridColumn& c : layout.columns)
        columns.push_back({c.fieldName, c.caption});
    return columns;
}

Qt::Alignment AlignmentOf(ColumnAlignment alignment)
{
    // Left alignment covers Left and any value not listed; every case is also centred vertically.
    switch (alignment) {
    case ColumnAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

ListGridModel::ListGridModel(DataSet& dataSet, const GridLayout& layout, QObject* parent)
    : DataSetModel(dataSet, ModelColumns(layout), parent), layout_(&layout), palette_(QGuiApplication::palette())
{
}

void ListGridModel::setLayout(const GridLayout& layout)
{
    // The pointer is rebound first, so any query the base makes while switching columns already
    // reads the new layout.
    layout_ = &layout;
    setColumns(ModelColumns(layout));
}

void ListGridModel::setPalette(const QPalette& palette)
{
    palette_ = palette;
    // An empty model would make index(rowCount() - 1, …) invalid, so nothing is signalled then.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ListGridModel::setCellStyler(CellStyler styler)
{
    styler_ = std::move(styler);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ListGridModel::columnCount(const QModelIndex& parent) const
{
    // the base model shows every field for no columns; a grid shows none
    return parent.isValid() ? 0 : int(layout_->columns.size());
}

QString ListGridModel::cellText(const GridColumn& column, const QVariant& value)
{
    // Static, so code without a model can format a cell the way the grid shows it.
    return column.displayText ? column.displayText(value) : DataSetModel::displayText(value);
}

CellStyle ListGridModel::styleOf(int row, const GridColumn& column) const
{
    // The styler starts from the column's own style and changes it in place.
    CellStyle style{ScreenColour(column.colour, palette_), ScreenColour(column.font.colour, palette_),
                    ScreenFont(column.font)};
    if (styler_)
        styler_(row, column, style);
    return style;
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const
{
    // Columns beyond the layout, possible while the base still holds older columns, give no data.
    if (!index.isValid() || index.column() >= int(layout_->columns.size()))
        return {};
    const GridColumn& column = layout_->columns[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // Display and tooltip both format the raw EditRole value, so the tooltip repeats the shown
        // text.
        const QVariant value = DataSetModel::data(index, Qt::EditRole);
        return cellText(column, value);
    }
    case Qt::TextAlignmentRole:
        return int(AlignmentOf(column.alignment));
    case Qt::FontRole:
        // Without a styler the column's own style is returned directly. With one, a whole
        // CellStyle is built for each role, so the styler runs once per role per cell.
        return styler_ ? styleOf(index.row(), column).font : ScreenFont(column.font);
    case Qt::BackgroundRole:
        return styler_ ? styleOf(index.row(), column).background : ScreenColour(column.colour, palette_);
    case Qt::ForegroundRole:
        return styler_ ? styleOf(index.row(), column).foreground : ScreenColour(column.font.colour, palette_);
    default:
        return DataSetModel::data(index, role);
    }
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the base model.
    if (orientation != Qt::Horizontal || section < 0 || section >= int(layout_->columns.size()))
        return DataSetModel::headerData(section, orientation, role);
    const GridColumn& column = layout_->columns[size_t(section)];
    switch (role) {
    case Qt::DisplayRole:
        return column.caption;
    case Qt::FontRole:
        return ScreenFont(column.titleFont);
    case Qt::ForegroundRole:
        return ScreenColour(column.titleFont.colour, palette_);
    case Qt::BackgroundRole:
        return ScreenColour(column.titleColour, palette_);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return DataSetModel::headerData(section, orientation, role);
    }
}

} // namespace tervona
