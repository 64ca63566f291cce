/*
 * Builds the users window around the rules object's data set. A FieldBinder ties the text boxes to
 * the set's fields, a RecordNavigator moves through its rows, and a RightsGrid shows rights and
 * flips them. The rules object drives the window through three callbacks set in the constructor. A
 * data set subscription refreshes the name box, the password hint and the user type after each
 * change except a fetch of rows. The rules start on the first show, finish when the window is
 * destroyed, and closing asks about an unsaved edit first.
 */
#include "shell/login/user_card.h"

#include "data/helpers/pending_edit.h"
#include "common/shell_open.h"
#include "dataui/field_binder.h"
#include "dataui/record_navigator.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "uicore/form_registry.h"
#include "uicore/window_parts.h"
#include "shell/login/branch_choice.h"
#include "shell/login/guarded_action.h"
#include "shell/login/key_filters.h"
#include "shell/login/login_hooks.h"
#include "shell/login/rights_grid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tervona {

using namespace login;

UserCard::UserCard(D_Genel& genel, UsersModule& users, const LoginHooks& hooks, QWidget* parent)
    : QDialog(parent), genel_(genel), hooks_(hooks), rules_(users)
{
    setObjectName(QStringLiteral("K_PersonelF"));
    setWindowTitle(parent ? parent->window()->windowTitle() : QStringLiteral("Personel Kayıt"));
    DataSet& ds = rules_.dataSet();
    // The boxes take their sizes from the open data set.
    Guarded([&] {
        if (!ds.isActive())
            ds.open();
    });
    binder_ = new FieldBinder(ds, this);

    QLabel* heading = MakeTitleStrip(QStringLiteral("Personel Kaydı"), this);
    heading->setObjectName(QStringLiteral("Baslik"));

    auto* account = new QHBoxLayout;
    account->setSpacing(8);
    account->addWidget(new QLabel(QStringLiteral("Kullanıcı Adı"), this));
    // The name box is bound to USERNAME and gets the user-name key filter. textBox also records it
    // in boxes_ for showState.
    QLineEdit* userName = textBox(QStringLiteral("USERNAME"), this, FilterAsUserName);
    account->addWidget(userName, 1);
    account->addSpacing(16);
    account->addWidget(new QLabel(QStringLiteral("Parolası"), this));
    // The password box is not bound. Typed text goes to the rules object, and a stored password
    // shows only as a placeholder.
    password_ = passwordBox(this);
    account->addWidget(password_, 1);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl"));
    pages_->addTab(buildGeneralPage(), QStringLiteral("Genel Bilgiler"));
    pages_->addTab(buildPrivatePage(), QStringLiteral("Özel Bilgiler"));
    pages_->addTab(buildRightsPage(), QStringLiteral("Yetkilendirme"));

    navigator_ = new RecordNavigator(ds, this);
    navigator_->bindKeys(this);
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("KapatBtn"));
    close->setAutoDefault(false);
    // close goes through QDialog's close handling to reject, so Kapat, Esc and the window button
    // all ask about a pending edit first.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator_, 1);
    bottom->addWidget(close);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 12);
    body->addLayout(account);
    body->addWidget(pages_, 1);
    body->addLayout(bottom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(heading);
    layout->addLayout(body);

    // These callbacks let the rules object refresh the grid, start a new record and clear the
    // typed password without knowing the window.
    rules_.rightsShown = [this] { rightsGrid_->showRights(rules_.shownRights()); };
    rules_.newRecordStarted = [this] { startNewRecord(); };
    rules_.typedPasswordCleared = [this] { password_->clear(); };
    rightsGrid_->onToggle = [this](RightsColumn column) { Guarded([&] { rules_.toggle(column); }); };
    // Any change other than a fetch of rows refreshes what showState controls.
    subscription_ = ds.subscribe([this](const DataSetChange& change) {
        if (change.kind != DataSetChange::RowsFetched)
            showState();
    });

    // Every line edit that exists at this point, including those on the pages, gets the Enter
    // filter.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    resize(720, 560);
}

