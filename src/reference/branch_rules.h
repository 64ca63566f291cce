#pragma once

#include "reference/reference_hooks.h"

#include <QString>
#include <optional>

namespace tervona {

class D_Genel;

// The rules of the branch data set Sube_Ds: required fields, key, the
// branch's own member-number counter created with it and dropped with
// it, the guard against deleting a branch that still has members.
// ReferenceModule puts them in place; the hooks are read at every event
// and must outlive the rules.
void InstallBranchRules(D_Genel& genel, const ReferenceHooks& hooks);
void RemoveBranchRules(D_Genel& genel);

// Name of the branch's member-number counter: SUBE_<code>_GEN.
QString BranchCounterName(const QString& branchCode);

// A branch code names a database generator, so it may hold only A-Z,
// digits and "_" once upper-cased.
bool IsValidBranchCode(const QString& branchCode);

// The last branch member number given, as the card shows it; "-1" when
// the branch has no counter.
QString BranchCounterText(D_Genel& genel, const QString& branchCode);

// The counter button of the branch card: asks for the new number and
// moves the counter there. Returns the text to show afterwards, or
// nothing when the user cancelled or the input was refused.
std::optional<QString> ChangeBranchCounter(D_Genel& genel, const QString& shownText);

} // namespace tervona
