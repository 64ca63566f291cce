#pragma once

#include <QDialog>

class QLineEdit;

namespace tervona {

// Asks for the user name (client mode) and the password.
class LoginDialog : public QDialog {
public:
    LoginDialog(bool serverMode, const QString& lastUser, QWidget* parent = nullptr);
    QString userName() const;
    QString password() const;

private:
    QLineEdit* user_;
    QLineEdit* password_;
};

} // namespace tervona
