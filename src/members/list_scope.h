#pragma once

#include "members/member_list_filter.h"

namespace tervona {

class D_Genel;

// The current user's view of a list: the whole union at the head office,
// the own branch otherwise.
FilterScope CurrentFilterScope();

// The own branch a branch user's filter form shows: the user's branch row
// (Sube_Q) as the login left it, else the session's branch.
void OwnBranch(D_Genel& genel, QString& name, QString& code);

} // namespace tervona
