// The pages "&Özel Bilgiler", "&Üye Bilgileri" and "&Notlar".
#include "members/ui/member_card.h"

#include "members/member_codes.h"
#include "members/ui/card_rows.h"
#include "members/ui/member_pick_lists.h"
#include "uicore/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

namespace {

// The group box is made without a parent and gets one when a layout adds it; an empty title gives
// a frame with no caption.
QGroupBox* group(const QString& title, const char* name)
{
    auto* g = new QGroupBox(title);
    g->setObjectName(QLatin1String(name));
    return g;
}

} // namespace

// The page puts two groups of bound rows side by side with the photo panel. The left group's
// marital status list is stored in fields_ and filtered by this card, like the pick lists of the
// general page. Its web and mail buttons call openWebAddress and writeMail.
QWidget* MemberCard::makePrivatePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("OzelBilgilerPage"));
    auto* line = new QHBoxLayout(page);

    auto* left = group(QString(), "OzelBilgiler1");
    CardRows a(left, *binder_);
    a.line(QStringLiteral("Özel Kod 1  : "), QStringLiteral("OZELKOD1"));
    a.line(QStringLiteral("Özel Kod 2  : "), QStringLiteral("OZELKOD2"));
    a.line(QStringLiteral("Posta Kodu : "), QStringLiteral("POSTAKODU"));
    a.line(QStringLiteral("İlçe : "), QStringLiteral("O_ILCE"));
    a.list(QStringLiteral("Şehir : "), QStringLiteral("O_IL"), HomeCityList());
    a.line(QStringLiteral("Ülke : "), QStringLiteral("ULKE"));
    QComboBox* marital = a.list(QStringLiteral("Med.Drm. : "), QStringLiteral("MEDENIDURUM"), MaritalStatusList());
    a.code(QStringLiteral("MDNDURUMKODU"));
    // The blood group list keeps its entries as typed instead of applying CardRows' default case
    // handling.
    a.list(QStringLiteral("Kan Grb. : "), QStringLiteral("KANGRUBU"), BloodGroupList(), TextCase::AsTyped);
    a.line(QStringLiteral("Mezun O.Okul  : "), QStringLiteral("MEZOKUL"));
    a.line(QStringLiteral("Çalışan Eşin Grv.  : "), QStringLiteral("CESINGOREVI"));
    a.line(QStringLiteral("Home Page : "), QStringLiteral("WEB"), TextCase::AsTyped);
    // Both action buttons get an empty tooltip, so only their own text tells what they do.
    QToolButton* connectWeb = a.button(QStringLiteral("BaglanBtn"), QStringLiteral("Bağlan"), QString());
    a.line(QStringLiteral("E-Mail : "), QStringLiteral("EMAIL"), TextCase::AsTyped);
    QToolButton* mail = a.button(QStringLiteral("MailYazBtn"), QStringLiteral("Mail yaz"), QString());
    a.finish();
    connect(connectWeb, &QToolButton::clicked, this, &MemberCard::openWebAddress);
    connect(mail, &QToolButton::clicked, this, &MemberCard::writeMail);
    fields_.insert(QStringLiteral("MEDENIDURUM"), marital);
    marital->installEventFilter(this);

    auto* right = group(QString(), "OzelBilgiler2");
    CardRows b(right, *binder_);
    b.note(QStringLiteral("Ev Adresi : "), QStringLiteral("EVADRESI"), 100, 3);
    b.line(QStringLiteral("Ev Tel : "), QStringLiteral("EVTEL"));
    b.line(QStringLiteral("Fax : "), QStringLiteral("FAX"));
    b.line(QStringLiteral("Cep Tel : "), QStringLiteral("CEPTEL"));
    b.line(QStringLiteral("Çağrı : "), QStringLiteral("CAGRI"));
    b.line(QStringLiteral("Nick Name : "), QStringLiteral("NICKNAME"));
    b.line(QStringLiteral("ICQ : "), QStringLiteral("ICQ"));
    b.list(QStringLiteral("Çocuk Say.: "), QStringLiteral("COCUKSAYISI"), ChildCountList());
    b.line(QStringLiteral("Em.Sicil No : "), QStringLiteral("EMEKSICILNO"));
    b.line(QStringLiteral("Branşı : "), QStringLiteral("BRANSI"));
    b.finish();

    // The stretch factors 3:3:2 split the width. For example, an 800 px page gives about 300 px to
    // each group and 200 px to the photo panel.
    line->addWidget(left, 3);
    line->addWidget(right, 3);
    line->addWidget(makePhotoPanel(), 2);
    return page;
}

