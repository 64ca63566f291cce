// The page "&Genel Bilgiler": personal data, registration data and the
// workplace.
#include "members/ui/member_card.h"

#include "members/member_codes.h"
#include "members/ui/card_rows.h"
#include "members/ui/member_pick_lists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

// Each of the three parts gets stretch factor 1, so when the page is resized each keeps a third of
// its width; the parts become children of the page once the layout takes them.
QWidget* MemberCard::makeGeneralPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("GenelBilgilerPage"));
    auto* line = new QHBoxLayout(page);
    line->addWidget(makePersonalPart(), 1);
    line->addWidget(makeRegistrationPart(), 1);
    line->addWidget(makeWorkplacePart(), 1);
    return page;
}

// Every CardRows call adds a captioned row to the group box and binds the widget to the named
// column through binder_. The two lists and the two lookup lines are returned so they can be
// stored in fields_ by column name. This card is installed as their event filter, so they reach
// MemberCard's eventFilter. Only "ADI" is stored straight from its row call.
QWidget* MemberCard::makePersonalPart()
{
    auto* part = new QGroupBox;
    part->setObjectName(QStringLiteral("KisiselBilgiler"));
    CardRows rows(part, *binder_);
    fields_.insert(QStringLiteral("ADI"), rows.line(QStringLiteral("Adı : "), QStringLiteral("ADI")));
    rows.line(QStringLiteral("Soyadı : "), QStringLiteral("SOYADI"));
    // The law number list starts with no fixed entries, unlike the gender list, which is filled
    // from GenderList().
    QComboBox* law = rows.list(QStringLiteral("Yasa no : "), QStringLiteral("YASANO"), {});
    rows.line(QStringLiteral("Mernis-TCNo : "), QStringLiteral("TCKIMLIKNO"));
    rows.line(QStringLiteral("Baba Adı : "), QStringLiteral("BABAADI"));
    rows.line(QStringLiteral("Anne Adı : "), QStringLiteral("ANAADI"));
    rows.date(QStringLiteral("D.Tarihi : "), QStringLiteral("DOGUMTARIHI"));
    rows.line(QStringLiteral("Doğum Yeri : "), QStringLiteral("DOGUMYER"));
    QComboBox* gender = rows.list(QStringLiteral("Cinsiyet : "), QStringLiteral("CINSIYET"), GenderList());
    rows.code(QStringLiteral("CINSIYETKODU"));
    QLineEdit* education = rows.line(QStringLiteral("Öğrenim D.: "), QStringLiteral("OGRENIMDURUMU"));
    MakeLookupField(education);
    rows.code(QStringLiteral("OGRDURUMKODU"));
    // The button is made right after the OGRDURUMKODU code row, so it sits in the education
    // lookup's rows; the tooltip names F5 as the key for the same search.
    QToolButton* findEducation =
        rows.button(QStringLiteral("OgrenimBulBtn"), QStringLiteral("..."), QStringLiteral("Öğrenim Durumu bul (F5)"), 3);
    rows.display(QStringLiteral("Ünvan Kodu : "), QStringLiteral("UNVANKODU"));
    QLineEdit* title = rows.line(QStringLiteral("Ünvanı : "), QStringLiteral("UNVANI"));
    MakeLookupField(title);
    QToolButton* findTitle = rows.button(QStringLiteral("UnvanBulBtn"), QStringLiteral("..."), QStringLiteral("Ünvan Bul (F5)"));
    // finish is called once, after the last row of this CardRows and before the buttons are wired.
    rows.finish();
    // The lambdas capture this, and this is also the connection context, so Qt drops both
    // connections when the card is destroyed. Each button only passes its Search kind to the
    // shared search method.
    connect(findTitle, &QToolButton::clicked, this, [this] { search(Search::Title); });
    connect(findEducation, &QToolButton::clicked, this, [this] { search(Search::Education); });

    fields_.insert(QStringLiteral("YASANO"), law);
    fields_.insert(QStringLiteral("CINSIYET"), gender);
    fields_.insert(QStringLiteral("OGRENIMDURUMU"), education);
    fields_.insert(QStringLiteral("UNVANI"), title);
    // The two pick lists and the two lookup lines all get this card as event filter, the same way
    // the other parts register their lists.
    for (QWidget* w : {static_cast<QWidget*>(law), static_cast<QWidget*>(gender)})
        w->installEventFilter(this);
    education->installEventFilter(this);
    title->installEventFilter(this);
    return part;
}

