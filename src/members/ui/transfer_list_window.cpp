/*
 * Builds the transfer list as a filtered list window. design() gives the base its names, report
 * layout and columns, and the TransferList supplies the query. The filter pages pair the current
 * and former branch with the shared member fields. The base calls back into the list through the
 * header's overrides to clear, open, count and read the current member.
 */
#include "members/ui/transfer_list_window.h"

#include "common/ui/filter_form.h"
#include "members/ui/member_filter_fields.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tervona {

namespace {

// This runs before any member of this class exists, so it uses only constants and free functions.
FilteredListDesign design()
{
    FilteredListDesign d;
    d.formName = QLatin1String(kTransferListFormName);
    d.title = kTransferListTitle;
    d.gridName = QStringLiteral("DBGridNakil");
    d.layoutFile = QStringLiteral("NAKILLISTESI.rap");
    d.columns = TransferListColumns();
    d.settingsCaptions = MemberSettingsCaptions();
    return d;
}

} // namespace

// Members are built in declaration order: list_ first, then the registration and the report table,
// which both work on the list's query.
TransferListWindow::TransferListWindow(MemberWindows& windows, QWidget* parent)
    : FilteredListWindow(windows, design(), parent),
      list_(genel_),
      listRegistration_(list_.query()),
      reportTable_(report_tables::kTayinBilgileri, list_.query())
{
    // The current-branch name and code are the keys handed to setHeadOfficeKeys.
    setHeadOfficeKeys({transfer_filter::kBranchName, transfer_filter::kBranchCode});
    // This comes last, because the window is built on the query of list_, which must exist first.
    build(list_.query());
}

TransferListWindow::~TransferListWindow()
{
    // The grid is released while list_ still exists, since this class's members are destroyed
    // right after this body and before the base.
    releaseGrid();
}

void TransferListWindow::makePages(FilterForm& f, QTabWidget* pages)
{
    const SearchableField search = [this](const QString& key, QWidget* parent) { return searchable(key, parent); };
    auto* first = new QWidget(pages);
    auto* firstColumn = new QVBoxLayout(first);
    firstColumn->setContentsMargins(0, 0, 0, 0);
    auto* groups = new QHBoxLayout;
    // Each branch group is a two-column grid with the name as plain text and the code as a
    // searchable field.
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
    AddMemberFilterFields(p1, f, fields, search,
                          {"ADI", "SOYADI", "SOSYALGUVENLIK", "KURUMADI", "ISYERIADI", "ISYERIKODU", "ISYERITIPI",
                           "UNVANI", "SENGOREVI", "SENGOREVI2", "UYEDURUMU", "UYEDURUMSEBEP", "ILCE", "IL",
                           "TCKIMLIKNO", "YASANO"});
    // The widget is cast to QLineEdit and limited to 11 characters, which relies on
    // AddMemberFilterFields having made TCKIMLIKNO a line edit.
    qobject_cast<QLineEdit*>(f.widget(QStringLiteral("TCKIMLIKNO")))->setMaxLength(11);
    p1.finish();
    firstColumn->addWidget(fields, 1);
    pages->addTab(first, QStringLiteral("Filtre1"));

    auto* second = new QWidget(pages);
    FilterPageGrid p2(second, 4);
    AddMemberFilterFields(p2, f, second, search,
                          {"KANGRUBU", "SENALDIGICEZA", "MEDENIDURUM", "OGRENIMDURUMU", "CINSIYET", "UYENO", "ISTEL",
                           "EVTEL", "DOGUMYER", "ANAADI", "BABAADI", "CEPTEL", "COCUKSAYISI", "OZELKOD1", "OZELKOD2"});
    p2.finish();
    pages->addTab(second, QStringLiteral("Filtre2"));

    // The third page holds ranges over the six date and number fields.
    AddMemberRangePage(f, pages,
                       {"GRVBASTARIHI", "UYEOLUSTARIHI", "DOGUMTARIHI", "KARARSAYISI", "NAKILTARIHI", "FORMIMZATARIHI"},
                       3);

    // The last page is sorting, with the member list's sort entries.
    makeSortPage(pages, MemberSortEntries());
}

} // namespace tervona
