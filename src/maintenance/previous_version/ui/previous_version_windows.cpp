#include "maintenance/previous_version/ui/previous_version_windows.h"

#include "maintenance/previous_version/ui/upgrade_window.h"
#include "uicore/form_registry.h"

namespace tervona {

void PreviousVersionWindows::showUpgrade(QWidget* parent)
{
    auto* window = new UpgradeWindow(genel_, parent);
    if (dress)
        dress(window);
    // the window keeps its own caption, whatever the dressing gave it
    window->setWindowTitle(QStringLiteral("Kavrelon-Upgrade"));
    ShowFormModal(window);
}

} // namespace tervona
