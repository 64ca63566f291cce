#pragma once

#include "shell/login/login_hooks.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tervona {

class D_Genel;

// What one press of "Tamam" on the login came to.
struct LoginOutcome {
    bool loggedIn = false;
    bool administrator = false;
    // Restore mode refused a user other than the administrator before
    // connecting; the login stays open.
    bool restoreRefused = false;
    SessionDisplay display;
    QList<QPair<QString, bool>> menuItems;  // item name, visible
};

// The login without its window: connects in the stored mode, opens the
// administrator's or the user's session and sets the session state.
//
// Errors of the server (wrong password, no server, no permission to read)
// leave attempt() as they come, for the error handler; a refusal the login
// explains itself (version disagreement, missing branch, restore mode) is
// shown and returns an outcome that did not log in. Either way the login
// stays open for the next attempt, which disconnects first.
class LoginRules {
public:
    explicit LoginRules(D_Genel& genel);

    LoginOutcome attempt(const QString& typedUserName, const QString& typedPassword);

private:
    void openAdministratorSession(LoginOutcome& outcome);
    bool openUserSession(LoginOutcome& outcome);

    D_Genel& genel_;
};

// Applies what a login came to through the main window's hooks.
void ShowLoginOutcome(const LoginOutcome& outcome, const LoginHooks& hooks);

// The menu items the login shows or hides.
QStringList LoginControlledMenuItems();

// The message of the user-session login when the user's branch is missing.
QString MissingBranchMessage(const QString& branchCode);

} // namespace tervona