// The acceptance date, decision number and change note are kept in members for use beyond this
// method. makeMembershipPage reads decisionNumber_'s validator, so this part has to be built
// before that page.
QWidget* MemberCard::makeRegistrationPart()
{
    auto* part = new QGroupBox;
    part->setObjectName(QStringLiteral("KayitBilgileri"));
    CardRows rows(part, *binder_);
    rows.line(QStringLiteral("Form No : "), QStringLiteral("FORMNO"));
    QComboBox* security = rows.list(QStringLiteral("Sos.Güv. : "), QStringLiteral("SOSYALGUVENLIK"), SocialSecurityList());
    rows.display(QStringLiteral("Sos.Güv.Kodu : "), QStringLiteral("SOSGUVKODU"));
    rows.line(QStringLiteral("Sos.Güv.No : "), QStringLiteral("SOSGUVNO"));
    rows.line(QStringLiteral("K.Sicil No : "), QStringLiteral("KURUMSICILNO"));
    acceptanceDate_ = rows.date(QStringLiteral("Yön.Kur.Kbl.Tarihi : "), QStringLiteral("UYEOLUSTARIHI"));
    decisionNumber_ = rows.number(QStringLiteral("Kabul Sayısı  : "), QStringLiteral("KARARSAYISI"));
    QToolButton* info = rows.button(QStringLiteral("KararBilgiBtn"), QStringLiteral("?"),
                                    QStringLiteral("Tarih ve sayının nasıl verildiği"));
    connect(info, &QToolButton::clicked, this, &MemberCard::showDecisionInfo);
    // TextCase::AsTyped keeps the change note exactly as typed; the other lines here use CardRows'
    // default case handling.
    changeNote_ = rows.line(QStringLiteral("Değişiklik Açıklaması :"), QStringLiteral("DEGISIKLIKACIKLAMA"), TextCase::AsTyped);
    // The highest decision number is not bound to a column. It is read-only and takes focus only
    // on a click, so Tab skips it while its text can still be selected.
    highestDecision_ = new QLineEdit(part);
    highestDecision_->setObjectName(QStringLiteral("EnSonKararNo"));
    highestDecision_->setReadOnly(true);
    highestDecision_->setFocusPolicy(Qt::ClickFocus);
    auto* highestCaption = new QLabel(QStringLiteral("En Son Karar No"), part);
    highestCaption->setBuddy(highestDecision_);
    // The caption and field go on the first free grid row. For example, if the rows above filled
    // rows 0 to 8, rowCount is 9: the pair goes on row 9 and row 10 stretches, which keeps every
    // row packed at the top.
    const int row = rows.grid()->rowCount();
    rows.grid()->addWidget(highestCaption, row, 0);
    rows.grid()->addWidget(highestDecision_, row, 1);
    rows.grid()->setRowStretch(row + 1, 1);
    fields_.insert(QStringLiteral("SOSYALGUVENLIK"), security);
    security->installEventFilter(this);
    return part;
}

// Three pick lists each have a "*" search button next to them, each feeding search with its own
// kind. Those three lists and the province list are stored in fields_ and filtered by this card,
// like the lists of the personal part.
QWidget* MemberCard::makeWorkplacePart()
{
    auto* part = new QGroupBox(QStringLiteral(" İşyeri Bilgileri "));
    part->setObjectName(QStringLiteral("IsyeriBilgileri"));
    CardRows rows(part, *binder_);
    QComboBox* institution = rows.list(QStringLiteral("Kurum Adı  : "), QStringLiteral("KURUMADI"), {});
    QToolButton* findInstitution = rows.button(QStringLiteral("KurumBulBtn"), QStringLiteral("*"), QStringLiteral("Kurum Adı"));
    rows.display(QStringLiteral("Kurum Kodu : "), QStringLiteral("KURUMKODU"));
    QComboBox* workplace = rows.list(QStringLiteral("İşyeri Adı : "), QStringLiteral("ISYERIADI"), {});
    QToolButton* findWorkplace = rows.button(QStringLiteral("IsyeriBulBtn"), QStringLiteral("*"), QStringLiteral("İşyeri Adı"));
    rows.display(QStringLiteral("İşyeri Kodu : "), QStringLiteral("ISYERIKODU"));
    QComboBox* workplaceType = rows.list(QStringLiteral("İşyeri Tipi : "), QStringLiteral("ISYERITIPI"), {});
    QToolButton* findType = rows.button(QStringLiteral("IsyeriTipiBulBtn"), QStringLiteral("*"), QStringLiteral("İşyeri Tipi"));
    rows.line(QStringLiteral("İş Adresi : "), QStringLiteral("ISADRES"));
    rows.line(QStringLiteral("İşyr.İlçe Kodu : "), QStringLiteral("ISILCEKODU"));
    QComboBox* province = rows.list(QStringLiteral("İl : "), QStringLiteral("IL"), WorkplaceProvinceList());
    rows.display(QStringLiteral("İl Trafik Kodu : "), QStringLiteral("ILTRAFIKKODU"));
    rows.line(QStringLiteral("İlçe : "), QStringLiteral("ILCE"));
    rows.line(QStringLiteral("İlçe Kodu : "), QStringLiteral("ILCEKODU"));
    rows.finish();
    connect(findInstitution, &QToolButton::clicked, this, [this] { search(Search::Institution); });
    connect(findWorkplace, &QToolButton::clicked, this, [this] { search(Search::Workplace); });
    connect(findType, &QToolButton::clicked, this, [this] { search(Search::WorkplaceType); });
    // The column names are pure ASCII, so QLatin1String turns them into the fields_ keys. The
    // table lets one loop both register every list and install the filter.
    const std::pair<const char*, QComboBox*> lists[] = {
        {"KURUMADI", institution}, {"ISYERIADI", workplace}, {"ISYERITIPI", workplaceType}, {"IL", province}};
    for (const auto& [field, box] : lists) {
        fields_.insert(QLatin1String(field), box);
        box->installEventFilter(this);
    }
    return part;
}

} // namespace tervona
