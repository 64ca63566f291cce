#include "data/helpers/pending_edit.h"

#include "common/user_dialogs.h"
#include "data/dataset.h"

namespace tervona {

bool ConfirmPendingEdit(DataSet& dataSet)
{
    if (!dataSet.isEditing())
        return true;
    switch (DialogAnswer(AskRecord(2))) {
    case DialogAnswer::Yes:
        dataSet.post();
        return true;
    case DialogAnswer::No:
        dataSet.cancel();
        return true;
    default:
        // Cancel, or the box closed without an answer: the card stays.
        return false;
    }
}

} // namespace tervona
