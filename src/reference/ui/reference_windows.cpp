#include "reference/ui/reference_windows.h"

#include "reference/branch_rules.h"
#include "reference/lookup_rules.h"
#include "reference/ui/branch_card.h"
#include "reference/ui/card_hooks.h"
#include "reference/ui/lookup_card.h"
#include "reference/ui/lookup_search_dialog.h"
#include "shell/app_context.h"
#include "shell/form_registry.h"

namespace tervona {

namespace {

D_Genel*& rulesInstalledOn()
{
    static D_Genel* genel = nullptr;
    return genel;
}

D_Genel& genelWithRules()
{
    D_Genel& genel = *app().genel;
    if (rulesInstalledOn() != &genel)
        InstallReferenceRules(genel);
    return genel;
}

} // namespace

void InstallReferenceRules(D_Genel& genel)
{
    const ReferenceHooks hooks = WindowReferenceHooks();
    InstallBranchRules(genel, hooks);
    InstallLookupRules(genel, hooks);
    rulesInstalledOn() = &genel;
}

void ShowBranchCard(QWidget* parent)
{
    ShowFormModal(new BranchCard(genelWithRules(), parent));
}

void ShowLookupCard(LookupCardKind kind, QWidget* parent)
{
    ShowFormModal(new LookupCard(genelWithRules(), kind, parent));
}

bool RunLookupSearch(LookupKind kind, QWidget* parent, const QString& heading)
{
    auto* dialog = new LookupSearchDialog(genelWithRules(), kind, parent);
    if (!heading.isEmpty())
        dialog->setHeading(heading);
    LookupChosen() = false;
    ShowFormModal(dialog);
    return LookupChosen();
}

} // namespace tervona
