// The filter pages of the dues list.
#include "members/ui/dues_list_window.h"

#include "common/ui/filter_form.h"
#include "members/member_codes.h"
#include "members/ui/list_window_parts.h"
#include "members/ui/member_pick_lists.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tervona {

QWidget* DuesListWindow::makePaymentGroup(QWidget* parent)
{
    FilterForm& f = *form_;
    auto* group = new QGroupBox(QStringLiteral(" Aidat Bilgileri "), parent);
    group->setObjectName(QStringLiteral("AidatBilgileri"));
    auto* line = new QHBoxLayout(group);
    auto* fields = new QGridLayout;
    QLineEdit* year = f.number(dues_filter::kYear, group);
    year->setMaxLength(4);
    year->setMaximumWidth(year->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    QComboBox* month = f.choice(dues_filter::kMonth, DuesMonthChoices().mid(1), group);
    fields->addWidget(new QLabel(QStringLiteral("İşlem Yılı"), group), 0, 0, Qt::AlignRight);
    fields->addWidget(year, 0, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("Aidat Ayı"), group), 1, 0, Qt::AlignRight);
    fields->addWidget(month, 1, 1, Qt::AlignLeft);
    line->addLayout(fields);

    auto* choices = new QGroupBox(QStringLiteral(" Ödeme "), group);
    choices->setObjectName(QStringLiteral("OdemeSecimi"));
    auto* column = new QVBoxLayout(choices);
    column->setSpacing(0);
    payment_ = new QButtonGroup(this);
    for (const QString& choice : DuesPaymentChoices()) {
        auto* button = new QRadioButton(choice, choices);
        button->setObjectName(QStringLiteral("Odeme_") + QString::number(payment_->buttons().size()));
        payment_->addButton(button);
        column->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, choice] { choosePayment(choice); });
    }
    line->addWidget(choices);
    line->addStretch(1);
    return group;
}

void DuesListWindow::makePages()
{
    FilterForm& f = *form_;
    auto searchable = [this](const QString& key, QWidget* parent) {
        return SearchableFilterField(*form_, key, parent, [this, key] { searchFor(key); });
    };

    auto* first = new QWidget(pages_);
    PageGrid p1(first, 4);
    p1.add(QStringLiteral("Şube Adı"), f.text(QStringLiteral("SUBEADI"), first));
    p1.add(QStringLiteral("Şube Kodu"), searchable(QStringLiteral("SUBEKODU"), first));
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
    p1.add(QStringLiteral("Özel Kod 1"), f.text(QStringLiteral("OZELKOD1"), first));
    p1.add(QStringLiteral("Özel Kod 2"), f.text(QStringLiteral("OZELKOD2"), first));
    p1.finish();
    pages_->addTab(first, QStringLiteral("Filtre1"));

    auto* second = new QWidget(pages_);
    PageGrid p2(second, 3);
    p2.add(QStringLiteral("Kan Grubu"), f.choice(QStringLiteral("KANGRUBU"), BloodGroupList(), second));
    p2.add(QStringLiteral("Ald.Ceza"), f.choice(QStringLiteral("SENALDIGICEZA"), PenaltyList(), second));
    p2.add(QStringLiteral("Med.Drm."), f.choice(QStringLiteral("MEDENIDURUM"), MaritalStatusList(), second));
    p2.add(QStringLiteral("Öğr.Drm."), searchable(QStringLiteral("OGRENIMDURUMU"), second));
    p2.add(QStringLiteral("Cinsiyeti"), f.choice(QStringLiteral("CINSIYET"), GenderList(), second));
    p2.add(QStringLiteral("Üye No"), RangePair(second, f.number(member_filter::kUyeNoFrom, second),
                                               f.number(member_filter::kUyeNoTo, second), QStringLiteral("ile")));
    p2.span(makePaymentGroup(second));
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
    auto rangeBox = [&](const QString& title, QWidget* from, const QString& fromText, QWidget* to,
                        const QString& toText) {
        auto* box = new QGroupBox(title, ranges);
        auto* line = new QHBoxLayout(box);
        from->setParent(box);
        to->setParent(box);
        from->setAccessibleName(title.trimmed() + QLatin1Char(' ') + fromText);
        to->setAccessibleName(title.trimmed() + QLatin1Char(' ') + toText);
        line->addWidget(from);
        line->addWidget(new QLabel(fromText, box));
        line->addWidget(to);
        line->addWidget(new QLabel(toText, box));
        line->addStretch(1);
        return box;
    };
    const std::pair<const char*, const char*> dates[] = {
        {" Göreve Başlama Tarihi ", "GRVBASTARIHI"},
        {" Üye Oluş Tarihi ", "UYEOLUSTARIHI"},
        {" Doğum Tarihi ", "DOGUMTARIHI"},
        {" İstifa Tarihi ", "ISTIFATARIHI"},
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
    for (const SortEntry& entry : DuesSortEntries())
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

} // namespace tervona
