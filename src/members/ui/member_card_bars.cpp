// The tool bar, the header strip and the bar below the pages.
#include "members/ui/member_card.h"

#include "dataui/field_binder.h"
#include "common/user_dialogs.h"
#include "dataui/record_navigator.h"
#include "data/d_genel.h"
#include "members/ui/card_rows.h"
#include "printing/rapor_sec.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tervona {

namespace {

// Bar buttons take no focus, so clicking one does not move focus away from the field being typed
// in. They are not auto-default either, so Enter in a field does not press them.
QPushButton* barButton(QWidget* bar, const char* name, const QString& text, const QString& hint)
{
    auto* b = new QPushButton(text, bar);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

QWidget* MemberCard::makeToolBar()
{
    auto* bar = new QWidget(this);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    // Üye Kartı always has its handler. The other four are later enabled or disabled by
    // enableDeferredButtons, according to the handlers in windows_.cardActions.
    payments_ = barButton(bar, "OdentilerBtn", QStringLiteral("Ödentiler"), QString());
    memberCardButton_ = barButton(bar, "UyeKartiBtn", QStringLiteral("Üye Kartı"), QStringLiteral("Üye Kartı Yazdır (F4)"));
    registrationForm_ = barButton(bar, "KayitFormuBtn", QStringLiteral("Kayıt Formu"), QString());
    transfer_ = barButton(bar, "TayinEtBtn", QStringLiteral("Tayin Et"), QStringLiteral("Aktif üyeyi tayin et"));
    history_ = barButton(bar, "GecmisBtn", QStringLiteral("Geçmiş"), QStringLiteral("Üyenin değişiklik geçmişi"));
    QPushButton* close = barButton(bar, "KapatBtn", QStringLiteral("Kapat"), QStringLiteral("Kapat (Esc)"));
    connect(payments_, &QPushButton::clicked, this, &MemberCard::openPayments);
    connect(memberCardButton_, &QPushButton::clicked, this, &MemberCard::printMemberCard);
    connect(registrationForm_, &QPushButton::clicked, this, &MemberCard::printRegistrationForm);
    connect(transfer_, &QPushButton::clicked, this, &MemberCard::transferMember);
    connect(history_, &QPushButton::clicked, this, &MemberCard::showHistory);
    // Kapat goes through reject(), which reaches done(). A pending edit is settled there, so
    // Cancel or a refused save keeps the card open.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The drop-down beside "Kayıt Formu": the window's other layouts.
    auto* layouts = new QToolButton(bar);
    layouts->setObjectName(QStringLiteral("KayitFormuMenuBtn"));
    layouts->setArrowType(Qt::DownArrow);
    layouts->setPopupMode(QToolButton::InstantPopup);
    layouts->setToolTip(QStringLiteral("Özel Rapor"));
    // The menu asks this callback before it uses a layout. While the member is being edited, the
    // callback shows the message and returns false.
    layouts->setMenu(MakeOzelRaporMenu(this, genel_, objectName(), [this] {
        if (!members_.isEditing())
            return true;
        InfoBox(QStringLiteral("Kayıt İşlemin Tamamlamalısınız..."));
        return false;
    }));
    // The drop-down sits directly after Kayıt Formu, then come Tayin Et, Geçmiş and Kapat, and a
    // stretch keeps everything on the left.
    for (QPushButton* b : {payments_, memberCardButton_, registrationForm_})
        line->addWidget(b);
    line->addWidget(layouts);
    for (QPushButton* b : {transfer_, history_, close})
        line->addWidget(b);
    line->addStretch();
    return bar;
}

QWidget* MemberCard::makeHeader()
{
    auto* group = new QGroupBox(QStringLiteral(" Sendika Bilgileri "), this);
    group->setObjectName(QStringLiteral("SendikaBilgileri"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    auto* left = new QWidget(group);
    auto* right = new QWidget(group);
    // CardRows binds each row through binder_, so binder_ must already exist when makeHeader runs.
    CardRows branch(left, *binder_);
    branch.grid()->setContentsMargins(0, 0, 0, 0);
    branch.display(QStringLiteral("Şube Kodu : "), QStringLiteral("SUBEKODU"));
    branch.display(QStringLiteral("Şube Adı : "), QStringLiteral("SUBEADI"));
    CardRows numbers(right, *binder_);
    numbers.grid()->setContentsMargins(0, 0, 0, 0);
    // Şube Üye No is kept in branchNumber_ so the card can later decide whether it may be typed.
    // Merkez Üye No is made as a number row.
    branchNumber_ = numbers.line(QStringLiteral("Şube Üye No : "), QStringLiteral("SUBEUYENO"));
    numbers.remark(QStringLiteral("(Otomatik verilir)"));
    centralNumber_ = numbers.number(QStringLiteral("Merkez Üye No : "), QStringLiteral("UYENO"));
    numbers.remark(QStringLiteral("(Merkez tarafından verilir)"));
    grid->addWidget(left, 0, 0);
    grid->addWidget(right, 0, 1);
    // Column 2 stays empty and takes all extra width, so both halves keep their natural width on
    // the left.
    grid->setColumnStretch(2, 1);
    return group;
}

QWidget* MemberCard::makeBottomBar()
{
    auto* bar = new QWidget(this);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    // Only Insert, Delete, Post, Cancel and Refresh appear here. Moving between members is done by
    // Önceki/Sonraki, which walk list_ rather than the rows of members_.
    navigator_ = new RecordNavigator(members_,
                                     {RecordNavigator::Insert, RecordNavigator::Delete, RecordNavigator::Post,
                                      RecordNavigator::Cancel, RecordNavigator::Refresh},
                                     bar);
    navigator_->button(RecordNavigator::Insert)->setToolTip(QStringLiteral("Yeni kayıt ekle (Ctrl+F2)"));
    navigator_->button(RecordNavigator::Delete)->setToolTip(QStringLiteral("Kaydı sil (Ctrl+F3)"));
    navigator_->button(RecordNavigator::Post)->setToolTip(QStringLiteral("Kaydet (Alt+F2)"));
    navigator_->button(RecordNavigator::Cancel)->setToolTip(QStringLiteral("Değişiklikleri iptal et (F3)"));
    navigator_->button(RecordNavigator::Refresh)->setToolTip(QStringLiteral("Kaydı yenile"));
    line->addWidget(navigator_, 1);
    QPushButton* prior = barButton(bar, "PriorBtn", QStringLiteral("Önceki Kayıt"), QString());
    QPushButton* next = barButton(bar, "NextBtn", QStringLiteral("Sonraki Kayıt"), QString());
    connect(prior, &QPushButton::clicked, this, [this] { goToNeighbour(true); });
    connect(next, &QPushButton::clicked, this, [this] { goToNeighbour(false); });
    line->addWidget(prior);
    line->addWidget(next);
    return bar;
}

} // namespace tervona
