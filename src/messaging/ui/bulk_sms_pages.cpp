// The filter pages of the bulk SMS window and their search buttons.
#include "messaging/ui/bulk_sms_window.h"

#include "common/ui/filter_form.h"
#include "members/member_codes.h"
#include "members/member_list_filter.h"
#include "members/ui/filtered_list_window.h"
#include "members/ui/list_window_parts.h"
#include "members/ui/member_pick_lists.h"
#include "messaging/messaging_module.h"
#include "messaging/sms_recipient_filter.h"
#include "messaging/ui/messaging_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace tervona {

QWidget* BulkSmsWindow::searchable(const QString& key, QWidget* parent)
{
    return SearchableFilterField(*form_, key, parent, [this, key] { searchFor(key); });
}

void BulkSmsWindow::makePages()
{
    FilterForm& f = *form_;
    using namespace member_filter;

    auto* first = new QWidget(pages_);
    PageGrid p1(first, 2);
    p1.add(QStringLiteral("Şube Adı"), f.text(QStringLiteral("SUBEADI"), first));
    p1.add(QStringLiteral("Şube Kodu"), searchable(QStringLiteral("SUBEKODU"), first));
    if (auto* branchSearch = first->findChild<QWidget*>(QStringLiteral("SUBEKODU_ARA")))
        branchSearch->setToolTip(QStringLiteral("Şube bul"));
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
    p1.add(QStringLiteral("İst. Nedeni"), f.choice(QStringLiteral("UYEDURUMSEBEP"), SortedResignationReasons(), first));
    p1.add(QStringLiteral("İlçe"), f.text(QStringLiteral("ILCE"), first));
    p1.add(QStringLiteral("İl "), f.choice(QStringLiteral("IL"), HomeCityList(), first));
    p1.span(f.flag(sms_filter::kMobileOnly, QStringLiteral("Sadece Cep Telefonu Olanlar"), first));
    p1.finish();
    pages_->addTab(first, QStringLiteral("Filtre1"));

    auto* second = new QWidget(pages_);
    PageGrid p2(second, 2);
    p2.add(QStringLiteral("Üye No"), RangePair(second, f.number(kUyeNoFrom, second), f.number(kUyeNoTo, second),
                                               QStringLiteral("ile")));
    p2.add(QStringLiteral("Öğr.Drm."), searchable(QStringLiteral("OGRENIMDURUMU"), second));
    p2.add(QStringLiteral("Med.Drm."), f.choice(QStringLiteral("MEDENIDURUM"), MaritalStatusList(), second));
    p2.add(QStringLiteral("Cinsiyeti"), f.choice(QStringLiteral("CINSIYET"), GenderList(), second));
    p2.add(QStringLiteral("Ald.Ceza"), f.choice(QStringLiteral("SENALDIGICEZA"), PenaltyList(), second));
    p2.add(QStringLiteral("Kan Grubu"), f.choice(QStringLiteral("KANGRUBU"), BloodGroupList(), second));
    p2.finish();
    pages_->addTab(second, QStringLiteral("Filtre2"));

    auto* third = new QWidget(pages_);
    PageGrid p3(third, 1);
    p3.add(QStringLiteral("Sos.Güv.No"), f.text(QStringLiteral("SOSGUVNO"), third));
    auto* delegates = new QGroupBox(QStringLiteral("Delege"), third);
    auto* boxes = new QHBoxLayout(delegates);
    boxes->addWidget(f.flag(QStringLiteral("KONFGYK"), QStringLiteral("KONFD"), delegates));
    boxes->addWidget(f.flag(QStringLiteral("SENGYK"), QStringLiteral("SEND."), delegates));
    boxes->addWidget(f.flag(QStringLiteral("SUBEGYK"), QStringLiteral("ŞUBE"), delegates));
    boxes->addStretch(1);
    p3.span(delegates);
    p3.add(QStringLiteral("İstifa No"), RangePair(third, f.number(kIstifaNoFrom, third), f.number(kIstifaNoTo, third),
                                                  QStringLiteral("ile")));
    p3.finish();
    pages_->addTab(third, QStringLiteral("Filtre3"));

    auto* ranges = new QWidget(pages_);
    auto* rangeGrid = new QGridLayout(ranges);
    rangeGrid->setContentsMargins(6, 6, 6, 6);
    const std::pair<const char*, const char*> dates[] = {
        {" Göreve Başlama Tarihi ", "GRVBASTARIHI"},
        {" Üye Oluş Tarihi ", "UYEOLUSTARIHI"},
        {" Doğum Tarihi ", "DOGUMTARIHI"},
        {" İstifa Tarihi ", "ISTIFATARIHI"},
    };
    int at = 0;
    for (const auto& [title, column] : dates) {
        const QString name = QLatin1String(column);
        rangeGrid->addWidget(FilterRangeBox(ranges, QString::fromUtf8(title), f.date(name + kFrom, ranges),
                                            QStringLiteral("Tarihinden"), f.date(name + kTo, ranges),
                                            QStringLiteral("Tarihine")),
                             at, 0);
        ++at;
    }
    rangeGrid->addWidget(FilterRangeBox(ranges, QStringLiteral(" Karar Sayısı "),
                                        f.number(QStringLiteral("KARARSAYISI") + kFrom, ranges),
                                        QStringLiteral("Sayısından"),
                                        f.number(QStringLiteral("KARARSAYISI") + kTo, ranges),
                                        QStringLiteral("Sayısına")),
                         at, 0);
    rangeGrid->setRowStretch(at + 1, 1);
    pages_->addTab(ranges, QStringLiteral("Aralıklar"));

    auto* sorting = new QWidget(pages_);
    auto* sortGrid = new QGridLayout(sorting);
    sortBox_ = new QComboBox(sorting);
    sortBox_->setObjectName(QStringLiteral("Siralama"));
    for (const SortEntry& entry : SmsSortEntries())
        sortBox_->addItem(entry.caption);
    reverseBox_ = new QCheckBox(QStringLiteral("Sıralamayı ters çevir"), sorting);
    reverseBox_->setObjectName(QStringLiteral("TersSirala"));
    sortGrid->addWidget(new QLabel(QStringLiteral("Sıralama"), sorting), 0, 0);
    sortGrid->addWidget(sortBox_, 0, 1);
    sortGrid->addWidget(reverseBox_, 1, 1);
    sortGrid->setColumnStretch(2, 1);
    sortGrid->setRowStretch(2, 1);
    pages_->addTab(sorting, QStringLiteral("Sıralama"));
}

void BulkSmsWindow::searchFor(const QString& key)
{
    if (!RunFilterSearch(windows_.reference(), *form_, key, this))
        return;
    if (QWidget* field = form_->widget(key)) {
        for (int page = 0; page < pages_->count(); ++page)
            if (pages_->widget(page)->isAncestorOf(field))
                pages_->setCurrentIndex(page);
    }
    select();
}

} // namespace tervona
