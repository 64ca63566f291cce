#include "members/ui/transfer_list_window.h"

#include "common/ui/filter_form.h"
#include "members/member_codes.h"
#include "members/ui/member_pick_lists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tervona {

namespace {

FilteredListDesign design()
{
    FilteredListDesign d;
    d.formName = QLatin1String(kTransferListFormName);
    d.title = kTransferListTitle;
    d.gridName = QStringLiteral("DBGridNakil");
    d.layoutFile = QStringLiteral("NAKILLISTESI.rap");
    d.columns = TransferListColumns();
    d.settingsCaptions = {{QStringLiteral("TCKIMLIKNO"), QStringLiteral("MERNIS_NO")},
                          {QStringLiteral("FORMNO"), QStringLiteral("FORM_NO")},
                          {QStringLiteral("KONFGYK_STR"), QStringLiteral("KONF_GYK")},
                          {QStringLiteral("SENGYK_STR"), QStringLiteral("SENDIKA_GYK")},
                          {QStringLiteral("SUBEGYK_STR"), QStringLiteral("SUBE_GYK")}};
    return d;
}

} // namespace

TransferListWindow::TransferListWindow(MemberWindows& windows, QWidget* parent)
    : FilteredListWindow(windows, design(), parent),
      list_(genel_),
      listRegistration_(list_.query()),
      reportTable_(report_tables::kTayinBilgileri, list_.query())
{
    setHeadOfficeKeys({transfer_filter::kBranchName, transfer_filter::kBranchCode});
    build(list_.query());
}

TransferListWindow::~TransferListWindow()
{
    releaseGrid();
}

