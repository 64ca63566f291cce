#pragma once

#include "common/open_forms.h"

class QDialog;
class QWidget;

namespace tervona {

// Shows the dialog modally under its object name (it counts as open
// meanwhile), then deletes it; returns the dialog's result. The dialog is
// first fitted into the work area of its screen.
int ShowFormModal(QDialog* form);

// Makes a window no larger than the work area of its screen (the screen
// without the desktop's panels), with room for its frame, and moves a
// window placed by hand back into it.
void FitIntoWorkArea(QWidget* window);

} // namespace tervona
