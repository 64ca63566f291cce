#pragma once

#include "members/member_hooks.h"

namespace tervona {

class D_Genel;

// The members of a session: the rules of the member data set Uye_Ds, put
// in place when the module is made and taken off when it goes. The windows
// that show members get the module and answer its hooks.
class MembersModule {
public:
    explicit MembersModule(D_Genel& genel);
    ~MembersModule();
    MembersModule(const MembersModule&) = delete;
    MembersModule& operator=(const MembersModule&) = delete;

    D_Genel& genel() const { return genel_; }

    // What the rules ask of the windows; read afresh at every event. By
    // default the card and the two imports count as open while their
    // windows are shown through ShowFormModal; the rest is unanswered
    // until the member windows answer it.
    MemberHooks hooks;

private:
    D_Genel& genel_;
};

// The names the member windows are registered under while they are open.
inline constexpr char kMemberCardFormName[] = "K_UyeF";
inline constexpr char kSpreadsheetImportFormName[] = "K_ExcelAktarF";

} // namespace tervona
