/*
 * A dialog that shows and edits one row of the member dataset through a FieldBinder, with tab
 * pages and a record navigator. setMember() only stores the key. On the first show,
 * openForShowing() either opens that member or starts an insert, then resets the key to -1. A
 * subscription on the dataset keeps the resignation group and the name focus in step with state
 * changes. refreshCurrentMember() decides from the branch and the session which fields may be
 * edited. done() lets the card close only after pending document and member edits are settled.
 */
#include "members/ui/member_card.h"

#include "data/helpers/dataset_sql_helpers.h"
#include "data/helpers/pending_edit.h"
#include "common/silent_abort.h"
#include "common/sql_literal.h"
#include "common/user_dialogs.h"
#include "dataui/field_binder.h"
#include "dataui/record_navigator.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "members/documents_module.h"
#include "members/ui/member_windows.h"
#include "uicore/window_parts.h"
#include "uicore/form_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

MemberCard::MemberCard(MemberWindows& windows, QWidget* parent)
    : QDialog(parent),
      windows_(windows),
      documents_(windows.documents()),
      genel_(windows.genel()),
      members_(genel_.Uye_Ds)
{
    setObjectName(QLatin1String(kMemberCardFormName));
    setWindowTitle(ProgramWindowCaption());
    binder_ = new FieldBinder(members_, this);

    auto* column = new QVBoxLayout(this);
    column->setSpacing(4);
    column->addWidget(makeTitleStrip());
    column->addWidget(makeToolBar());
    column->addWidget(makeHeader());
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("SayfaKontrol"));
    pages_->addTab(makeGeneralPage(), QStringLiteral("&Genel Bilgiler"));
    pages_->addTab(makePrivatePage(), QStringLiteral("&Özel Bilgiler"));
    pages_->addTab(makeMembershipPage(), QStringLiteral("&Üye Bilgileri"));
    pages_->addTab(makeNotesPage(), QStringLiteral("&Notlar"));
    pages_->addTab(makeDocumentsPage(), QStringLiteral("Dosya-Resim"));
    column->addWidget(pages_, 1);
    column->addWidget(makeBottomBar());
    bindKeys();
    enableDeferredButtons();

    // The lambda captures this, so the destructor must remove the subscription from the dataset
    // held through genel_. Fetching more rows leaves the resignation group alone, and every other
    // change checks it again.
    subscription_ = members_.subscribe([this](const DataSetChange& c) {
        if (c.kind != DataSetChange::RowsFetched)
            showResignationGroup();
        // A new member is typed from its name on, whatever field was last used.
        if (c.kind == DataSetChange::StateChanged || c.kind == DataSetChange::Reset) {
            // wasInserting_ limits the focus move to the switch into Insert, not every later
            // change while inserting.
            const bool inserting = members_.state() == DataSetState::Insert;
            if (inserting && !wasInserting_)
                focusNameWhenBack();
            wasInserting_ = inserting;
        }
    });
    windows_.cardCreated(this);
    resize(1200, 700);
}

MemberCard::~MemberCard()
{
    // Paired with cardCreated in the constructor.
    windows_.cardDestroyed(this);
    members_.unsubscribe(subscription_);
}

void MemberCard::setMember(double key, DataSet* list)
{
    // Nothing opens until the first showEvent. A negative key makes openForShowing start a new
    // member.
    memberKey_ = key;
    list_ = list;
}

QWidget* MemberCard::makeTitleStrip()
{
    return MakePictureTitleStrip(QStringLiteral("Üye Kayıtları"), this);
}

RecordNavigator* MemberCard::keyNavigator() const
{
    // The keys act on the documents on their page, on the member elsewhere.
    return documentNavigator_ && pages_->currentIndex() == Documents ? documentNavigator_ : navigator_;
}

