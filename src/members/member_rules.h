#pragma once

#include "members/member_hooks.h"

namespace tervona {

class D_Genel;
class DataSet;

// The rules of the member data set Uye_Ds: defaults of a new member,
// the checks and derivations of a save, the numbers given on saving, the
// change-log row, commits, cancel and delete, and the calculated fields.
// MembersModule puts them in place; the hooks are read at every event and
// must outlive the rules.
void InstallMemberRules(D_Genel& genel, const MemberHooks& hooks);
void RemoveMemberRules(D_Genel& genel);

// The code rules a card applies when a field is left; each acts only
// while the member is being edited.
void ApplyGenderCode(DataSet& members);
void ApplyMaritalStatusCode(DataSet& members);
void ApplyUnionDutyCode(DataSet& members);
void ApplyPenaltyCode(DataSet& members);
void ApplyMembershipStatusCode(DataSet& members);
void ApplySocialSecurityCode(DataSet& members);
void ApplyProvinceCode(DataSet& members);
void ApplyInstitutionCode(D_Genel& genel);
void ApplyWorkplaceCode(D_Genel& genel);

} // namespace tervona
