/*
 * Builds a modal, borderless window that covers the screen with a new grid. The new grid uses the
 * original grid's data set and layout, and copies its names and cell styler. Its title clicks are
 * forwarded to the original grid's titleClicked signal.
 */
#include "output/ui/full_screen_grid.h"

#include "output/ui/list_grid.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace tervona {

FullScreenGrid::FullScreenGrid(ListGrid& original, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FullScreenGrid"));
    setModal(true);
    grid_ = new ListGrid(original.dataSet(), original.gridLayout(), this);
    grid_->setObjectName(original.objectName());
    grid_->setFormName(original.formName());
    grid_->setCellStyler(original.cellStyler());
    connect(grid_, &ListGrid::titleClicked, &original, &ListGrid::titleClicked);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    // Uses the primary screen when the grid has none; if neither exists, the dialog keeps its
    // default geometry.
    QScreen* screen = original.screen() ? original.screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    grid_->setFocus();
}

} // namespace tervona