void MemberCard::bindKeys()
{
    auto key = [this](QKeySequence keys, std::function<void()> action) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, std::move(action));
    };
    using B = RecordNavigator;
    // Each key clicks the button of whichever navigator keyNavigator() returns when pressed, so
    // one key can act on the documents or on the member. A hidden or disabled button makes the key
    // do nothing.
    const std::pair<QKeySequence, B::Button> routed[] = {{QKeySequence(Qt::CTRL | Qt::Key_F2), B::Insert},
                                                         {QKeySequence(Qt::CTRL | Qt::Key_F3), B::Delete},
                                                         {QKeySequence(Qt::ALT | Qt::Key_F2), B::Post},
                                                         {QKeySequence(Qt::Key_F3), B::Cancel},
                                                         {QKeySequence(Qt::CTRL | Qt::Key_PageUp), B::First},
                                                         {QKeySequence(Qt::CTRL | Qt::Key_PageDown), B::Last}};
    for (const auto& [keys, which] : routed) {
        // Lambdas cannot capture structured bindings before C++20, so the button is copied first.
        const B::Button b = which;
        key(keys, [this, b] {
            QToolButton* button = keyNavigator()->button(b);
            if (b == B::First || b == B::Last) {
                // The member's first and last rows have no button on the card.
                if (keyNavigator() == navigator_) {
                    b == B::First ? members_.first() : members_.last();
                    return;
                }
            }
            if (!button->isHidden() && button->isEnabled())
                button->click();
        });
    }
    key(QKeySequence(Qt::Key_F5), [this] { searchFocusedField(); });
    key(QKeySequence(Qt::Key_F4), [this] { printMemberCard(); });
    // Unlike the routed keys, PageUp and PageDown always step through members, even on the
    // documents page.
    key(QKeySequence(Qt::Key_PageUp), [this] { members_.prior(); });
    key(QKeySequence(Qt::Key_PageDown), [this] { members_.next(); });
}

void MemberCard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Set-up runs on the first show only, and later shows keep the current row.
    if (shown_)
        return;
    shown_ = true;
    openForShowing();
    if (!members_.isActive())
        return;  // the member is gone; the card closes
    focusName();
    applyCaptionsFromSettings();
    // Only head-office users see the transfer control and may edit the central number.
    const bool headOffice = session().HeadOfficeUser;
    transfer_->setVisible(headOffice);
    centralNumber_->setReadOnly(!headOffice);
    refreshCurrentMember();
}

void MemberCard::focusName()
{
    pages_->setCurrentIndex(General);
    if (QWidget* name = fields_.value(QStringLiteral("ADI")))
        name->setFocus(Qt::OtherFocusReason);
}

void MemberCard::focusNameWhenBack()
{
    // The branch choice of a new member may still be up; the focus it
    // gives back on closing would land in the field used last.
    QTimer::singleShot(0, this, [this] {
        // While another modal window is up, the check is posted again for the next event-loop
        // pass. The name gets the focus only once that window is gone and the row is still being
        // inserted.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != this) {
            focusNameWhenBack();
            return;
        }
        if (members_.state() == DataSetState::Insert)
            focusName();
    });
}

void MemberCard::openForShowing()
{
    // applyCaptionsFromSettings reads this query right after, so it is opened here if needed.
    if (!genel_.Ayar_Q.isActive())
        genel_.RefreshSettingsQuery();
    members_.close();
    if (memberKey_ >= 0) {
        members_.setSelectSql(
            QStringList{QStringLiteral("SELECT * FROM UYE"), QStringLiteral("WHERE BLUYEKODU=") + SqlNumber(memberKey_)});
        members_.open();
        if (members_.isEmpty()) {
            // Deleted meanwhile, here or at another workstation: no blank
            // card, where typing would start a new member.
            members_.close();
            memberKey_ = -1;
            InfoBox(kMissingMemberMessage);
            // Queued so it runs after showEvent returns. showEvent sees the closed dataset and
            // stops early.
            QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
            return;
        }
    } else {
        members_.setSelectSql(QStringList{QStringLiteral("SELECT * FROM UYE"), QStringLiteral("WHERE BLUYEKODU IS NULL")});
        members_.open();
        try {
            members_.insert();
        } catch (const SilentAbort&) {
            // No branch was chosen: the new row is gone and all members show.
        }
    }
    // Reached after an insert attempt or after loading the member, so in both cases the key is
    // consumed.
    memberKey_ = -1;
}