void TransferListWindow::makePages(FilterForm& f, QTabWidget* pages)
{
    auto* first = new QWidget(pages);
    auto* firstColumn = new QVBoxLayout(first);
    firstColumn->setContentsMargins(0, 0, 0, 0);
    auto* groups = new QHBoxLayout;
    auto branchGroup = [&](const QString& title, const char* objectName, const QString& nameKey, const QString& codeKey) {
        auto* box = new QGroupBox(title, first);
        box->setObjectName(QLatin1String(objectName));
        FilterPageGrid g(box, 2);
        g.add(QStringLiteral("Adı"), f.text(nameKey, box));
        g.add(QStringLiteral("Kodu"), searchable(codeKey, box));
        g.finish();
        groups->addWidget(box, 1);
    };
    branchGroup(QStringLiteral("Tayin edildiği şube"), "TayinEdildigiSube", transfer_filter::kBranchName,
                transfer_filter::kBranchCode);
    branchGroup(QStringLiteral("Tayinden önceki şube"), "TayindenOncekiSube", transfer_filter::kFormerName,
                transfer_filter::kFormerCode);
    firstColumn->addLayout(groups);

    auto* fields = new QWidget(first);
    FilterPageGrid p1(fields, 4);
    p1.add(QStringLiteral("Adı"), f.text(QStringLiteral("ADI"), fields));
    p1.add(QStringLiteral("Soyadı"), f.text(QStringLiteral("SOYADI"), fields));
    p1.add(QStringLiteral("Sos.Güv."), f.choice(QStringLiteral("SOSYALGUVENLIK"), SocialSecurityList(), fields));
    p1.add(QStringLiteral("Kurum Adı"), searchable(QStringLiteral("KURUMADI"), fields));
    p1.add(QStringLiteral("İşyeri Adı"), searchable(QStringLiteral("ISYERIADI"), fields));
    p1.add(QStringLiteral("İşyeri Kodu"), searchable(QStringLiteral("ISYERIKODU"), fields));
    p1.add(QStringLiteral("İşyeri Tipi"), searchable(QStringLiteral("ISYERITIPI"), fields));
    p1.add(QStringLiteral("Ünvanı"), searchable(QStringLiteral("UNVANI"), fields));
    p1.add(QStringLiteral("Sen Grv. 1"), f.choice(QStringLiteral("SENGOREVI"), UnionDutyList(), fields));
    p1.add(QStringLiteral("Sen Grv. 2"), f.choice(QStringLiteral("SENGOREVI2"), UnionDutyList(), fields));
    p1.add(QStringLiteral("Üyelik Drm."), f.choice(QStringLiteral("UYEDURUMU"), MembershipStatusList(), fields));
    p1.add(QStringLiteral("İst. Nedeni"), f.choice(QStringLiteral("UYEDURUMSEBEP"), FilterResignationReasons(), fields));
    p1.add(QStringLiteral("İlçe"), f.text(QStringLiteral("ILCE"), fields));
    p1.add(QStringLiteral("İl "), f.choice(QStringLiteral("IL"), HomeCityList(), fields));
    QLineEdit* identity = f.text(QStringLiteral("TCKIMLIKNO"), fields);
    identity->setMaxLength(11);
    p1.add(QStringLiteral("Tc No"), identity);
    p1.add(QStringLiteral("Yasa No"), f.text(QStringLiteral("YASANO"), fields));
    p1.finish();
    firstColumn->addWidget(fields, 1);
    pages->addTab(first, QStringLiteral("Filtre1"));

    auto* second = new QWidget(pages);
    FilterPageGrid p2(second, 4);
    p2.add(QStringLiteral("Kan Grubu"), f.choice(QStringLiteral("KANGRUBU"), BloodGroupList(), second));
    p2.add(QStringLiteral("Ald.Ceza"),
           f.choice(QStringLiteral("SENALDIGICEZA"), PenaltyList(), second));
    p2.add(QStringLiteral("Med.Drm."),
           f.choice(QStringLiteral("MEDENIDURUM"), MaritalStatusList(), second));
    p2.add(QStringLiteral("Öğr.Drm."), searchable(QStringLiteral("OGRENIMDURUMU"), second));
    p2.add(QStringLiteral("Cinsiyeti"),
           f.choice(QStringLiteral("CINSIYET"), GenderList(), second));
    p2.add(QStringLiteral("Üye No"), FilterRangePair(second, f.number(member_filter::kUyeNoFrom, second),
                                                     f.number(member_filter::kUyeNoTo, second), QStringLiteral("ile")));
    p2.add(QStringLiteral("İş Tel 1"), f.text(QStringLiteral("ISTEL"), second));
    p2.add(QStringLiteral("Ev Tel"), f.text(QStringLiteral("EVTEL"), second));
    p2.add(QStringLiteral("Doğum Yeri"), f.text(QStringLiteral("DOGUMYER"), second));
    p2.add(QStringLiteral("Ana Adı"), f.text(QStringLiteral("ANAADI"), second));
    p2.add(QStringLiteral("Baba Adı"), f.text(QStringLiteral("BABAADI"), second));
    p2.add(QStringLiteral("Cep Tel"), f.text(QStringLiteral("CEPTEL"), second));
    p2.add(QStringLiteral("Çocuk Sayısı"), f.text(QStringLiteral("COCUKSAYISI"), second));
    p2.add(QStringLiteral("Özel Kod 1"), f.text(QStringLiteral("OZELKOD1"), second));
    p2.add(QStringLiteral("Özel Kod 2"), f.text(QStringLiteral("OZELKOD2"), second));
    p2.finish();
    pages->addTab(second, QStringLiteral("Filtre2"));

    auto* ranges = new QWidget(pages);
    auto* rangeGrid = new QGridLayout(ranges);
    rangeGrid->setContentsMargins(6, 6, 6, 6);
    const std::pair<const char*, const char*> dates[] = {
        {" Göreve Başlama Tarihi ", "GRVBASTARIHI"}, {" Üye Oluş Tarihi ", "UYEOLUSTARIHI"},
        {" Doğum Tarihi ", "DOGUMTARIHI"},           {" Tayin Tarihi ", "NAKILTARIHI"},
        {" Form İmza Tarihi", "FORMIMZATARIHI"},
    };
    int at = 0;
    auto place = [&](QWidget* box) {
        rangeGrid->addWidget(box, at / 3, at % 3);
        ++at;
    };
    for (const auto& [title, column] : dates) {
        const QString name = QLatin1String(column);
        place(FilterRangeBox(ranges, QString::fromUtf8(title), f.date(name + member_filter::kFrom, ranges),
                             QStringLiteral("Tarihinden"), f.date(name + member_filter::kTo, ranges),
                             QStringLiteral("Tarihine")));
        if (name == QLatin1String("DOGUMTARIHI"))
            place(FilterRangeBox(ranges, QStringLiteral(" Karar Sayısı "),
                                 f.number(QStringLiteral("KARARSAYISI") + member_filter::kFrom, ranges),
                                 QStringLiteral("Sayısından"),
                                 f.number(QStringLiteral("KARARSAYISI") + member_filter::kTo, ranges),
                                 QStringLiteral("Sayısına")));
    }
    rangeGrid->setRowStretch(at / 3 + 1, 1);
    pages->addTab(ranges, QStringLiteral("Aralıklar"));

    makeSortPage(pages, MemberSortEntries());
}

} // namespace tervona
