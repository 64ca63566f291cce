// The three pages of the users window.
#include "shell/login/user_card.h"

#include "dataui/field_binder.h"
#include "shell/login/guarded_action.h"
#include "data/dataset.h"
#include "shell/login/rights_grid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tervona {

using namespace login;

namespace {

// autoDefault is turned off, so a button that has focus never becomes the dialog's default button,
// and pressing Enter in a box does not click it.
QPushButton* pageButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Two caption/box pairs share each grid row: the lambda puts the caption in grid column c*2 and
// the box in c*2+1, so pair 0 fills columns 0 and 1 and pair 1 fills columns 2 and 3. binder_ must
// already exist, because the key, the birth date and the boxes made through textBox are bound to
// it here.
QWidget* UserCard::buildGeneralPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("GenelBilgiler"));
    auto* grid = new QGridLayout;
    const auto row = [&](int r, int c, const QString& caption, QWidget* box) {
        grid->addWidget(new QLabel(caption, page), r, c * 2);
        grid->addWidget(box, r, c * 2 + 1);
    };
    // The key box is built, bound and entered in boxes_ by hand instead of through textBox, so
    // that it can be made read-only.
    auto* key = new QLineEdit(page);
    key->setObjectName(QStringLiteral("BLPERKODU"));
    key->setReadOnly(true);
    binder_->bind(key, QStringLiteral("BLPERKODU"));
    boxes_.insert(QStringLiteral("BLPERKODU"), key);
    row(0, 0, QStringLiteral("Bil.Per.Kodu "), key);
    row(1, 0, QStringLiteral("Ad "), textBox(QStringLiteral("ADI"), page));
    row(1, 1, QStringLiteral("Soyad "), textBox(QStringLiteral("SOYADI"), page));
    row(2, 0, QStringLiteral("Baba Adı "), textBox(QStringLiteral("BABA_ADI"), page));
    row(2, 1, QStringLiteral("Özel Kodu "), textBox(QStringLiteral("OZELKODU"), page));
    row(3, 0, QStringLiteral("Sicil No "), textBox(QStringLiteral("SICIL_NO"), page));
    row(3, 1, QStringLiteral("Telefon "), textBox(QStringLiteral("TELEFONU"), page));
    // The birth date goes through bindDate, not bind, and is entered in boxes_ by hand like the
    // key.
    auto* birthDate = new QLineEdit(page);
    birthDate->setObjectName(QStringLiteral("DOG_TARIHI"));
    binder_->bindDate(birthDate, QStringLiteral("DOG_TARIHI"));
    boxes_.insert(QStringLiteral("DOG_TARIHI"), birthDate);
    row(4, 0, QStringLiteral("Doğum Tarihi "), birthDate);
    row(4, 1, QStringLiteral("Doğum Yeri "), textBox(QStringLiteral("DOG_YERI"), page));
    // The two address lines span grid columns 1 to 3, reaching under both pairs of a row.
    grid->addWidget(new QLabel(QStringLiteral("Adres "), page), 5, 0);
    grid->addWidget(textBox(QStringLiteral("ADRES1"), page), 5, 1, 1, 3);
    grid->addWidget(textBox(QStringLiteral("ADRES2"), page), 6, 1, 1, 3);
    // Only the box columns stretch, so the caption columns keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* branchGroup = new QGroupBox(QStringLiteral(" Çlş.Şube Kodu "), page);
    auto* branchLayout = new QHBoxLayout(branchGroup);
    // The branch code changes only through the two buttons connected below, which call findBranch
    // and clearBranch.
    QLineEdit* branch = textBox(QStringLiteral("SUBEKODU"), branchGroup);
    branch->setReadOnly(true);  // chosen from the branches
    auto* find = pageButton(QStringLiteral("Şube Kodu Bul"), QStringLiteral("SubeKoduBulBtn"), branchGroup);
    auto* clear = pageButton(QStringLiteral("Şube kodunu temizle"), QStringLiteral("SubeKoduTemizleBtn"), branchGroup);
    branchLayout->addWidget(branch, 1);
    branchLayout->addWidget(find);
    branchLayout->addWidget(clear);
    connect(find, &QPushButton::clicked, this, &UserCard::findBranch);
    connect(clear, &QPushButton::clicked, this, &UserCard::clearBranch);

    // The radio buttons get ids 0 and 1, which index kUserTypes in showUserType and
    // chooseUserType. idClicked fires only on clicks, so showUserType checking buttons by code
    // never writes back to the record.
    auto* typeGroup = new QGroupBox(QStringLiteral(" Kullanıcı Tipi "), page);
    typeGroup->setObjectName(QStringLiteral("SUBEMERKEZ"));
    auto* typeLayout = new QHBoxLayout(typeGroup);
    auto* types = userType_ = new QButtonGroup(typeGroup);
    auto* branchUser = new QRadioButton(QStringLiteral("Şube"), typeGroup);
    branchUser->setObjectName(QStringLiteral("SubeRadio"));
    auto* headOffice = new QRadioButton(QStringLiteral("Merkez"), typeGroup);
    headOffice->setObjectName(QStringLiteral("MerkezRadio"));
    types->addButton(branchUser, 0);
    types->addButton(headOffice, 1);
    typeLayout->addWidget(branchUser);
    typeLayout->addWidget(headOffice);
    typeLayout->addStretch();
    connect(types, &QButtonGroup::idClicked, this, &UserCard::chooseUserType);

    // The branch group takes three parts of the row's width and the user type group takes two.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(branchGroup, 3);
    bottom->addWidget(typeGroup, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    layout->addStretch();
    return page;
}

