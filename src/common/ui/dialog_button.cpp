/*
 * Makes a named push button that is not auto-default, so Enter goes to the dialog's default
 * button.
 */
#include "common/ui/dialog_button.h"

#include <QPushButton>

namespace tervona {

QPushButton* DialogButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

} // namespace tervona