void MemberCard::applyCaptionsFromSettings()
{
    DataSet& settings = genel_.Ayar_Q;
    // Labels are found by object name, the field plus "Label", and checkboxes by the field alone.
    // A missing one is skipped.
    auto caption = [this](const char* field) { return findChild<QLabel*>(QLatin1String(field) + QStringLiteral("Label")); };
    if (QLabel* l = caption("TCKIMLIKNO"))
        l->setText(CurrentTextOr(settings, QLatin1String("MERNIS_NO"), QStringLiteral("Mernis-TCNo : ")));
    if (QLabel* l = caption("FORMNO"))
        l->setText(CurrentTextOr(settings, QLatin1String("FORM_NO"), QStringLiteral("Form No : ")));
    const struct {
        const char* field;
        const char* column;
        const char* fallback;
    } delegates[] = {{"KONFGYK", "KONF_GYK", "KONFEREDASYON GYK"},
                     {"SENGYK", "SENDIKA_GYK", "SENDİKA GYK"},
                     {"SUBEGYK", "SUBE_GYK", "ŞUBE GYK"}};
    for (const auto& d : delegates)
        if (auto* box = findChild<QCheckBox*>(QLatin1String(d.field)))
            box->setText(CurrentTextOr(settings, QLatin1String(d.column), QString::fromUtf8(d.fallback)));
}

void MemberCard::showResignationGroup()
{
    // A row counts as present when one is being edited or the query is not empty. The group shows
    // only when UYEDURUMU is exactly İSTİFA.
    const bool rowThere = members_.isActive() && (members_.isEditing() || !members_.isEmpty());
    resignation_->setVisible(rowThere && members_.value(QStringLiteral("UYEDURUMU")).toString() == QStringLiteral("İSTİFA"));
}

void MemberCard::refreshCurrentMember()
{
    // Nothing is changed unless the card's form is registered as open.
    if (!isFormOpen(QLatin1String(kMemberCardFormName)))
        return;
    showResignationGroup();

    bool branchNumberAllowed = false;
    if (members_.isActive() && (members_.isEditing() || !members_.isEmpty())) {
        const QString branch = members_.value(QStringLiteral("SUBEKODU")).toString();
        // UPPER makes the stored branch code match case-insensitively. The branch number may be
        // edited only when that branch's UYENOYETKI is "1", and Genel_Q is closed whether or not a
        // row was found.
        if (OpenTableWhere(genel_.Genel_Q, QStringLiteral("SUBE"), QStringLiteral("UPPER(SUBEKODU)=") + SqlText(branch), {},
                           SelectUse::Query))
            branchNumberAllowed = genel_.Genel_Q.value(QStringLiteral("UYENOYETKI")).toString() == QLatin1String("1");
        genel_.Genel_Q.close();
    }
    branchNumber_->setReadOnly(!branchNumberAllowed);

    // Only authorised users may write the acceptance date, decision number and change note, and
    // only they see the second decision number with its caption.
    const bool authorised = session().AuthorisedUser;
    acceptanceDate_->setReadOnly(!authorised);
    decisionNumber_->setReadOnly(!authorised);
    changeNote_->setReadOnly(!authorised);
    secondDecisionNumber_->setVisible(authorised);
    secondDecisionCaption_->setVisible(authorised);

    if (documents_)
        documents_->showCurrentMember();
}

void MemberCard::showHighestDecision(const QString& highest)
{
    highestDecision_->setText(highest);
}

void MemberCard::done(int result)
{
    // A program is printing or editing one of the member's documents.
    if (!isEnabled())
        return;
    // A document edit that cannot be settled keeps the card open. Next, the member's own pending
    // edit must be confirmed, and a false result also keeps the card open.
    if (documents_ && !documents_->settlePendingEdit())
        return;
    if (members_.isActive()) {
        try {
            if (!ConfirmPendingEdit(members_))
                return;
        } catch (const SilentAbort&) {
            // The save was refused and the user told why; the card stays.
            return;
        }
    }
    // Both datasets are closed before the dialog ends, so the member dataset held by genel_ is
    // left closed once the card is done.
    if (documents_)
        documents_->close();
    members_.close();
    QDialog::done(result);
}

} // namespace tervona
