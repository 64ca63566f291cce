/*
 * Lays out three password boxes and two buttons under a title strip. On Tamam it passes their text
 * to ChangeAdministratorPassword inside Guarded, and the dialog is accepted only when the change
 * went through. İptal and Esc reject it.
 */
#include "shell/login/password_change_dialog.h"

#include "shell/login/guarded_action.h"
#include "shell/login/key_filters.h"
#include "shell/login/login_hooks.h"
#include "uicore/window_parts.h"
#include "shell/login/password_change.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

using namespace login;

namespace {

// The login takes passwords of at most 16 of the characters its box lets
// through; a new password must be one it can take.
QLineEdit* passwordBox(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(16);
    FilterAsPassword(edit);
    return edit;
}

} // namespace

PasswordChangeDialog::PasswordChangeDialog(D_Genel& genel, const LoginHooks& hooks, QWidget* parent) : QDialog(parent), genel_(genel), hooks_(hooks)
{
    setObjectName(QStringLiteral("K_SifreDegF"));
    // The caption follows the parent's top-level window when there is a parent, else a fixed
    // title.
    setWindowTitle(parent ? parent->window()->windowTitle() : QStringLiteral("Şifre Değiştirme"));

    QLabel* heading = MakeTitleStrip(QStringLiteral("Şifre Değiştir"), this);
    heading->setObjectName(QStringLiteral("Baslik"));

    EskiSifre = passwordBox(QStringLiteral("EskiSifre"), this);
    YeniSifre = passwordBox(QStringLiteral("YeniSifre"), this);
    SifreTekrari = passwordBox(QStringLiteral("SifreTekrari"), this);
    auto* fields = new QFormLayout;
    fields->setVerticalSpacing(8);
    fields->addRow(QStringLiteral("Eski Şifre "), EskiSifre);
    fields->addRow(QStringLiteral("Yeni Şifre "), YeniSifre);
    fields->addRow(QStringLiteral("Şifre Tekrarı "), SifreTekrari);

    auto* ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("TamamBtn"));
    // Tamam is the default button, so Enter in any box presses it. İptal is kept from taking that
    // role when it gets focus.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("İptal"), this);
    cancel->setObjectName(QStringLiteral("IptalBtn"));
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 14, 18, 14);
    body->setSpacing(12);
    body->addLayout(fields);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(heading);
    layout->addLayout(body);
    setMinimumWidth(380);

    connect(ok, &QPushButton::clicked, this, &PasswordChangeDialog::changePassword);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The form is dressed after the layout is complete, so dressForm sees the finished window;
    // without the hook nothing is applied.
    if (hooks_.dressForm)
        hooks_.dressForm(this);
    EskiSifre->setFocus();
}

void PasswordChangeDialog::changePassword()
{
    bool changed = false;
    // If the change throws, changed stays false and the dialog stays open for another try.
    Guarded([&] {
        changed = ChangeAdministratorPassword(genel_, EskiSifre->text(), YeniSifre->text(), SifreTekrari->text());
    });
    // A check that fails returns false, so the window stays open with the boxes as typed.
    if (changed)
        accept();
}

} // namespace tervona
