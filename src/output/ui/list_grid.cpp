/*
 * Shows a DataSet read-only in a QTableView through a ListGridModel, with a private copy of the
 * GridLayout as the one record of column order, widths, visibility and fonts. applyLayout pushes
 * that layout into the model, the header and the FrozenColumns helper. Header signals write the
 * user's resizes and column moves back into the layout. The selected row and the data set's
 * current row follow each other, and two flags in Private stop each direction from echoing the
 * other. Row fetching is queued on scrolls and geometry changes and done by row position. The free
 * functions at the end store and load the layout in files named after the form.
 */
#include "output/ui/list_grid.h"

#include "data/dataset.h"
#include "output/layout_file.h"
#include "output/ui/frozen_columns.h"
#include "output/ui/grid_style.h"
#include "output/ui/list_grid_model.h"
#include "output/window_layouts.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>

namespace tervona {

struct ListGrid::Private {
    DataSet& dataSet;
    // Owned here. The model keeps only a pointer to this object, so it must stay in place.
    // setGridLayout assigns into it rather than replacing it, which keeps that pointer valid.
    GridLayout layout;
    ListGridModel* model = nullptr;
    FrozenColumns* frozen = nullptr;
    QString formName{};
    // QPointer, so these read as null once the status bar or labels are destroyed elsewhere.
    QPointer<QStatusBar> statusBar{};
    QPointer<QLabel> firstPanel{};
    QPointer<QLabel> countPanel{};
    bool following = false;  // the selection is being moved to the data set's row
    bool applying = false;   // widths are being set from the layout
    // Collapses many scroll and geometry events into one queued fetchWhatShows call.
    bool fetchQueued = false;
};

ListGrid::ListGrid(DataSet& dataSet, GridLayout design, QWidget* parent)
    : QTableView(parent), d(new Private{dataSet, std::move(design)})
{
    // Built on d->layout, not on the moved-from design argument, because the model keeps a pointer
    // to the layout it is given.
    d->model = new ListGridModel(dataSet, d->layout, this);
    d->model->setPalette(palette());
    setModel(d->model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(4);

    // The data set moved: select its row in the view.
    connect(d->model, &DataSetModel::currentRowChanged, this, [this](int row) { followDataSet(row); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { queueFetch(); });
    // The view's current row changed: move the data set to match. This is skipped while
    // followDataSet is itself moving the selection, which would otherwise loop back.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (d->following || !current.isValid())
            return;
        // The data set is only told when it is active and holds a different row.
        if (d->dataSet.isActive() && current.row() != d->dataSet.currentRow())
            d->dataSet.setCurrentRow(current.row());
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit chosen();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Code-driven width changes arrive while applying is set and are ignored. A zero or
        // negative size is not stored either, so the width kept for a hidden column survives.
        if (d->applying || size <= 0 || section < 0 || section >= int(d->layout.columns.size()))
            return;
        d->layout.columns[size_t(section)].width = size;
    });
    // a title dragged elsewhere moves the column in the layout; the model
    // keeps columns in layout order, so the header goes back to its own order
    horizontalHeader()->setSectionsMovable(true);
    // The header is always put back in logical order, so visual and logical indices match and from
    // and to are layout indices. Dragging section 2 to 0, for example, moves it back in the
    // header, then runs moveColumn(2, 0) and rebuilds the model columns in the new order.
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (d->applying)
            return;
        {
            // Blocks the header's signals so the corrective move does not re-enter this handler.
            const QSignalBlocker blocker(horizontalHeader());
            horizontalHeader()->moveSection(to, from);
        }
        d->layout.moveColumn(from, to);
        applyLayout();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Sections equal layout indices, so the clicked section maps straight to its column's
        // field name.
        if (section >= 0 && section < int(d->layout.columns.size()))
            emit titleClicked(d->layout.columns[size_t(section)].fieldName);
    });

    // Must exist before applyLayout, which calls d->frozen->update.
    d->frozen = new FrozenColumns(*this);
    applyLayout();
    // Selects the data set's row at start; -1 leaves no selection.
    followDataSet(dataSet.isActive() ? dataSet.currentRow() : -1);
}

