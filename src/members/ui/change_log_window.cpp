#include "members/ui/change_log_window.h"

#include "common/ui/filter_form.h"
#include "members/member_codes.h"
#include "members/ui/member_pick_lists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace tervona {

namespace {

FilteredListDesign design()
{
    FilteredListDesign d;
    d.formName = QLatin1String(kChangeLogFormName);
    d.title = kChangeLogTitle;
    d.gridName = QStringLiteral("DBGridDegis");
    d.layoutFile = QStringLiteral("DEGISIKLIKLISTESI.rap");
    d.columns = ChangeLogColumns();
    d.settingsCaptions = {{QStringLiteral("TCKIMLIKNO"), QStringLiteral("MERNIS_NO")}};
    return d;
}

} // namespace

ChangeLogWindow::ChangeLogWindow(MemberWindows& windows, Mode mode, QWidget* parent)
    : FilteredListWindow(windows, design(), parent),
      mode_(mode),
      list_(genel_),
      listRegistration_(list_.query()),
      reportTable_(report_tables::kDegisiklikBilgileri, list_.query())
{
    setHeadOfficeKeys({QStringLiteral("SUBEADI"), QStringLiteral("SUBEKODU")});
    build(list_.query());
}

ChangeLogWindow::~ChangeLogWindow()
{
    releaseGrid();
}

void ChangeLogWindow::firstShown()
{
    if (mode_ != Mode::Today)
        return;
    filterArea()->hide();
    titleLabel()->setText(kChangeLogTitle + kChangeLogTodaySuffix);
    const int run = beginRun();
    list_.openDay(QDate::currentDate());
    showCountLater(run);
}

void ChangeLogWindow::makePages(FilterForm& f, QTabWidget* pages)
{
    auto* first = new QWidget(pages);
    FilterPageGrid p1(first, 4);
    p1.add(QStringLiteral("Adı"), f.text(QStringLiteral("ADI"), first));
    p1.add(QStringLiteral("Soyadı"), f.text(QStringLiteral("SOYADI"), first));
    p1.add(QStringLiteral("Sos.Güv."), f.choice(QStringLiteral("SOSYALGUVENLIK"), SocialSecurityList(), first));
    p1.add(QStringLiteral("Kurum Adı"), searchable(QStringLiteral("KURUMADI"), first));
    p1.add(QStringLiteral("İşyeri Adı"), searchable(QStringLiteral("ISYERIADI"), first));
    p1.add(QStringLiteral("İşyeri Kodu"), searchable(QStringLiteral("ISYERIKODU"), first));
    p1.add(QStringLiteral("İşyeri Tipi"), searchable(QStringLiteral("ISYERITIPI"), first));
    p1.add(QStringLiteral("Ünvanı"), searchable(QStringLiteral("UNVANI"), first));
    p1.add(QStringLiteral("Sen Grv. 1"), f.choice(QStringLiteral("SENGOREVI"), UnionDutyList(), first));
    p1.add(QStringLiteral("Sen Grv. 2"), f.choice(QStringLiteral("SENGOREVI2"), UnionDutyList(), first));
    p1.add(QStringLiteral("Üyelik Drm."), f.choice(QStringLiteral("UYEDURUMU"), MembershipStatusList(), first));
    p1.add(QStringLiteral("İst. Nedeni"), f.choice(QStringLiteral("UYEDURUMSEBEP"), FilterResignationReasons(), first));
    p1.add(QStringLiteral("İlçe"), f.text(QStringLiteral("ILCE"), first));
    p1.add(QStringLiteral("İl "), f.choice(QStringLiteral("IL"), HomeCityList(), first));
    QLineEdit* identity = f.text(QStringLiteral("TCKIMLIKNO"), first);
    identity->setMaxLength(11);
    p1.add(QStringLiteral("Tc No"), identity);
    p1.add(QStringLiteral("Şube Adı"), f.text(QStringLiteral("SUBEADI"), first));
    p1.add(QStringLiteral("Şube Kodu"), searchable(QStringLiteral("SUBEKODU"), first));
    p1.add(QStringLiteral("Özel Kod 1"), f.text(QStringLiteral("OZELKOD1"), first));
    p1.add(QStringLiteral("Özel Kod 2"), f.text(QStringLiteral("OZELKOD2"), first));
    p1.finish();
    pages->addTab(first, QStringLiteral("Filtre1"));

    auto* ranges = new QWidget(pages);
    auto* rangeGrid = new QGridLayout(ranges);
    rangeGrid->setContentsMargins(6, 6, 6, 6);
    using namespace change_log_filter;
    rangeGrid->addWidget(FilterRangeBox(ranges, QStringLiteral("Yönetim Kabul Tarihi"), f.date(kAcceptanceFrom, ranges),
                                        QStringLiteral("Tarihinden"), f.date(kAcceptanceTo, ranges),
                                        QStringLiteral("Tarihine")),
                         0, 0);
    rangeGrid->addWidget(FilterRangeBox(ranges, QStringLiteral("Değişiklik Tarihi"), f.date(kChangedFrom, ranges),
                                        QStringLiteral("Tarihinden"), f.date(kChangedTo, ranges),
                                        QStringLiteral("Tarihine")),
                         0, 1);
    rangeGrid->setColumnStretch(2, 1);
    rangeGrid->setRowStretch(1, 1);
    pages->addTab(ranges, QStringLiteral("Aralıklar"));

    makeSortPage(pages, ChangeLogSortEntries());
}

} // namespace tervona
