#pragma once

#include "reference/reference_hooks.h"

namespace tervona {

class D_Genel;

// The rules of the six lookup data sets (institutions, workplaces,
// workplace types, titles, education levels, law numbers): required
// fields, keys, uniqueness of education codes and law numbers, the delete
// question, commits (left open for some tables while the import runs).
// ReferenceModule puts them in place; the hooks are read at every event
// and must outlive the rules.
void InstallLookupRules(D_Genel& genel, const ReferenceHooks& hooks);
void RemoveLookupRules(D_Genel& genel);

} // namespace tervona
