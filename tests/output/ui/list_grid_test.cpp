/*
 * Tests ListGrid, the table view over a DataSet shaped by a GridLayout. The tests cover which
 * columns it shows and how it shows them, how far it fetches rows, and how its current row and the
 * data set's follow each other. They also check that header drags and resizes are written back
 * into the layout, test the fixed-column view, and test saving and loading layouts by form name.
 * Most tests build a grid on the fixture's three-row member list; the million-row test opens its
 * own data set.
 */
#include "output/ui/list_grid.h"

#include "grid_fixture.h"
#include "output/ui/frozen_columns.h"
#include "output/window_layouts.h"

#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>

using namespace tervona;
using tervona::test::GridFixture;

namespace {

class ListGridTest : public GridFixture {};

TEST_F(ListGridTest, ShowsTheColumnsOfItsLayout)
{
    GridLayout layout = Design();
    // After moveColumn(2, 0) the order is ADRES, BLUYEKODU, ADI, AIDAT, GIRIS, so below, column 2
    // is Adı and column 3 is Aidat.
    layout.moveColumn(2, 0);            // Adres first
    layout.columns[2].visible = false;  // Adı hidden
    layout.columns[3].colour = 0x000000FF;            // red cells for Aidat
    layout.columns[3].font.colour = 0xFF000008;       // clWindowText
    layout.columns[3].font.bold = true;
    ListGrid grid(*data, layout);
    grid.resize(700, 300);
    grid.show();
    Settle();

    struct Expected {
        QString caption;
        bool hidden;
        int width;
        Qt::Alignment alignment;
    };
    // The width of a hidden column is not compared.
    const Expected expected[] = {
        {QStringLiteral("Adres"), false, 200, Qt::AlignLeft},
        {QStringLiteral("Üye No"), false, 60, Qt::AlignRight},
        {QStringLiteral("Adı"), true, 0, Qt::AlignLeft},
        {QStringLiteral("Aidat"), false, 80, Qt::AlignRight},
        {QStringLiteral("Giriş"), false, 90, Qt::AlignLeft},
    };
    QAbstractItemModel* model = grid.model();
    ASSERT_EQ(model->columnCount(), 5);
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), expected[c].caption);
        EXPECT_EQ(grid.isColumnHidden(c), expected[c].hidden);
        if (!expected[c].hidden)
            EXPECT_EQ(grid.columnWidth(c), expected[c].width);
        // Only the horizontal bits of the alignment are compared, so any vertical alignment the
        // model adds does not matter.
        const auto alignment = Qt::Alignment(model->index(0, c).data(Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, expected[c].alignment);
    }

    // cells: texts as the lists show them, colours from the layout, system
    // colours from the palette
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Çankaya Ankara"));
    // In the moved order, row 1 column 1 is member number 2; dates are shown as day.month.year,
    // and row 3's null dues show as an empty string.
    EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("2"));
    EXPECT_EQ(model->index(0, 4).data().toString(), QStringLiteral("01.03.2020"));
    EXPECT_EQ(model->index(2, 3).data().toString(), QString());
    EXPECT_EQ(model->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(model->index(0, 3).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model->index(0, 3).data(Qt::ForegroundRole).value<QColor>(), grid.palette().color(QPalette::Text));
    // Column 0 sets no colour of its own, so its background is expected to be the palette's Base.
    EXPECT_EQ(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), grid.palette().color(QPalette::Base));
}

TEST_F(ListGridTest, ColumnDisplayTextWins)
{
    GridLayout layout = Design();
    // The function is also called for nulls, so row 2 shows "75 TL" and row 3's null dues show
    // "-".
    layout.columns[3].displayText = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toString() + " TL"; };
    ListGrid grid(*data, layout);
    grid.show();
    Settle();
    EXPECT_EQ(grid.model()->index(1, 3).data().toString(), QStringLiteral("75 TL"));
    EXPECT_EQ(grid.model()->index(2, 3).data().toString(), QStringLiteral("-"));
}

