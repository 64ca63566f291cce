#pragma once

#include <QString>

namespace tervona {

class D_Genel;

// The administrator's password change (PasswordChangeDialog) without its window.
// Checks the three boxes in order, each failure told to the user; then sets
// the new password of the account the session is connected with (SYSDBA in
// server mode) and, in server mode, the password the program itself checks
// on the embedded engine. True when the password was changed: the caller
// then logs off.
bool ChangeAdministratorPassword(D_Genel& genel, const QString& oldPassword, const QString& newPassword,
                                 const QString& repeatedPassword);

} // namespace tervona
