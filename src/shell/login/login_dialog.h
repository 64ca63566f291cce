#pragma once

#include "shell/login/login_rules.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tervona {

class D_Genel;
struct LoginHooks;

// The login window. It closes only after a successful login, after
// "Vazgeç", or in restore mode after one attempt: its window button and
// Esc do nothing until then.
class LoginDialog : public QDialog {
public:
    LoginDialog(D_Genel& genel, const LoginHooks& hooks, QWidget* parent = nullptr);

    // "Tamam", also Enter in the password box.
    void login();
    // "Vazgeç": disconnects both databases and ends the program.
    void giveUp();
    void openNetworkSettings();
    void openHelp();

    QLineEdit* EditUser = nullptr;
    QLineEdit* EditPass = nullptr;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(int result);

    D_Genel& genel_;
    const LoginHooks& hooks_;
    LoginRules rules_;
    QCheckBox* rememberPassword_ = nullptr;
    bool mayClose_ = false;
};

} // namespace tervona