// r counts the rows: the lambda advances it after each call. An optional third widget goes in
// column 2, which is where the mail button sits beside the e-mail box.
QWidget* UserCard::buildPrivatePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("OzelBilgiler"));
    auto* grid = new QGridLayout(page);
    int r = 0;
    const auto row = [&](const QString& caption, QWidget* box, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(caption, page), r, 0);
        grid->addWidget(box, r, 1);
        if (extra)
            grid->addWidget(extra, r, 2);
        ++r;
    };
    row(QStringLiteral("Cep Tel. "), textBox(QStringLiteral("CEP_TEL"), page));
    auto* mail = pageButton(QStringLiteral("Mail yaz"), QStringLiteral("MailYazBtn"), page);
    connect(mail, &QPushButton::clicked, this, &UserCard::writeMail);
    row(QStringLiteral("E-Mail "), textBox(QStringLiteral("E_MAIL"), page), mail);
    row(QStringLiteral("Banka Adı "), textBox(QStringLiteral("BANKA_ADI"), page));
    row(QStringLiteral("Hesap No "), textBox(QStringLiteral("BANKA_NO"), page));
    row(QStringLiteral("Açıklama "), textBox(QStringLiteral("ACIKLAMA1"), page));
    // The second and third description lines have no caption. They go in column 1 under ACIKLAMA1,
    // and r is advanced by hand.
    grid->addWidget(textBox(QStringLiteral("ACIKLAMA2"), page), r++, 1);
    grid->addWidget(textBox(QStringLiteral("ACIKLAMA3"), page), r++, 1);
    grid->setColumnStretch(1, 1);
    // The empty row after the last box takes the spare height, which keeps the fields at the top
    // of the page.
    grid->setRowStretch(r, 1);
    return page;
}

// rightsGrid_ is created here and exposed through rightsGrid(). The checkbox below is bound to
// YETKILI_DUZEYI with the values "1" and "0".
QWidget* UserCard::buildRightsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Yetkilendirme"));
    auto* group = new QGroupBox(QStringLiteral(" Kullanıcı Genel Yetkileri "), page);
    auto* groupLayout = new QVBoxLayout(group);
    auto* caption = new QLabel(QStringLiteral("Kullanıcının Tüm Kayıtlar Üzerindeki Yetkisi"), group);
    // A fixed vertical size policy keeps the caption from taking height away from the grid.
    caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    groupLayout->addWidget(caption);
    rightsGrid_ = new RightsGrid(group);
    groupLayout->addWidget(rightsGrid_);
    auto* apply = pageButton(QStringLiteral("Yetkileri Düzenle"), QStringLiteral("YetkileriDuzenleBtn"), group);
    connect(apply, &QPushButton::clicked, this, &UserCard::editRights);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(apply);
    buttonRow->addStretch();
    groupLayout->addLayout(buttonRow);

    auto* authorised = new QCheckBox(QStringLiteral("Yetkili Düzeyi (Üye Kayıt ve No)"), page);
    authorised->setObjectName(QStringLiteral("YETKILI_DUZEYI"));
    binder_->bind(authorised, QStringLiteral("YETKILI_DUZEYI"), QStringLiteral("1"), QStringLiteral("0"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addWidget(authorised);
    layout->addStretch();
    return page;
}

namespace {

// These are the stored SUBEMERKEZ codes, indexed by button id: id 0 (Şube) stores "1" and id 1
// (Merkez) stores "2".
const QString kUserTypes[] = {QStringLiteral("1"), QStringLiteral("2")};

} // namespace

// SUBEMERKEZ is read only when the data set is active and is either editing or has a record.
// Otherwise the value stays empty, and neither button is checked.
void UserCard::showUserType()
{
    DataSet& ds = rules_.dataSet();
    const QString value = ds.isActive() && (ds.isEditing() || !ds.isEmpty())
        ? ds.value(QStringLiteral("SUBEMERKEZ")).toString()
        : QString();
    // An exclusive QButtonGroup will not uncheck its checked button, so exclusivity is off while
    // both buttons are set. That lets an empty or unknown value clear both. For a value of "2",
    // button 0 is unchecked and button 1 is checked.
    userType_->setExclusive(false);
    for (int id = 0; id < 2; ++id)
        userType_->button(id)->setChecked(value == kUserTypes[id]);
    userType_->setExclusive(true);
}

// The data set is put into edit mode only if it is not editing already, then the code of the
// clicked button is written. Clicking Merkez (id 1), for example, writes "2".
void UserCard::chooseUserType(int id)
{
    Guarded([&] {
        DataSet& ds = rules_.dataSet();
        if (!ds.isEditing())
            ds.edit();
        ds.setValue(QStringLiteral("SUBEMERKEZ"), kUserTypes[id]);
    });
}

} // namespace tervona
