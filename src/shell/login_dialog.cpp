/*
 * Builds the login form. In server mode the name is fixed to "Yetkili", disabled, and focus goes
 * to the password box. In client mode the last user is filled in and the name box takes focus.
 */
#include "shell/login_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tervona {

LoginDialog::LoginDialog(bool serverMode, const QString& lastUser, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("K_PasswordF"));
    setWindowTitle(QStringLiteral("Kullanıcı Girişi"));
    auto* form = new QFormLayout(this);
    user_ = new QLineEdit(serverMode ? QStringLiteral("Yetkili") : lastUser, this);
    user_->setObjectName(QStringLiteral("UserName"));
    user_->setEnabled(!serverMode);
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("Password"));
    password_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Kullanıcı Adı :"), user_);
    form->addRow(QStringLiteral("Parola :"), password_);
    auto* buttons = new QDialogButtonBox(this);
    // As the default button, Tamam is pressed by Enter in either line edit.
    buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    (serverMode ? password_ : user_)->setFocus();
}

QString LoginDialog::userName() const
{
    // Trimmed, so blanks around the typed name do not count; the password is returned exactly as
    // typed.
    return user_->text().trimmed();
}

QString LoginDialog::password() const
{
    return password_->text();
}

} // namespace tervona
