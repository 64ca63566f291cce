/*
 * Builds the login window and runs its attempts. The user and password boxes sit under the
 * character filters. Enter and the buttons are wired to login, giveUp, openNetworkSettings and
 * openHelp, and each attempt goes to rules_.attempt. A success goes through ShowLoginOutcome and
 * closes the window as accepted. Escape and the window button are refused until finish or giveUp
 * sets mayClose_, or until an earlier success or "Vazgeç" in this process has set closingAllowed.
 */
#include "shell/login/login_dialog.h"

#include "shell/login/login_hooks.h"
#include "uicore/window_parts.h"

#include "common/workstation_settings.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "shell/login/login_help_dialog.h"
#include "shell/login/key_filters.h"
#include "shell/login/login_error_report.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tervona {

using namespace login;

namespace {

// Both boxes accept at most this many characters.
constexpr int kMaxLength = 16;

// Once a login has succeeded, or "Vazgeç" was pressed, in this process,
// every later login window may be closed through its window button.
bool closingAllowed = false;

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // With autoDefault off, no button becomes the dialog's default, so Enter in a box is left to
    // the returnPressed connections below.
    b->setAutoDefault(false);
    return b;
}

// Shows the wait cursor for its lifetime and restores it on destruction, including when an
// exception leaves the scope.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

LoginDialog::LoginDialog(D_Genel& genel, const LoginHooks& hooks, QWidget* parent) : QDialog(parent), genel_(genel), hooks_(hooks), rules_(genel)
{
    // isFormOpen and the guide's F1 lookup both find the login window by this name.
    setObjectName(QStringLiteral("K_PasswordF"));
    setWindowTitle(QStringLiteral("Kullanıcı giriş"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    QLabel* heading = MakeTitleStrip(QStringLiteral("Kullanıcı Girişi"), this);
    heading->setObjectName(QStringLiteral("Baslik"));

    auto* prompt = new QLabel(QStringLiteral("Kullanıcı adı ve şifrenizi giriniz"), this);
    prompt->setObjectName(QStringLiteral("Aciklama"));

    EditUser = new QLineEdit(this);
    EditUser->setObjectName(QStringLiteral("EditUser"));
    EditUser->setMaxLength(kMaxLength);
    FilterAsUserName(EditUser);
    EditPass = new QLineEdit(this);
    EditPass->setObjectName(QStringLiteral("EditPass"));
    EditPass->setMaxLength(kMaxLength);
    EditPass->setEchoMode(QLineEdit::Password);
    FilterAsPassword(EditPass);
    rememberPassword_ = new QCheckBox(QStringLiteral("Şifremi Hatırla"), this);
    rememberPassword_->setObjectName(QStringLiteral("SifremiHatirla"));
    // Created and laid out but hidden, so it takes no part in the window as shown.
    rememberPassword_->setVisible(false);

    auto* fields = new QFormLayout;
    fields->setVerticalSpacing(8);
    fields->addRow(QStringLiteral("Kullanıcı Adı : "), EditUser);
    fields->addRow(QStringLiteral("Parola : "), EditPass);

    auto* network = button(QString(), QStringLiteral("NetworkBtn"), this);
    network->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    network->setToolTip(QStringLiteral("Network Ayarları"));
    auto* help = button(QStringLiteral("?"), QStringLiteral("YardimBtn"), this);
    help->setFixedWidth(help->sizeHint().height() + 8);
    auto* ok = button(QStringLiteral("Tamam"), QStringLiteral("TamamBtn"), this);
    auto* cancel = button(QStringLiteral("Vazgeç"), QStringLiteral("VazgecBtn"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(network);
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 14, 18, 14);
    body->setSpacing(10);
    body->addWidget(prompt);
    body->addLayout(fields);
    body->addWidget(rememberPassword_);
    body->addSpacing(6);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(heading);
    layout->addLayout(body);
    setMinimumWidth(400);

    // Enter in the user box only moves the focus to the password box; Enter there makes the
    // attempt.
    connect(EditUser, &QLineEdit::returnPressed, EditPass, [this] { EditPass->setFocus(); });
    connect(EditPass, &QLineEdit::returnPressed, this, &LoginDialog::login);
    connect(ok, &QPushButton::clicked, this, &LoginDialog::login);
    connect(cancel, &QPushButton::clicked, this, &LoginDialog::giveUp);
    connect(network, &QPushButton::clicked, this, &LoginDialog::openNetworkSettings);
    connect(help, &QPushButton::clicked, this, &LoginDialog::openHelp);
    EditUser->setFocus();
}

void LoginDialog::login()
{
    LoginOutcome outcome;
    bool attempted = true;
    try {
        // Destroyed when the try block is left, so the cursor is restored before any catch shows a
        // message.
        BusyCursor busy;
        outcome = rules_.attempt(EditUser->text(), EditPass->text());
        // A refused restore attempt does not count as the single attempt that restore mode allows.
        attempted = !outcome.restoreRefused;
    } catch (const ProgramMustEnd&) {
        // the reason has been shown already
        mayClose_ = true;
        if (hooks_.closeMainWindow)
            hooks_.closeMainWindow();
        // The main window has already been asked to close; rejecting also ends this modal loop.
        finish(QDialog::Rejected);
        return;
    } catch (...) {
        // After a reported error, attempted stays true, so in restore mode the window then closes
        // rejected unless outcome reports a login.
        ReportCurrentError();
    }
    if (outcome.loggedIn) {
        ShowLoginOutcome(outcome, hooks_);
        finish(QDialog::Accepted);
    } else if (session().RestoreMode && attempted) {
        finish(QDialog::Rejected);
    }
}

void LoginDialog::giveUp()
{
    genel_.Disconnect();
    // Set before the main window is closed, so every later login window in this process may be
    // closed freely.
    closingAllowed = true;
    mayClose_ = true;
    if (hooks_.closeMainWindow)
        hooks_.closeMainWindow();
    finish(QDialog::Rejected);
}

void LoginDialog::openNetworkSettings()
{
    if (hooks_.openNetworkSettings)
        hooks_.openNetworkSettings(this);
    // The settings are read again after the settings window, so a switch to server mode also
    // empties the user name box.
    if (LoadWorkstationSettings().serverMode)
        EditUser->clear();
    EditUser->setFocus();
}

void LoginDialog::openHelp()
{
    LoginHelpDialog help(this);
    help.exec();
}

void LoginDialog::finish(int result)
{
    // Only acceptance opens closing for later login windows; mayClose_ lifts this window's own
    // guard before done ends the modal loop.
    if (result == QDialog::Accepted)
        closingAllowed = true;
    mayClose_ = true;
    done(result);
}

void LoginDialog::reject()
{
    // Escape lands here. Until a close is allowed it is ignored, so the login cannot be dismissed
    // without logging in or pressing "Vazgeç".
    if (mayClose_ || closingAllowed)
        QDialog::reject();
}

void LoginDialog::closeEvent(QCloseEvent* event)
{
    // The same guard for the title-bar button; an ignored event keeps the window open.
    if (mayClose_ || closingAllowed)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace tervona
