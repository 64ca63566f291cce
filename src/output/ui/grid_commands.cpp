/*
 * Three grid menu commands, each running a modal window over the grid: customising the columns,
 * full screen, and output of the selection. Customising and selected output do nothing while the
 * data set is not active.
 */
#include "data/dataset.h"
#include "output/ui/customize_form.h"
#include "output/ui/full_screen_grid.h"
#include "output/ui/list_grid.h"
#include "output/ui/selected_output_form.h"

namespace tervona {

void GridOzellestir(ListGrid& grid)
{
    if (!grid.dataSet().isActive())
        return;
    CustomizeForm form(grid.gridLayout(), grid.window());
    if (form.exec() != QDialog::Accepted)
        return;
    // The layout is changed, and customised emitted, only when the dialog is accepted.
    grid.setGridLayout(form.chosenLayout());
    emit grid.customised();
}

void ShowGridFullScreen(ListGrid& grid)
{
    FullScreenGrid window(grid, grid.window());
    window.exec();
}

void SeciliCikti(ListGrid& grid)
{
    if (!grid.dataSet().isActive())
        return;
    SelectedOutputForm form(grid, grid.window());
    form.exec();
}

} // namespace tervona
