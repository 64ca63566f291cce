#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace tervona {

// A dialog's push button that Enter does not press while it has the focus:
// Enter stays with the dialog's default button.
QPushButton* DialogButton(const QString& objectName, const QString& caption, QWidget* parent);

} // namespace tervona
