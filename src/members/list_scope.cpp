/*
 * Gives the current user's list scope from the session, and the own branch's name and code. The
 * latter prefer the open Sube_Q row over the session's values.
 */
#include "members/list_scope.h"

#include "data/d_genel.h"
#include "data/session_state.h"

namespace tervona {

FilterScope CurrentFilterScope()
{
    return {session().HeadOfficeUser, session().UserBranchCode};
}

void OwnBranch(D_Genel& genel, QString& name, QString& code)
{
    DataSet& branch = genel.Sube_Q;
    name = session().UserBranchName;
    code = session().UserBranchCode;
    if (branch.isActive() && !branch.isEmpty()) {
        name = branch.value(QStringLiteral("SUBEADI")).toString();
        code = branch.value(QStringLiteral("SUBEKODU")).toString();
    }
}

} // namespace tervona