ListGrid::~ListGrid()
{
    delete d;
}

DataSet& ListGrid::dataSet() const
{
    return d->dataSet;
}

ListGridModel* ListGrid::gridModel() const
{
    return d->model;
}

const GridLayout& ListGrid::gridLayout() const
{
    return d->layout;
}

void ListGrid::setGridLayout(const GridLayout& layout)
{
    d->layout = layout;
    applyLayout();
}

void ListGrid::applyLayout()
{
    d->applying = true;
    // Taken before the model's columns change, so the same row can be selected again at the end.
    const int current = d->dataSet.isActive() ? d->dataSet.currentRow() : -1;
    d->model->setLayout(d->layout);
    // Rows are as tall as the tallest font among the default and every column's font, hidden
    // columns included, plus 4 px. Example: default 15 px and one column font 18 px give 22 px
    // rows.
    int rowHeight = fontMetrics().height();
    for (size_t i = 0; i < d->layout.columns.size(); ++i) {
        const GridColumn& column = d->layout.columns[i];
        setColumnHidden(int(i), !column.visible);
        // A hidden column keeps its stored width; the width is applied only to visible columns.
        if (column.visible)
            setColumnWidth(int(i), column.width);
        rowHeight = std::max(rowHeight, QFontMetrics(ScreenFont(column.font)).height());
    }
    verticalHeader()->setDefaultSectionSize(rowHeight + 4);
    d->frozen->update(d->layout);
    d->applying = false;
    followDataSet(current);
}

void ListGrid::setCellStyler(CellStyler styler)
{
    d->model->setCellStyler(std::move(styler));
}

const CellStyler& ListGrid::cellStyler() const
{
    return d->model->cellStyler();
}

void ListGrid::setFormName(const QString& formName)
{
    d->formName = formName;
}

QString ListGrid::formName() const
{
    // Falls back to the top-level window's object name, or empty when the grid is itself the
    // window.
    if (!d->formName.isEmpty())
        return d->formName;
    return window() != this ? window()->objectName() : QString();
}

void ListGrid::setStatusBar(QStatusBar* bar, QLabel* firstPanel, QLabel* countPanel)
{
    d->statusBar = bar;
    d->firstPanel = firstPanel;
    d->countPanel = countPanel;
}

QStatusBar* ListGrid::statusBar() const
{
    return d->statusBar;
}

QLabel* ListGrid::firstPanel() const
{
    return d->firstPanel;
}

QLabel* ListGrid::countPanel() const
{
    return d->countPanel;
}

int ListGrid::GridColumnIndex(const QString& fieldName) const
{
    return d->layout.indexOf(fieldName);
}

void ListGrid::SetGridColumnVisible(const QString& fieldName, bool visible)
{
    // Unknown field names return here and change nothing.
    const int index = GridColumnIndex(fieldName);
    if (index < 0)
        return;
    GridColumn& column = d->layout.columns[size_t(index)];
    column.visible = visible;
    // Updates only this column and the frozen columns rather than running a full applyLayout;
    // applying keeps the resize handler out meanwhile.
    d->applying = true;
    setColumnHidden(index, !visible);
    if (visible)
        setColumnWidth(index, column.width);
    d->frozen->update(d->layout);
    d->applying = false;
}

void ListGrid::followDataSet(int row)
{
    // While following is set, the selection handler does not write back into the data set.
    d->following = true;
    // Rows outside the loaded range, including -1, leave the selection as it is.
    if (row >= 0 && row < d->model->rowCount()) {
        int column = currentIndex().column();
        // Keeps the current column unless there is none or it is hidden. Otherwise it uses the
        // column at the viewport's left edge; logicalIndexAt gives -1 when there is none, which
        // becomes 0.
        if (column < 0 || isColumnHidden(column))
            column = std::max(0, horizontalHeader()->logicalIndexAt(0));
        const QModelIndex index = d->model->index(row, column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    d->following = false;
}

void ListGrid::keyPressEvent(QKeyEvent* event)
{
    // Both Return and Enter are consumed and report a choice instead of moving the cursor.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit chosen();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ListGrid::contextMenuEvent(QContextMenuEvent* event)
{
    ShowGridMenu(*this, event->globalPos());
}

void ListGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        d->model->setPalette(palette());
}

void ListGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    d->frozen->place();
}

void ListGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // The frozen columns are placed only once they exist. They are created after setModel and the
    // header setup in the constructor.
    if (d && d->frozen)
        d->frozen->place();
    if (d)
        queueFetch();
}

