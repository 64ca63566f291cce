#pragma once

#include <QString>

class QWidget;

namespace tervona::settings {

// The caption every window of the program carries: the main window's,
// or the application title while there is none.
QString MainWindowCaption();

// Dresses a window before it is shown: through the dresser the main
// window set, or else with the main window's caption.
void DressForm(QWidget* form);

} // namespace tervona::settings