// The page lays seven groups on a two-column grid: status, dates, phones and delegates run down
// column 0, while duties and resignation each span two rows of column 1. The branch before the
// transfer sits below them. Row 5 stretches, so the groups stay at the top. Both columns have
// stretch 1, so they share the width equally.
QWidget* MemberCard::makeMembershipPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("UyeBilgileriPage"));
    auto* grid = new QGridLayout(page);

    auto* status = group(QString(), "UyelikDurumu");
    CardRows s(status, *binder_);
    // The membership status list joins fields_ and the event filter the same way as the lists of
    // the other pages.
    QComboBox* statusList = s.list(QStringLiteral("Üyelik Durumu : "), QStringLiteral("UYEDURUMU"), MembershipStatusList());
    s.code(QStringLiteral("UYEDURUMKODU"));
    fields_.insert(QStringLiteral("UYEDURUMU"), statusList);
    statusList->installEventFilter(this);

    auto* dates = group(QStringLiteral("Tarihler"), "Tarihler");
    CardRows d(dates, *binder_);
    d.date(QStringLiteral("Grv.İlk Baş.Tarih : "), QStringLiteral("GRVBASTARIHI"));
    d.date(QStringLiteral("Üye Frm.İmz.Tarih : "), QStringLiteral("FORMIMZATARIHI"));

    auto* phones = group(QStringLiteral("İş Telefonları"), "IsTelefonlari");
    CardRows p(phones, *binder_);
    p.line(QStringLiteral("Telefon İş : "), QStringLiteral("ISTEL"));
    p.line(QStringLiteral("Telefon İş 2 : "), QStringLiteral("ISTEL2"));

    auto* delegates = group(QStringLiteral(" Delege "), "Delege");
    CardRows g(delegates, *binder_);
    // Each delegate tick is bound to its own column; the filter window's MemberDelegateBox uses
    // the same three keys.
    g.check(QStringLiteral("KONFEREDASYON GYK"), QStringLiteral("KONFGYK"));
    g.check(QStringLiteral("SENDİKA GYK"), QStringLiteral("SENGYK"));
    g.check(QStringLiteral("ŞUBE GYK"), QStringLiteral("SUBEGYK"));

    auto* duties = group(QStringLiteral("Görev ve Cezalar"), "GorevVeCezalar");
    CardRows t(duties, *binder_);
    QComboBox* duty = t.list(QStringLiteral("Sendika Görevi1 : "), QStringLiteral("SENGOREVI"), UnionDutyList());
    t.code(QStringLiteral("SENGOREVKODU"));
    t.list(QStringLiteral("Sendika Görevi2 : "), QStringLiteral("SENGOREVI2"), UnionDutyList());
    QComboBox* penalty = t.list(QStringLiteral("Sen.Aldığı Ceza : "), QStringLiteral("SENALDIGICEZA"), PenaltyList());
    t.code(QStringLiteral("SENALCEZAKODU"));
    // The second decision number is bound to the same KARARSAYISI column as decisionNumber_ and
    // reuses its validator. makeRegistrationPart must therefore have run first, because
    // decisionNumber_ is dereferenced here.
    secondDecisionNumber_ = new QLineEdit(duties);
    secondDecisionNumber_->setObjectName(QStringLiteral("KARARSAYISI2"));
    secondDecisionNumber_->setValidator(decisionNumber_->validator());
    binder_->bind(secondDecisionNumber_, QStringLiteral("KARARSAYISI"), TextCase::AsTyped, 16);
    // EnterMovesFocus is applied by hand because this field is made outside CardRows.
    EnterMovesFocus(secondDecisionNumber_);
    secondDecisionCaption_ = MakePlainLabel(QStringLiteral("Kabul Sayısı : "), duties);
    secondDecisionCaption_->setObjectName(QStringLiteral("KARARSAYISI2Label"));
    // The caption and field are put on grid row 3 by a fixed index, not by rowCount. The rows
    // CardRows adds to this group above it must therefore end before row 3.
    t.grid()->addWidget(secondDecisionCaption_, 3, 0);
    t.grid()->addWidget(secondDecisionNumber_, 3, 1);
    fields_.insert(QStringLiteral("SENGOREVI"), duty);
    fields_.insert(QStringLiteral("SENALDIGICEZA"), penalty);
    duty->installEventFilter(this);
    penalty->installEventFilter(this);

    // The resignation group is kept in a member, unlike the other groups on this page.
    resignation_ = group(QStringLiteral(" İstifa Bilgileri "), "IstifaBilgileri");
    CardRows r(resignation_, *binder_);
    r.list(QStringLiteral("İstifa Sebebi "), QStringLiteral("UYEDURUMSEBEP"), ResignationReasonList());
    r.number(QStringLiteral("İstifa No "), QStringLiteral("ISTIFANO"));
    r.number(QStringLiteral("İstifa Form No "), QStringLiteral("ISTIFAFORMNO"));
    r.date(QStringLiteral("İstifa Tarihi "), QStringLiteral("ISTIFATARIHI"));

    auto* before = group(QStringLiteral(" Tayinden Önceki Şube "), "TayindenOncekiSube");
    CardRows b(before, *binder_);
    b.display(QStringLiteral("Şube Kodu : "), QStringLiteral("TAYINYERKODU"));
    b.display(QStringLiteral("Şube Kısa Adı : "), QStringLiteral("TAYINYERI"));

    grid->addWidget(status, 0, 0);
    grid->addWidget(dates, 1, 0);
    grid->addWidget(phones, 2, 0);
    grid->addWidget(delegates, 3, 0);
    grid->addWidget(duties, 0, 1, 2, 1);
    grid->addWidget(resignation_, 2, 1, 2, 1);
    grid->addWidget(before, 4, 1);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

