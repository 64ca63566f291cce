#include "shell/login/login_windows.h"

#include "shell/login/k_password_f.h"
#include "shell/login/k_personel_f.h"
#include "shell/login/k_sifre_deg_f.h"
#include "uicore/form_registry.h"

namespace tervona {

bool LoginWindows::runLogin(QWidget* parent) const
{
    return ShowFormModal(new K_PasswordF(genel_, hooks, parent)) == QDialog::Accepted;
}

void LoginWindows::showUsersForm(QWidget* parent) const
{
    ShowFormModal(new K_PersonelF(genel_, hooks, parent));
}

bool LoginWindows::showPasswordChange(QWidget* parent) const
{
    return ShowFormModal(new K_SifreDegF(genel_, hooks, parent)) == QDialog::Accepted;
}

} // namespace tervona
