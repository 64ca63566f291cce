#pragma once

// One workstation of the tests with several workstations on one Firebird
// server: its own session on the shared main database as SYSDBA, the
// settings read (the settings row made first where it is missing) and the
// member rules installed as with the member card open. Disconnects when it
// ends.

#include "server_fixtures.h"

#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "members/members_module.h"

namespace tervona::test {

struct MemberWorkstation {
    explicit MemberWorkstation(const ServerDatabase& db)
    {
        genel.Tervona_DB.setDatabaseName(db.address());
        genel.Tervona_DB.setParams(loginParams("SYSDBA", testServer().sysdbaPassword));
        genel.Tervona_DB.open();
        members.hooks.cardOpen = [] { return true; };
        genel.Ayar_Ds.open();
        genel.Varsayilan();
        genel.RefreshSettingsQuery();
    }
    ~MemberWorkstation() { genel.Disconnect(); }
    MemberWorkstation(const MemberWorkstation&) = delete;
    MemberWorkstation& operator=(const MemberWorkstation&) = delete;

    D_Dosya dosya;
    D_Genel genel{dosya};
    MembersModule members{genel};
};

} // namespace tervona::test
