/*
 * Opens the reference windows modally through ShowFormModal, and returns a search's result through
 * the shared LookupChosen() flag, leaving the chosen row in the kind's query.
 */
#include "reference/ui/reference_windows.h"

#include "reference/ui/branch_card.h"
#include "reference/ui/lookup_card.h"
#include "reference/ui/lookup_search_dialog.h"
#include "uicore/form_registry.h"

namespace tervona {

void ReferenceWindows::showBranchCard(QWidget* parent) const
{
    ShowFormModal(new BranchCard(module_, parent));
}

void ReferenceWindows::showLookupCard(LookupCardKind kind, QWidget* parent) const
{
    ShowFormModal(new LookupCard(module_, kind, parent));
}

bool ReferenceWindows::runLookupSearch(LookupKind kind, QWidget* parent, const QString& heading) const
{
    auto* dialog = new LookupSearchDialog(module_, kind, parent);
    if (!heading.isEmpty())
        dialog->setHeading(heading);
    // Reset before showing, so that a result left by an earlier dialog cannot be returned if this
    // one closes without choosing.
    LookupChosen() = false;
    ShowFormModal(dialog);
    return LookupChosen();
}

DataSet& ReferenceWindows::chosenRow(LookupKind kind) const
{
    // This is the same query the dialog searched, since both come from lookupDialog(kind).query on
    // the module's D_Genel.
    return *lookupDialog(kind).query(module_.genel());
}

} // namespace tervona
