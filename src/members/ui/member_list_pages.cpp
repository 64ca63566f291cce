// The filter pages of the member list and their search buttons.
#include "members/ui/member_list_window.h"

#include "common/ui/filter_form.h"
#include "data/d_genel.h"
#include "members/member_codes.h"
#include "members/ui/list_window_parts.h"
#include "members/ui/member_pick_lists.h"
#include "members/ui/member_windows.h"
#include "reference/ui/reference_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tervona {

QWidget* MemberListWindow::searchable(const QString& key, QWidget* parent)
{
    return SearchableFilterField(*form_, key, parent, [this, key] { searchFor(key); });
}

void MemberListWindow::makePages()
{
    FilterForm& f = *form_;

    auto* first = new QWidget(pages_);
    PageGrid p1(first, 4);
    p1.add(QStringLiteral("Şube Adı"), f.text(QStringLiteral("SUBEADI"), first));
    p1.add(QStringLiteral("Şube Kodu"), searchable(QStringLiteral("SUBEKODU"), first));
    p1.add(QStringLiteral("Adı"), f.text(QStringLiteral("ADI"), first));
    p1.add(QStringLiteral("Soyadı"), f.text(QStringLiteral("SOYADI"), first));
    p1.add(QStringLiteral("Tc No"), f.text(QStringLiteral("TCKIMLIKNO"), first));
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
    p1.add(QStringLiteral("Branşı"), f.text(QStringLiteral("BRANSI"), first));
    p1.add(QStringLiteral("Yasa No"), f.text(QStringLiteral("YASANO"), first));
    p1.span(f.flag(member_filter::kBirthdayToday, QStringLiteral("Sadece Doğum günü gelen üyeleri listele"), first));
    p1.finish();
    pages_->addTab(first, QStringLiteral("Filtre1"));

    auto* second = new QWidget(pages_);
    PageGrid p2(second, 4);
    p2.add(QStringLiteral("Kan Grubu"), f.choice(QStringLiteral("KANGRUBU"), BloodGroupList(), second));
    p2.add(QStringLiteral("Ald.Ceza"), f.choice(QStringLiteral("SENALDIGICEZA"), PenaltyList(), second));
    p2.add(QStringLiteral("Med.Drm."), f.choice(QStringLiteral("MEDENIDURUM"), MaritalStatusList(), second));
    p2.add(QStringLiteral("Öğr.Drm."), searchable(QStringLiteral("OGRENIMDURUMU"), second));
    p2.add(QStringLiteral("Cinsiyeti"), f.choice(QStringLiteral("CINSIYET"), GenderList(), second));
    p2.add(QStringLiteral("Üye No"), RangePair(second, f.number(member_filter::kUyeNoFrom, second),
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
    pages_->addTab(second, QStringLiteral("Filtre2"));

    auto* third = new QWidget(pages_);
    PageGrid p3(third, 2);
    p3.add(QStringLiteral("İstifa No "), RangePair(third, f.number(member_filter::kIstifaNoFrom, third),
                                                   f.number(member_filter::kIstifaNoTo, third), QStringLiteral("ile")));
    p3.add(QStringLiteral("Sos.Güv.No"), f.text(QStringLiteral("SOSGUVNO"), third));
    auto* delegates = new QGroupBox(QStringLiteral("Delege"), third);
    auto* boxes = new QHBoxLayout(delegates);
    boxes->addWidget(f.flag(QStringLiteral("KONFGYK"), QStringLiteral("KONFD"), delegates));
    boxes->addWidget(f.flag(QStringLiteral("SENGYK"), QStringLiteral("SEND."), delegates));
    boxes->addWidget(f.flag(QStringLiteral("SUBEGYK"), QStringLiteral("ŞUBE"), delegates));
    boxes->addStretch(1);
    p3.span(delegates);
    p3.finish();
    pages_->addTab(third, QStringLiteral("Filtre3"));

    auto* ranges = new QWidget(pages_);
    auto* rangeGrid = new QGridLayout(ranges);
    rangeGrid->setContentsMargins(6, 6, 6, 6);
    const std::pair<const char*, const char*> dates[] = {
        {" Göreve Başlama Tarihi ", "GRVBASTARIHI"}, {" Üye Oluş Tarihi ", "UYEOLUSTARIHI"},
        {" Doğum Tarihi ", "DOGUMTARIHI"},           {" İstifa Tarihi ", "ISTIFATARIHI"},
        {" Tayin Tarihi ", "NAKILTARIHI"},           {" Form İmza Tarihi", "FORMIMZATARIHI"},
    };
    auto rangeBox = [&](const QString& title, QWidget* from, const QString& fromText, QWidget* to,
                        const QString& toText) {
        auto* box = new QGroupBox(title, ranges);
        auto* line = new QHBoxLayout(box);
        from->setParent(box);
        to->setParent(box);
        // named so, a box holding no date can be pointed out to the user
        from->setAccessibleName(title.trimmed() + QLatin1Char(' ') + fromText);
        to->setAccessibleName(title.trimmed() + QLatin1Char(' ') + toText);
        line->addWidget(from);
        line->addWidget(new QLabel(fromText, box));
        line->addWidget(to);
        line->addWidget(new QLabel(toText, box));
        line->addStretch(1);
        return box;
    };
    int at = 0;
    for (const auto& [title, column] : dates) {
        const QString name = QLatin1String(column);
        rangeGrid->addWidget(rangeBox(QString::fromUtf8(title), f.date(name + member_filter::kFrom, ranges),
                                      QStringLiteral("Tarihinden"), f.date(name + member_filter::kTo, ranges),
                                      QStringLiteral("Tarihine")),
                             at / 3, at % 3);
        ++at;
    }
    rangeGrid->addWidget(rangeBox(QStringLiteral(" Karar Sayısı "),
                                  f.number(QStringLiteral("KARARSAYISI") + member_filter::kFrom, ranges),
                                  QStringLiteral("Sayısından"),
                                  f.number(QStringLiteral("KARARSAYISI") + member_filter::kTo, ranges),
                                  QStringLiteral("Sayısına")),
                         at / 3, at % 3);
    rangeGrid->setRowStretch(at / 3 + 1, 1);
    pages_->addTab(ranges, QStringLiteral("Aralıklar"));

    auto* sorting = new QWidget(pages_);
    auto* sortGrid = new QGridLayout(sorting);
    sortBox_ = new QComboBox(sorting);
    sortBox_->setObjectName(QStringLiteral("Siralama"));
    for (const SortEntry& entry : MemberSortEntries())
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

void MemberListWindow::searchFor(const QString& key)
{
    if (!RunFilterSearch(windows_.reference(), *form_, key, this))
        return;
    if (QWidget* field = form_->widget(key)) {
        for (int page = 0; page < pages_->count(); ++page)
            if (pages_->widget(page)->isAncestorOf(field))
                pages_->setCurrentIndex(page);
    }
    runFilter();
}

} // namespace tervona
