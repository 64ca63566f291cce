#pragma once

#include <QDialog>

class QLineEdit;

namespace tervona {

class D_Genel;
struct LoginHooks;

// "Şifre Değiştirme": the administrator's password change. Accepted when
// the password was changed.
class PasswordChangeDialog : public QDialog {
public:
    PasswordChangeDialog(D_Genel& genel, const LoginHooks& hooks, QWidget* parent = nullptr);

    // "Tamam".
    void changePassword();

    QLineEdit* EskiSifre = nullptr;
    QLineEdit* YeniSifre = nullptr;
    QLineEdit* SifreTekrari = nullptr;

private:
    D_Genel& genel_;
    const LoginHooks& hooks_;
};

} // namespace tervona