TEST_F(ListGridTest, ReadsAMillionRowListOnlyAsFarAsItIsScrolled)
{
    DataSet big(db.connection, *db.transaction, QStringLiteral("Big_Ds"));
    // A cross join of two counts from 1 to 1000 gives 1000 × 1000 rows, so fetching them all would
    // show in the counts below.
    big.setSelectSql(QStringLiteral(
        "WITH RECURSIVE N AS (SELECT 1 AS I FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM N WHERE I < 1000) "
        "SELECT A.I * 1000 + B.I AS BLUYEKODU, 'Uye' AS ADI FROM N A CROSS JOIN N B"));
    big.open();
    GridLayout layout;
    layout.columns = {Column("BLUYEKODU", QStringLiteral("No"), 80), Column("ADI", QStringLiteral("Adı"), 80)};
    ListGrid grid(big, layout);
    grid.resize(400, 300);
    grid.show();
    Settle();

    // Rows are fetched in batches: once a 300-pixel-high grid is shown, the model holds more than
    // 10 but fewer than 1000 rows.
    const int firstScreen = grid.model()->rowCount();
    EXPECT_GT(firstScreen, 10);  // the first screen is there
    EXPECT_LT(firstScreen, 1000);
    EXPECT_FALSE(big.allFetched());

    // Scrolling to the bottom fetches more rows, but the total stays under 2000 and the data set
    // still has unfetched rows.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    Settle();
    EXPECT_GT(grid.model()->rowCount(), firstScreen);
    EXPECT_LT(grid.model()->rowCount(), 2000);
    EXPECT_FALSE(big.allFetched());
}

