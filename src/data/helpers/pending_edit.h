#pragma once

namespace tervona {

class DataSet;

// Asked when a card closes. A data set that is not being edited may go.
// Otherwise the user is asked whether to save the changes: Yes posts them,
// No cancels them, and in both cases the card may close; Cancel keeps the
// card open (false). A post that fails throws, and the card stays open.
bool ConfirmPendingEdit(DataSet& dataSet);

} // namespace tervona