UserCard::~UserCard()
{
    rules_.finish();
    // The subscription is removed as the window goes away, because the data set belongs to the
    // rules' module, not to this window.
    rules_.dataSet().unsubscribe(subscription_);
}

QLineEdit* UserCard::textBox(const QString& field, QWidget* parent, void (*filter)(QLineEdit*))
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(field);
    // A null filter leaves the box unfiltered.
    if (filter)
        filter(edit);
    binder_->bind(edit, field);
    boxes_.insert(field, edit);
    return edit;
}

QLineEdit* UserCard::passwordBox(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("USERPWD"));
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(16);  // what the login box takes
    FilterAsPassword(edit);
    // textEdited fires only for the user's typing, not for clear() from typedPasswordCleared, so
    // clearing the box does not feed back into the rules.
    connect(edit, &QLineEdit::textEdited, this,
            [this](const QString& text) { Guarded([&] { rules_.setTypedPassword(text); }); });
    boxes_.insert(QStringLiteral("USERPWD"), edit);
    return edit;
}

void UserCard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The setup below runs on the first show only; showing the window again after hiding it
    // repeats none of it.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (hooks_.dressForm)
        hooks_.dressForm(this);
    pages_->setCurrentIndex(0);
    // The rules start after the form is dressed and before the binder refresh, so the boxes show
    // the record that start chose.
    Guarded([&] { rules_.start(); });
    binder_->refresh();
    showState();
    boxes_.value(QStringLiteral("USERNAME"))->setFocus();
}

// The name of an account never changes: the box takes a name only while
// a new user is being added. A stored password shows as stars.
void UserCard::showState()
{
    DataSet& ds = rules_.dataSet();
    const bool inserting = ds.state() == DataSetState::Insert;
    boxes_.value(QStringLiteral("USERNAME"))->setReadOnly(!inserting);
    // A stored password counts only when there is a current row, either one being edited or a row
    // of a non-empty set, and its USERPWD is not empty.
    const bool stored = ds.isActive() && (ds.isEditing() || !ds.isEmpty())
        && !ds.value(QStringLiteral("USERPWD")).toString().isEmpty();
    password_->setPlaceholderText(stored ? QStringLiteral("********") : QString());
    showUserType();
}

void UserCard::startNewRecord()
{
    pages_->setCurrentIndex(0);
    QLineEdit* name = boxes_.value(QStringLiteral("USERNAME"));
    name->setReadOnly(false);
    name->setFocus();
}

void UserCard::editRights()
{
    Guarded([&] {
        rules_.applyShownRights();
        // The confirmation is held back while the login window is open.
        if (!isFormOpen(QStringLiteral("K_PasswordF")))
            InfoBox(QStringLiteral(" Yetkiler düzenlenmiştir."));
    });
}

void UserCard::findBranch()
{
    Guarded([&] {
        // Nothing changes when no branch was chosen.
        if (const auto code = ChooseBranchCode(genel_, hooks_, this))
            rules_.setBranchCode(*code);
    });
}

void UserCard::clearBranch()
{
    Guarded([&] { rules_.clearBranchCode(); });
}

void UserCard::writeMail()
{
    DataSet& ds = rules_.dataSet();
    // With no current row the address is empty, so the user is told instead of an empty mailto
    // being opened.
    const QString address = ds.isActive() && (ds.isEditing() || !ds.isEmpty())
        ? ds.value(QStringLiteral("E_MAIL")).toString().trimmed()
        : QString();
    if (address.isEmpty()) {
        InfoBox(QStringLiteral("Mail adresi boş olduğu için E-mail atılamaz"));
        return;
    }
    ShellOpenOrTell(QStringLiteral("mailto:") + address);
}

bool UserCard::mayClose()
{
    bool may = false;
    // If the confirmation throws, may stays false and the window stays open.
    Guarded([&] { may = ConfirmPendingEdit(rules_.dataSet()); });
    return may;
}

void UserCard::reject()
{
    if (mayClose())
        QDialog::reject();
}

// Enter in a box moves on to the next one.
bool UserCard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Enter keys are consumed here, so pressing Enter in a box moves focus instead of
        // pressing a default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tervona
