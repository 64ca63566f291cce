#pragma once

#include "common/open_forms.h"

class QDialog;

namespace tervona {

// Shows the dialog modally under its object name (it counts as open
// meanwhile), then deletes it; returns the dialog's result.
int ShowFormModal(QDialog* form);

} // namespace tervona
