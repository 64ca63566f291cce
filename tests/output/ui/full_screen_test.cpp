/*
 * Tests the full-screen grid window: FullScreenGrid builds its own ListGrid over the same data set
 * as the grid it is given, and ShowGridFullScreen runs that window modally until Escape closes it.
 * The fixture supplies the three-row member table and the Design() layout.
 */
#include "output/ui/full_screen_grid.h"

#include "grid_fixture.h"
#include "output/ui/list_grid.h"

#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

using namespace tervona;
using tervona::test::GridFixture;

namespace {

class FullScreenTest : public GridFixture {};

TEST_F(FullScreenTest, CoversTheScreenWithACopyOfTheGrid)
{
    GridLayout layout = Design();
    layout.columns[1].visible = false;
    ListGrid grid(*data, layout);
    grid.setCellStyler([](int row, const GridColumn&, CellStyle& style) {
        if (row == 1)
            style.background = Qt::yellow;
    });
    // The window is built from the list grid, but the grid it shows is a separate ListGrid; the
    // checks below expect the hidden column, the captions and the cell styler to carry over to it.
    FullScreenGrid window(grid);
    ListGrid* copy = window.grid();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &grid);
    EXPECT_EQ(&copy->dataSet(), &grid.dataSet());
    EXPECT_TRUE(copy->isColumnHidden(1));
    EXPECT_EQ(copy->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Adres"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.geometry(), QGuiApplication::primaryScreen()->geometry());

    window.show();
    Settle();
    EXPECT_EQ(copy->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));

    // the copy works on the same rows, and its title clicks reach the list window
    copy->selectionModel()->setCurrentIndex(copy->model()->index(2, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Moving the copy's current row moves the shared data set, and the original grid follows it.
    EXPECT_EQ(data->currentRow(), 2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    QSignalSpy titles(&grid, &ListGrid::titleClicked);
    emit copy->titleClicked(QStringLiteral("ADRES"));
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles[0][0].toString(), QStringLiteral("ADRES"));
}

TEST_F(FullScreenTest, EscapeClosesIt)
{
    ListGrid grid(*data, Design());
    bool seen = false;
    // ShowGridFullScreen blocks until the window closes, so the checks run from a zero-delay timer
    // that fires inside its event loop; it finds the window as the active modal widget and sends
    // Escape to the window's grid.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<FullScreenGrid*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        seen = window->isVisible();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window->grid(), &escape);
    });
    ShowGridFullScreen(grid);  // returns once closed
    EXPECT_TRUE(seen);
}

} // namespace
