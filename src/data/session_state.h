#pragma once

#include <QString>

namespace tervona {

// Who is logged in and how: written by the login, read everywhere.
struct SessionState {
    bool ServerMode = false;
    bool HeadOfficeUser = true;
    bool AuthorisedUser = false;
    QString LoginUserName;
    QString LoginPassword;
    QString UserFirstName;
    QString UserLastName;
    QString UserBranchCode;
    QString UserBranchName;
    bool FirstActivation = true;
    bool RestoreMode = false;
    QString SpeedBarFile;
};

SessionState& session();

} // namespace tervona
