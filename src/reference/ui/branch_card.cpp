/*
 * Edits Sube_Ds through a field binder spread over three tab pages and a record navigator. The
 * card registers two actions with the reference module so that the branch rules can focus its code
 * field and show the member counter; the registration lasts as long as the card. The first show
 * opens and refreshes the data set, and closing asks about a pending edit before closing Sube_Ds
 * and re-reading SubeAra_Q.
 */
#include "reference/ui/branch_card.h"

#include "data/helpers/pending_edit.h"
#include "dataui/field_binder.h"
#include "dataui/record_navigator.h"
#include "data/d_genel.h"
#include "reference/branch_rules.h"
#include "reference/ui/lookup_search_dialog.h"
#include "uicore/window_parts.h"
#include "uicore/form_registry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

namespace tervona {

BranchCard::BranchCard(ReferenceModule& reference, QWidget* parent)
    : QDialog(parent), reference_(reference), genel_(reference.genel())
{
    setObjectName(QStringLiteral("K_SubeF"));
    setWindowTitle(ProgramWindowCaption());
    binder_ = new FieldBinder(genel_.Sube_Ds, this);

    auto* column = new QVBoxLayout(this);
    column->addWidget(MakeTitleStrip(QStringLiteral("Şube Kayıtları"), this));
    column->addWidget(makeToolBar());
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("SayfaKontrol"));
    pages_->addTab(makeGeneralPage(), QStringLiteral("Şube Genel"));
    pages_->addTab(makeSpecialPage(), QStringLiteral("Şube Özel"));
    pages_->addTab(makeMemberNumberPage(), QStringLiteral("Şube Üye No"));
    column->addWidget(pages_, 1);
    navigator_ = new RecordNavigator(genel_.Sube_Ds, this);
    navigator_->bindKeys(this);
    column->addWidget(navigator_);

    // Declared last, so it is destroyed first and the rules stop reaching this card before its
    // widgets go.
    registration_ = std::make_unique<ReferenceModule::CardRegistration>(
        reference_, objectName(), ReferenceModule::CardActions{
                          [this] { focusCodeField(); },
                          [this](bool inserting, const QString& last) { showCounter(inserting, last); }});
    // Stays disabled until showCounter reports an insert.
    code_->setEnabled(false);
    resize(640, 520);
}

BranchCard::~BranchCard() = default;

QWidget* BranchCard::makeToolBar()
{
    auto* bar = new QWidget(this);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    auto* find = new QPushButton(QStringLiteral("Şube Bul"), bar);
    find->setObjectName(QStringLiteral("SubeBulBtn"));
    // Not auto-default, so Enter in the dialog does not press these buttons.
    find->setAutoDefault(false);
    // The card's own row does not follow the choice.
    connect(find, &QPushButton::clicked, this,
            [this] { ShowFormModal(new LookupSearchDialog(reference_, LookupKind::Branch, this)); });
    auto* close = new QPushButton(QStringLiteral("Kapat"), bar);
    close->setObjectName(QStringLiteral("KapatBtn"));
    close->setAutoDefault(false);
    close->setToolTip(QStringLiteral("Kapat (Esc)"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    line->addWidget(find);
    line->addWidget(close);
    line->addStretch();
    return bar;
}

void BranchCard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show loads the data; later shows keep the current row.
    if (shown_)
        return;
    shown_ = true;
    DataSet& ds = genel_.Sube_Ds;
    if (!ds.isActive())
        ds.open();
    ds.refresh();
    // Runs the set's afterScroll handler by hand once, for the row the refresh leaves current.
    if (ds.afterScroll)
        ds.afterScroll(ds);
    pages_->setCurrentIndex(General);
}

void BranchCard::focusCodeField()
{
    pages_->setCurrentIndex(General);
    // While the field is still disabled the focus is only remembered; showCounter applies it once
    // an insert enables the field.
    if (code_->isEnabled()) {
        code_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The field is enabled once the new row is there; a row begun by typing
    // keeps the focus where the user types.
    codeFocusWanted_ = !binder_->isWriting();
}

void BranchCard::showCounter(bool inserting, const QString& lastNumber)
{
    code_->setEnabled(inserting);
    counter_->setText(lastNumber);
    // Focus moves only for an insert that focusCodeField asked for; the wish is dropped in any
    // case, so a later edit does not grab the focus.
    if (inserting && codeFocusWanted_)
        code_->setFocus(Qt::OtherFocusReason);
    codeFocusWanted_ = false;
}

void BranchCard::changeCounter()
{
    // The counter moves by the difference to the number on the screen: it is
    // read afresh first, so that numbers other workstations gave since the
    // card showed it do not shift the result.
    DataSet& ds = genel_.Sube_Ds;
    // An existing row's counter is read again from its branch code; an insert or an empty set
    // keeps the text shown.
    if (ds.state() != DataSetState::Insert && !ds.isEmpty())
        counter_->setText(BranchCounterText(genel_, ds.value(QStringLiteral("SUBEKODU")).toString()));
    // No value back leaves the shown text as it is.
    if (const std::optional<QString> shown = ChangeBranchCounter(genel_, counter_->text()))
        counter_->setText(*shown);
}

void BranchCard::done(int result)
{
    DataSet& ds = genel_.Sube_Ds;
    // A pending edit the user does not confirm keeps the card open and the data set untouched.
    if (ds.isActive() && !ConfirmPendingEdit(ds))
        return;
    ds.close();
    genel_.SubeAra_Q.close();
    genel_.SubeAra_Q.open();
    QDialog::done(result);
}

} // namespace tervona
