/*
 * Builds the session's hooks from the open-window checks and from the registered cards, then
 * installs the branch and lookup rules with them; the destructor takes both sets of rules off
 * again. The rules keep references to the hooks member and, through its lambdas, to this module.
 */
#include "reference/reference_module.h"

#include "common/open_forms.h"
#include "data/d_genel.h"
#include "reference/branch_rules.h"
#include "reference/lookup_rules.h"

namespace tervona {

ReferenceModule::ReferenceModule(D_Genel& genel) : genel_(genel)
{
    hooks.isFormOpen = [](const QString& name) { return isFormOpen(name); };
    hooks.importRunning = [] { return isFormOpen(QLatin1String(kVersionImportFormName)); };
    hooks.focusFirstField = [this](const QString& name) {
        if (const CardActions* card = newestCard(name); card && card->focusFirstField)
            card->focusFirstField();
    };
    hooks.showBranchCounter = [this](bool inserting, const QString& lastNumber) {
        if (const CardActions* card = newestCard(QStringLiteral("K_SubeF")); card && card->showBranchCounter)
            card->showBranchCounter(inserting, lastNumber);
    };
    InstallBranchRules(genel_, hooks);
    InstallLookupRules(genel_, hooks);
}

ReferenceModule::~ReferenceModule()
{
    RemoveBranchRules(genel_);
    RemoveLookupRules(genel_);
}

const ReferenceModule::CardActions* ReferenceModule::newestCard(const QString& formName) const
{
    // Searches from the back, so the card registered last under a name answers.
    for (auto it = cards_.crbegin(); it != cards_.crend(); ++it)
        if (it->formName == formName)
            return &it->actions;
    return nullptr;
}

ReferenceModule::CardRegistration::CardRegistration(ReferenceModule& module, QString formName, CardActions actions)
    : module_(module), id_(++module.lastCardId_)
{
    module_.cards_.append({id_, std::move(formName), std::move(actions)});
}

ReferenceModule::CardRegistration::~CardRegistration()
{
    module_.cards_.removeIf([this](const RegisteredCard& c) { return c.id == id_; });
}

} // namespace tervona
