/*
 * Puts the member rules on the session's data and takes them off again. The constructor answers
 * the three open-window hooks by asking whether the form with that name is open, then installs the
 * rules with those hooks, and the destructor removes them.
 */
#include "members/members_module.h"

#include "common/open_forms.h"
#include "members/member_rules.h"
#include "reference/reference_module.h"

namespace tervona {

MembersModule::MembersModule(D_Genel& genel) : genel_(genel)
{
    hooks.cardOpen = [] { return isFormOpen(QLatin1String(kMemberCardFormName)); };
    hooks.spreadsheetImport = [] { return isFormOpen(QLatin1String(kSpreadsheetImportFormName)); };
    hooks.versionImport = [] { return isFormOpen(QLatin1String(kVersionImportFormName)); };
    InstallMemberRules(genel_, hooks);
}

MembersModule::~MembersModule()
{
    RemoveMemberRules(genel_);
}

} // namespace tervona
