#pragma once

// The reference and member modules with their windows, built on a
// benchmark session's data modules as the program builds them.

#include "data/d_genel.h"
#include "members/members_module.h"
#include "members/ui/member_windows.h"
#include "reference/reference_module.h"
#include "reference/ui/reference_windows.h"

namespace tervona::bench {

struct MemberWindowsBench {
    explicit MemberWindowsBench(D_Genel& genel)
        : reference(genel),
          referenceWindows(reference),
          memberRules(genel),
          memberWindows(memberRules, referenceWindows)
    {
    }

    ReferenceModule reference;
    ReferenceWindows referenceWindows;
    MembersModule memberRules;
    MemberWindows memberWindows;
};

} // namespace tervona::bench
