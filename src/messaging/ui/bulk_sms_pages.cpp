// The filter pages of the bulk SMS window and their search buttons.
#include "messaging/ui/bulk_sms_window.h"

#include "common/ui/filter_form.h"
#include "members/member_list_filter.h"
#include "members/ui/list_window_parts.h"
#include "members/ui/member_filter_fields.h"
#include "messaging/messaging_module.h"
#include "messaging/sms_recipient_filter.h"
#include "messaging/ui/messaging_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace tervona {

// Wraps a filter field with a search button whose click runs searchFor for the same key. The key
// is captured by value, so each button keeps its own key.
QWidget* BulkSmsWindow::searchable(const QString& key, QWidget* parent)
{
    return SearchableFilterField(*form_, key, parent, [this, key] { searchFor(key); });
}

void BulkSmsWindow::makePages()
{
    FilterForm& f = *form_;
    // Lets AddMemberFilterFields give fields a search button tied to this window.
    const SearchableField search = [this](const QString& key, QWidget* parent) { return searchable(key, parent); };

    auto* first = new QWidget(pages_);
    FilterPageGrid p1(first, 2);
    // A key shown on these pages has an effect only if SmsFilterKeys or the branch lines of
    // SmsRecipientStatement read it.
    AddMemberFilterFields(p1, f, first, search,
                          {"SUBEADI", "SUBEKODU", "ADI", "SOYADI", "SOSYALGUVENLIK", "KURUMADI", "ISYERIADI",
                           "ISYERIKODU", "ISYERITIPI", "UNVANI", "SENGOREVI", "SENGOREVI2", "UYEDURUMU",
                           "UYEDURUMSEBEP", "ILCE", "IL"});
    // The branch code's search button is looked up by its object name. If no such child exists,
    // the tooltip is simply not set.
    if (auto* branchSearch = first->findChild<QWidget*>(QStringLiteral("SUBEKODU_ARA")))
        branchSearch->setToolTip(QStringLiteral("Şube bul"));
    // SmsRecipientStatement reads this value as a bool and adds the mobile-number line only when
    // it is true.
    p1.span(f.flag(sms_filter::kMobileOnly, QStringLiteral("Sadece Cep Telefonu Olanlar"), first));
    p1.finish();
    pages_->addTab(first, QStringLiteral("Filtre1"));

    auto* second = new QWidget(pages_);
    FilterPageGrid p2(second, 2);
    AddMemberFilterFields(p2, f, second, search,
                          {"UYENO", "OGRENIMDURUMU", "MEDENIDURUM", "CINSIYET", "SENALDIGICEZA", "KANGRUBU"});
    p2.finish();
    pages_->addTab(second, QStringLiteral("Filtre2"));

    auto* third = new QWidget(pages_);
    FilterPageGrid p3(third, 1);
    AddMemberFilterFields(p3, f, third, search, {"SOSGUVNO"});
    p3.span(MemberDelegateBox(f, third));
    p3.add(QStringLiteral("İstifa No"), FilterRangePair(third, f.number(member_filter::kIstifaNoFrom, third),
                                                        f.number(member_filter::kIstifaNoTo, third),
                                                        QStringLiteral("ile")));
    p3.finish();
    pages_->addTab(third, QStringLiteral("Filtre3"));

    AddMemberRangePage(f, pages_, {"GRVBASTARIHI", "UYEOLUSTARIHI", "DOGUMTARIHI", "ISTIFATARIHI", "KARARSAYISI"}, 1);

    auto* sorting = new QWidget(pages_);
    auto* sortGrid = new QGridLayout(sorting);
    sortBox_ = new QComboBox(sorting);
    sortBox_->setObjectName(QStringLiteral("Siralama"));
    // The items follow SmsSortEntries one to one, so an item's index is that entry's index there.
    // Reordering either side breaks the match.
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
    // When RunFilterSearch returns false, nothing changes. Otherwise the page holding the field is
    // brought forward and the selection runs again.
    if (!RunFilterSearch(windows_.reference(), *form_, key, this))
        return;
    // widget can give null for a key that has no widget. The page then stays as it is, but select
    // still runs.
    if (QWidget* field = form_->widget(key))
        ShowFilterPageOf(pages_, field);
    select();
}

} // namespace tervona