TEST_F(ListGridTest, SelectedRowAndCurrentRowFollowEachOther)
{
    ListGrid grid(*data, Design());
    grid.show();
    Settle();

    // Setting the data set's row moves the grid's current index, and setting the grid's index
    // moves the data set, so values read from the data set belong to the selected row.
    data->setCurrentRow(2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.selectionModel()->setCurrentIndex(grid.model()->index(1, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(data->currentRow(), 1);
    EXPECT_EQ(data->value(QStringLiteral("ADI")).toString(), QStringLiteral("Ömer"));
}

TEST_F(ListGridTest, EnterAndDoubleClickChooseTheRow)
{
    ListGrid grid(*data, Design());
    grid.show();
    Settle();
    QSignalSpy chosen(&grid, &ListGrid::chosen);

    // Return sent to the grid emits chosen once, and a double click on a cell emits it again; a
    // double click on an invalid index does not.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&grid, &enter);
    EXPECT_EQ(chosen.count(), 1);
    emit grid.doubleClicked(grid.model()->index(0, 1));
    EXPECT_EQ(chosen.count(), 2);
    emit grid.doubleClicked(QModelIndex());  // below the last row
    EXPECT_EQ(chosen.count(), 2);
}

TEST_F(ListGridTest, FindsShowsAndHidesColumnsByField)
{
    ListGrid grid(*data, Design());
    // Field names are matched regardless of case, and an unknown field gives -1.
    EXPECT_EQ(grid.GridColumnIndex(QStringLiteral("ADRES")), 2);
    EXPECT_EQ(grid.GridColumnIndex(QStringLiteral("adres")), 2);
    EXPECT_EQ(grid.GridColumnIndex(QStringLiteral("YOK")), -1);

    // Hiding a column both hides it in the view and clears visible in the layout; showing it again
    // restores its 200 width from the layout.
    grid.SetGridColumnVisible(QStringLiteral("ADRES"), false);
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_FALSE(grid.gridLayout().columns[2].visible);
    grid.SetGridColumnVisible(QStringLiteral("ADRES"), true);
    EXPECT_FALSE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(2), 200);  // its width comes back with it

    grid.SetGridColumnVisible(QStringLiteral("YOK"), false);  // no such column: nothing happens
    EXPECT_EQ(grid.gridLayout().columns.size(), 5u);
}

TEST_F(ListGridTest, ReopeningTheListKeepsTheLayout)
{
    GridLayout layout = Design();
    layout.columns[2].visible = false;
    layout.fixedColumns = 1;
    ListGrid grid(*data, layout);
    grid.show();
    Settle();
    // A width changed by hand is expected to survive closing and reopening the data set, along
    // with the hidden column and the fixed-column view's state.
    grid.horizontalHeader()->resizeSection(1, 150);

    data->close();
    data->open();
    Settle();
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(0), 60);
    EXPECT_EQ(grid.columnWidth(1), 150);
    // The fixed-column view is a child QTableView named fixedColumns; it mirrors the main view's
    // hidden columns and widths.
    auto* fixed = grid.findChild<QTableView*>(QStringLiteral("fixedColumns"));
    EXPECT_TRUE(fixed->isColumnHidden(1));
    EXPECT_EQ(fixed->columnWidth(0), 60);
}

TEST_F(ListGridTest, ResizedColumnsKeepTheirWidthInTheLayout)
{
    ListGrid grid(*data, Design());
    grid.show();
    // Resizing a header section writes the new width straight into the layout's column, without
    // Settle().
    grid.horizontalHeader()->resizeSection(1, 150);
    EXPECT_EQ(grid.gridLayout().columns[1].width, 150);
}

TEST_F(ListGridTest, ATitleDraggedElsewhereMovesTheColumnInTheLayout)
{
    ListGrid grid(*data, Design());
    grid.show();
    Settle();
    // After the drag, the layout's column order changes and the header is reset so visual and
    // logical indices match again. BLUYEKODU moves from 0 to 2, and model column 2 now holds it
    // with its width of 60.
    grid.horizontalHeader()->moveSection(0, 2);  // Üye No after Adres
    QStringList fields;
    for (const GridColumn& column : grid.gridLayout().columns)
        fields << column.fieldName;
    EXPECT_EQ(fields, QStringList({QStringLiteral("ADI"), QStringLiteral("ADRES"), QStringLiteral("BLUYEKODU"),
                                   QStringLiteral("AIDAT"), QStringLiteral("GIRIS")}));
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Üye No"));
    EXPECT_EQ(grid.model()->index(0, 2).data().toString(), QStringLiteral("1"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(grid.horizontalHeader()->visualIndex(i), i);
    EXPECT_EQ(grid.columnWidth(2), 60);
}

TEST_F(ListGridTest, FixedColumnsStayOnTheLeft)
{
    GridLayout layout = Design();
    layout.fixedColumns = 2;
    ListGrid grid(*data, layout);
    grid.resize(300, 200);
    grid.show();
    Settle();
    auto* fixed = grid.findChild<QTableView*>(QStringLiteral("fixedColumns"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->isVisible());
    // With fixedColumns = 2, the fixed view is as wide as the first two columns, 60 + 120 = 180,
    // and hides the others.
    EXPECT_EQ(fixed->width(), 60 + 120);
    EXPECT_FALSE(fixed->isColumnHidden(1));
    EXPECT_TRUE(fixed->isColumnHidden(2));

    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    Settle();
    // Even after scrolling fully to the right, the fixed view stays just inside the frame.
    EXPECT_EQ(fixed->x(), grid.frameWidth());  // stays while the rest scrolls

    // Setting a layout with no fixed columns hides the fixed view.
    layout.fixedColumns = 0;
    grid.setGridLayout(layout);
    EXPECT_FALSE(fixed->isVisible());
}

TEST_F(ListGridTest, OpeningStoresTheDesignAndAppliesTheSavedLayout)
{
    ListGrid grid(*data, Design());
    grid.setFormName(QStringLiteral("F_UyeF"));
    GridLayout saved = Design();
    saved.columns[2].visible = false;
    saved.columns[0].width = 99;
    // A customised layout is saved before the grid is stored, so RaporGridSakla both writes the
    // design as F_UyeF_o.agr and applies the saved layout.
    SaveCustomisedLayout(saved, QStringLiteral("F_UyeF"));

    RaporGridSakla(grid);
    EXPECT_TRUE(QFile::exists(folder.iniPath() + QStringLiteral("/F_UyeF_o.agr")));
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(0), 99);

    // the design can always be fetched back
    GridYerlesimYukle(grid, DesignLayoutName(QStringLiteral("F_UyeF")));
    // Loading DesignLayoutName brings back the design, with ADRES visible again and column 0 at
    // width 60.
    EXPECT_FALSE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(0), 60);

    // and what the user customised becomes the saved layout
    grid.SetGridColumnVisible(QStringLiteral("AIDAT"), false);
    // RaporGridKaydet writes the current grid, with AIDAT hidden, as the saved layout and leaves
    // the design unchanged, as the two loads below show.
    RaporGridKaydet(grid);
    GridYerlesimYukle(grid, DesignLayoutName(QStringLiteral("F_UyeF")));
    EXPECT_FALSE(grid.isColumnHidden(3));
    GridYerlesimYukle(grid, SavedLayoutName(QStringLiteral("F_UyeF")));
    EXPECT_TRUE(grid.isColumnHidden(3));
}

} // namespace
