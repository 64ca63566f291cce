#pragma once

// The login, the users window and the administrator's password change, as
// the main window reaches them.
//
// The login window is shown under the name "K_PasswordF", so the error
// handler's context reads isFormOpen("K_PasswordF") for "login open".
// Errors of a login attempt go to the running TervonaApplication's
// handler; without one they are shown through the error table directly.

#include "shell/login/login_hooks.h"

class QWidget;

namespace tervona {

class D_Genel;
class UsersModule;

class LoginWindows {
public:
    LoginWindows(D_Genel& genel, UsersModule& users) : genel_(genel), users_(users) {}

    // What the windows ask of the main window; the program fills it in.
    LoginHooks hooks;

    // Shows LoginDialog modally over parent. True when somebody logged in;
    // false when "Vazgeç" ended the program or, in restore mode, when the
    // one attempt did not log in. The session state, menu items and labels
    // are set through the hooks before it returns.
    bool runLogin(QWidget* parent) const;

    // "Personel Kayıt": the users and rights window UserCard.
    void showUsersForm(QWidget* parent) const;

    // "Şifre Değiştirme": PasswordChangeDialog. True when the password was changed;
    // the caller then logs off, so that the administrator logs in with the
    // new one.
    bool showPasswordChange(QWidget* parent) const;

private:
    D_Genel& genel_;
    UsersModule& users_;
};

} // namespace tervona