// The heading row holds the caption on the left and the private-note button, pushed to the right
// by the stretch. The notes editor takes all remaining height with stretch 1 and is bound to
// NOTLAR as typed.
QWidget* MemberCard::makeNotesPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("NotlarPage"));
    auto* column = new QVBoxLayout(page);
    auto* heading = new QHBoxLayout;
    QLabel* caption = MakePlainLabel(QStringLiteral("Genel Notlar"), page);
    privateNote_ = new QToolButton(page);
    privateNote_->setObjectName(QStringLiteral("OzelNotBtn"));
    privateNote_->setText(QStringLiteral("..."));
    privateNote_->setToolTip(QStringLiteral("Özel bölüm"));
    connect(privateNote_, &QToolButton::clicked, this, &MemberCard::openPrivateNote);
    heading->addWidget(caption);
    heading->addStretch();
    heading->addWidget(privateNote_);
    auto* notes = new QPlainTextEdit(page);
    notes->setObjectName(QStringLiteral("NOTLAR"));
    // With setTabChangesFocus, Tab moves to the next widget instead of inserting a tab character
    // into the notes.
    notes->setTabChangesFocus(true);
    caption->setBuddy(notes);
    binder_->bind(notes, QStringLiteral("NOTLAR"), TextCase::AsTyped, 200);
    column->addLayout(heading);
    column->addWidget(notes, 1);
    return page;
}

} // namespace tervona
