// The filter pages of the member list.
#include "members/ui/member_list_window.h"

#include "common/ui/filter_form.h"
#include "members/member_list_filter.h"
#include "members/ui/member_filter_fields.h"

#include <QCheckBox>
#include <QTabWidget>

namespace tervona {

// Builds three field pages, a range page and the sort page on the form f. Every string given here
// is a filter key of f, so a name added to a list must be a key the member filter knows.
void MemberListWindow::makePages(FilterForm& f, QTabWidget* pages)
{
    // Wraps the window's own searchable() so that the shared field builder can ask for a search
    // box by key without knowing this window.
    const SearchableField search = [this](const QString& key, QWidget* parent) { return searchable(key, parent); };

    auto* first = new QWidget(pages);
    FilterPageGrid p1(first, 4);
    AddMemberFilterFields(p1, f, first, search,
                          {"SUBEADI", "SUBEKODU", "ADI", "SOYADI", "TCKIMLIKNO", "SOSYALGUVENLIK", "KURUMADI",
                           "ISYERIADI", "ISYERIKODU", "ISYERITIPI", "UNVANI", "SENGOREVI", "SENGOREVI2", "UYEDURUMU",
                           "UYEDURUMSEBEP", "ILCE", "IL", "BRANSI", "YASANO"});
    // When checked, this flag keeps only members whose birthday is today. firstShown sets the same
    // key when the window opens in birthday mode.
    p1.span(f.flag(member_filter::kBirthdayToday, QStringLiteral("Sadece Doğum günü gelen üyeleri listele"), first));
    p1.finish();
    pages->addTab(first, QStringLiteral("Filtre1"));

    auto* second = new QWidget(pages);
    FilterPageGrid p2(second, 4);
    AddMemberFilterFields(p2, f, second, search,
                          {"KANGRUBU", "SENALDIGICEZA", "MEDENIDURUM", "OGRENIMDURUMU", "CINSIYET", "UYENO", "ISTEL",
                           "EVTEL", "DOGUMYER", "ANAADI", "BABAADI", "CEPTEL", "COCUKSAYISI", "OZELKOD1", "OZELKOD2"});
    p2.finish();
    pages->addTab(second, QStringLiteral("Filtre2"));

    auto* third = new QWidget(pages);
    // The third page has only two fields, so it uses two grid columns instead of four.
    FilterPageGrid p3(third, 2);
    AddMemberFilterFields(p3, f, third, search, {"ISTIFANO", "SOSGUVNO"});
    p3.span(MemberDelegateBox(f, third));
    p3.finish();
    pages->addTab(third, QStringLiteral("Filtre3"));

    AddMemberRangePage(f, pages,
                       {"GRVBASTARIHI", "UYEOLUSTARIHI", "DOGUMTARIHI", "ISTIFATARIHI", "NAKILTARIHI",
                        "FORMIMZATARIHI", "KARARSAYISI"},
                       3);
    // The sort page is added last, after the filter and range tabs.
    makeSortPage(pages, MemberSortEntries());
}

} // namespace tervona
