/*
 * Keeps the one LoginHooks value set by the main window. It shows the login, users and
 * password-change windows modally through ShowFormModal, which registers each window by name and
 * deletes it afterwards. The two boolean calls report whether the dialog was accepted.
 */
#include "shell/login/login_api.h"

#include "shell/app_context.h"
#include "shell/form_registry.h"
#include "shell/login/k_password_f.h"
#include "shell/login/k_personel_f.h"
#include "shell/login/k_sifre_deg_f.h"

namespace tervona {

namespace {

LoginHooks& hooks()
{
    // Created on first use; setLoginHooks replaces the whole value, so any hook missing from the
    // new value becomes empty.
    static LoginHooks instance;
    return instance;
}

} // namespace

void setLoginHooks(LoginHooks h)
{
    hooks() = std::move(h);
}

const LoginHooks& loginHooks()
{
    return hooks();
}

bool RunLogin(QWidget* parent)
{
    return ShowFormModal(new K_PasswordF(*app().genel, parent)) == QDialog::Accepted;
}

void ShowUsersForm(QWidget* parent)
{
    ShowFormModal(new K_PersonelF(*app().genel, parent));
}

bool ShowPasswordChange(QWidget* parent)
{
    return ShowFormModal(new K_SifreDegF(*app().genel, parent)) == QDialog::Accepted;
}

} // namespace tervona
