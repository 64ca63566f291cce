/*
 * Builds the change-log list window on FilteredListWindow. design fixes the form name, grid,
 * layout file and columns. The constructor ties the list's query to the data-set registration and
 * the report table, then builds the window around that query. In Today mode, firstShown hides the
 * filter area and opens the current day's rows at once; otherwise the filter made by makePages
 * drives the list.
 */
#include "members/ui/change_log_window.h"

#include "common/ui/filter_form.h"
#include "members/ui/member_filter_fields.h"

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
    // The settings caption for TCKIMLIKNO is given as MERNIS_NO.
    d.settingsCaptions = {{QStringLiteral("TCKIMLIKNO"), QStringLiteral("MERNIS_NO")}};
    return d;
}

} // namespace

// genel_ is inherited from the base class, which is built first; listRegistration_ and
// reportTable_ are declared after list_, so its query exists when they take it.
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
    // The destructor body runs before the members are destroyed, so the grid is released while
    // list_ and its query still exist.
    releaseGrid();
}

void ChangeLogWindow::firstShown()
{
    if (mode_ != Mode::Today)
        return;
    filterArea()->hide();
    titleLabel()->setText(kChangeLogTitle + kChangeLogTodaySuffix);
    // The run number ties the later count to this opening, after the first rows are on the screen.
    const int run = beginRun();
    list_.openDay(QDate::currentDate());
    showCountLater(run);
}

void ChangeLogWindow::makePages(FilterForm& f, QTabWidget* pages)
{
    // Lets the field builders ask the window for search-enabled boxes.
    const SearchableField search = [this](const QString& key, QWidget* parent) { return searchable(key, parent); };
    auto* first = new QWidget(pages);
    FilterPageGrid p1(first, 4);
    AddMemberFilterFields(p1, f, first, search,
                          {"ADI", "SOYADI", "SOSYALGUVENLIK", "KURUMADI", "ISYERIADI", "ISYERIKODU", "ISYERITIPI",
                           "UNVANI", "SENGOREVI", "SENGOREVI2", "UYEDURUMU", "UYEDURUMSEBEP", "ILCE", "IL",
                           "TCKIMLIKNO", "SUBEADI", "SUBEKODU", "OZELKOD1", "OZELKOD2"});
    // The cast relies on AddMemberFilterFields having made TCKIMLIKNO a line edit; input is
    // limited to 11 characters.
    qobject_cast<QLineEdit*>(f.widget(QStringLiteral("TCKIMLIKNO")))->setMaxLength(11);
    p1.finish();
    pages->addTab(first, QStringLiteral("Filtre1"));

    auto* ranges = new QWidget(pages);
    auto* rangeGrid = new QGridLayout(ranges);
    rangeGrid->setContentsMargins(6, 6, 6, 6);
    using namespace change_log_filter;
    // The two date ranges sit side by side in row 0; column 2 and row 1 take the spare room,
    // keeping the boxes at the top left.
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

    // The sort page comes last and offers the change log's own sort entries.
    makeSortPage(pages, ChangeLogSortEntries());
}

} // namespace tervona
