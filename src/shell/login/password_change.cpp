/*
 * Checks the three typed passwords against the session and against each other. It then changes the
 * connected account's password and, in server mode, the program's own administrator password, and
 * keeps session().LoginPassword in step.
 */
#include "shell/login/password_change.h"

#include "common/user_dialogs.h"
#include "data/account_admin.h"
#include "data/admin_password.h"
#include "data/d_genel.h"
#include "data/session_state.h"

namespace tervona {

bool ChangeAdministratorPassword(D_Genel& genel, const QString& oldPassword, const QString& newPassword,
                                 const QString& repeatedPassword)
{
    SessionState& s = session();
    // The checks run in order: empty new password, wrong old password, mismatched repeat. Only the
    // first failure is shown.
    if (newPassword.isEmpty()) {
        InfoBox(QStringLiteral("Yeni şifreyi girmelisiniz."));
        return false;
    }
    if (oldPassword != s.LoginPassword) {
        InfoBox(QStringLiteral("Hatalı Eski Şifre..."));
        return false;
    }
    if (newPassword != repeatedPassword) {
        InfoBox(QStringLiteral("Girdiğiniz yeni şifreler uyumsuz.Lütfen yeniden giriniz."));
        return false;
    }
    // Entry 0 of the connection: SYSDBA in server mode, the administrator's
    // own account when an administrator works from a client.
    const QString account = genel.Tervona_DB.paramValue(QStringLiteral("user_name"));
    AccountAdmin accounts(genel.Tervona_DB, s.ServerMode ? ConnectMode::Server : ConnectMode::Client);
    // If this throws, the function leaves before the session password is updated, so the session
    // password still holds the old one.
    accounts.changePassword(account, newPassword);
    if (s.ServerMode)
        SetAdminPassword(genel.Tervona_DB, newPassword);
    s.LoginPassword = newPassword;
    InfoBox(QStringLiteral("Şifreniz değiştirildi."));
    return true;
}

} // namespace tervona