void ListGrid::queueFetch()
{
    // At most one fetch is pending. The queued call runs after the current events, once scrolling
    // or layout has settled.
    if (d->fetchQueued)
        return;
    d->fetchQueued = true;
    QMetaObject::invokeMethod(this, [this] { fetchWhatShows(); }, Qt::QueuedConnection);
}

// The view itself asks for more rows only while the first column's last
// cell is on the screen, which never happens when that column is hidden
// (the member list's first columns are); so the grid asks by row position.
void ListGrid::fetchWhatShows()
{
    // Cleared first, so geometry changes caused by this fetch can queue the next one.
    d->fetchQueued = false;
    QAbstractItemModel* m = model();
    while (m->canFetchMore({})) {
        const int last = m->rowCount() - 1;
        // Stops once the last loaded row starts below the viewport's bottom. Example: a 400 px
        // viewport with 22 px rows keeps fetching until a last row lies past 400 px.
        if (last >= 0 && rowViewportPosition(last) > viewport()->height())
            return;
        const int before = m->rowCount();
        m->fetchMore({});
        // A fetch that added no rows ends the loop instead of spinning.
        if (m->rowCount() == before)
            return;
    }
}

// Layout files

namespace {

constexpr qint64 kOlderRecordSize = 492;

// The ".ini" name of a layout is also the name other windows keep their
// settings under (the search dialogs' A_SubeAraF.ini): it goes to the
// layout files, which retire such a file, only when it holds older-form
// records (whole 492-byte records starting with a font name's length byte).
// A settings file is left alone and the ".agr" file used directly.
QString LayoutFileFor(const QString& fileName)
{
    if (!fileName.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
        return fileName;
    QFile file(fileName);
    // A missing .ini file keeps its own name.
    if (!file.exists())
        return fileName;
    char first = 0;
    // The file is opened and read only when its size is a non-zero whole multiple of the record
    // size. Example: 984 bytes, two records, passes this test; 1000 bytes does not.
    const bool older = file.size() > 0 && file.size() % kOlderRecordSize == 0 && file.open(QIODevice::ReadOnly) &&
                       file.getChar(&first) && quint8(first) <= 50;
    return older ? fileName : LayoutFileName(fileName);
}

} // namespace

void GridYerlesimKaydet(ListGrid& grid, const QString& fileName)
{
    SaveGridLayout(grid.gridLayout(), LayoutFileFor(fileName));
}

void GridYerlesimYukle(ListGrid& grid, const QString& fileName)
{
    // The file is loaded onto a copy of the current layout, then applied as a whole so the model
    // and view are rebuilt once.
    GridLayout layout = grid.gridLayout();
    LoadGridLayout(layout, LayoutFileFor(fileName));
    grid.setGridLayout(layout);
}

void RaporGridSakla(ListGrid& grid)
{
    // Without a form name there are no files to name, so nothing happens.
    if (grid.formName().isEmpty())
        return;
    // The current layout, still the design one when a window opens, is stored before the saved
    // layout is loaded over it.
    GridYerlesimKaydet(grid, DesignLayoutName(grid.formName()));
    GridYerlesimYukle(grid, SavedLayoutName(grid.formName()));
}

void RaporGridKaydet(ListGrid& grid)
{
    if (!grid.formName().isEmpty())
        GridYerlesimKaydet(grid, SavedLayoutName(grid.formName()));
}

} // namespace tervona
