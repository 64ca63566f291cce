/*
 * Opens each login-related window modally through ShowFormModal with the shared hooks. Where the
 * caller needs an answer, the dialog result becomes a bool.
 */
#include "shell/login/login_windows.h"

#include "shell/login/login_dialog.h"
#include "shell/login/user_card.h"
#include "shell/login/password_change_dialog.h"
#include "uicore/form_registry.h"

namespace tervona {

bool LoginWindows::runLogin(QWidget* parent) const
{
    // Only Accepted counts as a login; any other result is false.
    return ShowFormModal(new LoginDialog(genel_, hooks, parent)) == QDialog::Accepted;
}

void LoginWindows::showUsersForm(QWidget* parent) const
{
    ShowFormModal(new UserCard(genel_, users_, hooks, parent));
}

bool LoginWindows::showPasswordChange(QWidget* parent) const
{
    return ShowFormModal(new PasswordChangeDialog(genel_, hooks, parent)) == QDialog::Accepted;
}

} // namespace tervona
