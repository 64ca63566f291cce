/*
 * The window lists recorded member changes inside the shared FilteredListWindow. design() gives it
 * the form name, title, grid name and columns. The filter page holds a date range plus user,
 * branch, member name, field and kind; a sort page follows it. Queries, row counts and the current
 * member key all go to list_.
 */
#include "members/ui/member_history_list_window.h"

#include "common/ui/filter_form.h"
#include "members/member_history.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTabWidget>

namespace tervona {

namespace {

FilteredListDesign design()
{
    FilteredListDesign d;
    d.formName = QLatin1String(kMemberHistoryListFormName);
    d.title = kMemberHistoryTitle;
    d.gridName = QStringLiteral("DBGridGecmis");
    d.columns = MemberHistoryColumns();
    return d;
}

} // namespace

// list_ is declared before listRegistration_, so it exists before its query is registered.
// Captions are read before build, and the branch code is set as the head office key before build.
MemberHistoryListWindow::MemberHistoryListWindow(MemberHistoryModule& module, MemberWindows& windows, QWidget* parent)
    : FilteredListWindow(windows, design(), parent), list_(module), listRegistration_(list_.query())
{
    list_.readCaptions();
    setHeadOfficeKeys({history_filter::kBranchCode});
    build(list_.query());
}

// releaseGrid runs in the destructor body, while list_ and its registration are still alive;
// members are destroyed only after the body.
MemberHistoryListWindow::~MemberHistoryListWindow()
{
    releaseGrid();
}

// The date range spans two columns of row 0 and the fields span three columns of row 1. Column 2
// and row 2 stretch, which keeps both at the top left. The Field list is filled from list_'s
// captions and shows 20 entries at a time.
void MemberHistoryListWindow::makePages(FilterForm& f, QTabWidget* pages)
{
    using namespace history_filter;
    auto* first = new QWidget(pages);
    auto* grid = new QGridLayout(first);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(FilterRangeBox(first, QStringLiteral("Değişiklik Tarihi"), f.date(kFrom, first),
                                   QStringLiteral("Tarihinden"), f.date(kTo, first), QStringLiteral("Tarihine")),
                    0, 0, 1, 2);
    auto* fields = new QWidget(first);
    FilterPageGrid p(fields, 3);
    p.add(QStringLiteral("Kullanıcı"), f.text(kUser, fields));
    p.add(QStringLiteral("Şube Kodu"), searchable(kBranchCode, fields));
    p.add(QStringLiteral("Adı Soyadı"), f.text(kMemberName, fields));
    QComboBox* field = f.choice(kField, HistoryFieldChoices(list_.captions()), fields);
    field->setMaxVisibleItems(20);
    p.add(QStringLiteral("Alan"), field);
    p.add(QStringLiteral("İşlem"), f.choice(kKind, HistoryKindChoices(), fields));
    p.finish();
    grid->addWidget(fields, 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    pages->addTab(first, QStringLiteral("Filtre"));
    makeSortPage(pages, MemberHistorySortEntries());
}

} // namespace tervona
