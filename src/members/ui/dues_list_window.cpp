/*
 * Specialises FilteredListWindow for the dues list. A DuesList supplies the main query and a
 * totals query, and the window adds a payment-choice radio group, a fixed-height totals grid under
 * the main grid and the rule that a year must be given before filtering. The constructor hands
 * design() to the base and then calls build with the list's query, which calls back makePages,
 * listLayout and gridArea. Counting rows also opens the totals, so the sums are refreshed whenever
 * the count is shown, also after a member card closes.
 */
#include "members/ui/dues_list_window.h"

#include "common/ui/filter_form.h"
#include "common/user_dialogs.h"
#include "members/payment_months.h"
#include "members/ui/member_windows.h"
#include "members/ui/payment_windows.h"
#include "output/ui/list_grid.h"
#include "printing/rapor_sec.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tervona {

namespace {

// reportTools is false, so the base adds neither the print and special report tools nor the F4 key
// for this list.
FilteredListDesign design()
{
    FilteredListDesign d;
    d.formName = QLatin1String(kDuesListFormName);
    d.title = QString::fromUtf8(kDuesListTitle);
    d.gridName = QStringLiteral("DBGridAidat");
    d.settingsCaptions = MemberSettingsCaptions();
    d.settingsBoxCaptions = DelegateSettingsCaptions();
    d.listAllHint = QStringLiteral("Yılın bütün kayıtlarını listele (F3)");
    d.reportTools = false;
    d.size = QSize(1200, 720);
    return d;
}

// Fields in this list are aligned right in the grid.
bool isNumberField(const QString& field)
{
    static const QStringList numbers{QStringLiteral("UYENO"), QStringLiteral("KARARSAYISI"),
                                     QStringLiteral("ISTIFANO"), QStringLiteral("ISTIFAFORMNO"),
                                     QStringLiteral("OGRDURUMKODU"), QStringLiteral("YIL")};
    return numbers.contains(field);
}

const QStringList& wideFields()
{
    static const QStringList wide{QStringLiteral("ADI"), QStringLiteral("SOYADI"), QStringLiteral("SUBEADI"),
                                  QStringLiteral("KURUMADI"), QStringLiteral("ISYERIADI"),
                                  QStringLiteral("ISYERITIPI"), QStringLiteral("UNVANI"),
                                  QStringLiteral("EVADRESI"), QStringLiteral("NOTLAR"), QStringLiteral("OZELNOT")};
    return wide;
}

// Amount fields are right-aligned and shown through list.amountText; the display function holds a
// reference to the list, so the list must outlive the grid.
GridColumn gridColumn(const QString& field, const QString& caption, int width, DuesList& list)
{
    GridColumn column;
    column.fieldName = field;
    column.caption = caption;
    column.readOnly = true;
    column.width = width;
    if (IsDuesAmountField(field)) {
        column.alignment = ColumnAlignment::Right;
        column.displayText = [&list](const QVariant& v) { return list.amountText(v); };
    } else if (isNumberField(field)) {
        column.alignment = ColumnAlignment::Right;
    }
    return column;
}

// One row layout for the totals: the year, the year total and one 80-pixel sum column per
// PaymentMonth, each amount column formatted through the list.
GridLayout totalsLayout(DuesList& list)
{
    GridLayout layout;
    layout.columns.push_back(gridColumn(QStringLiteral("YIL"), QStringLiteral("Yıl"), 56, list));
    layout.columns.push_back(gridColumn(QStringLiteral("YILTOPLAM"), QStringLiteral("Yıl Toplamı"), 96, list));
    for (const PaymentMonth& month : PaymentMonths())
        layout.columns.push_back(gridColumn(month.sumName, month.sumCaption, 80, list));
    return layout;
}

} // namespace

// genel_ is a base member, so it is ready before list_ is built from it; build runs last, once
// list_.query() exists.
DuesListWindow::DuesListWindow(PaymentWindows& windows, QWidget* parent)
    : FilteredListWindow(windows.members(), design(), parent), list_(genel_), listRegistration_(list_.query())
{
    // Branch name and code are the head-office keys: the base focuses the first one for
    // head-office users and passes them to EnableFilterFields.
    setHeadOfficeKeys({QStringLiteral("SUBEADI"), QStringLiteral("SUBEKODU")});
    build(list_.query());
}

DuesListWindow::~DuesListWindow()
{
    // The grids watch the result queries, which go before the children.
    releaseGrid();
    delete totalsGrid_;
}

GridLayout DuesListWindow::listLayout(const QFontMetrics& metrics)
{
    GridLayout layout;
    for (const ListColumnDef& def : DuesListColumns())
        layout.columns.push_back(gridColumn(def.field, def.caption, ListColumnWidth(def, metrics, wideFields()), list_));
    return layout;
}

QWidget* DuesListWindow::gridArea(ListGrid* grid)
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // The totals grid reads list_.totals(), a separate query from the main list.
    totalsGrid_ = new ListGrid(list_.totals(), totalsLayout(list_), area);
    totalsGrid_->setObjectName(QStringLiteral("DBGridToplam"));
    // A year is always chosen: one line of sums, room for a few.
    const int totalsHeight = totalsGrid_->horizontalHeader()->sizeHint().height()
                             + 3 * totalsGrid_->verticalHeader()->defaultSectionSize()
                             + totalsGrid_->horizontalScrollBar()->sizeHint().height() + 2 * totalsGrid_->frameWidth();
    totalsGrid_->setFixedHeight(totalsHeight);
    column->addWidget(grid, 1);
    column->addWidget(totalsGrid_);
    return area;
}

QString DuesListWindow::paymentChoice() const
{
    QAbstractButton* checked = payment_->checkedButton();
    // With no button checked, as after a cleared filter with no matching preset, the choice counts
    // as all payments.
    return checked ? checked->text() : kAllPayments;
}

void DuesListWindow::choosePayment(const QString& choice)
{
    for (QAbstractButton* b : payment_->buttons())
        if (b->text() == choice)
            b->setChecked(true);
    // The month field follows the payment choice, worked out from that choice and today's date by
    // MonthForPaymentChoice.
    filterForm()->setValue(dues_filter::kMonth, MonthForPaymentChoice(choice, QDate::currentDate()));
}

void DuesListWindow::filterCleared(const FilterValues& preset)
{
    // Only the button whose text equals the preset's payment value stays checked; when none
    // matches, all are unchecked and paymentChoice falls back to all payments.
    for (QAbstractButton* b : payment_->buttons())
        b->setChecked(b->text() == preset.value(dues_filter::kPayment).toString());
}

bool DuesListWindow::acceptFilter(FilterValues& values)
{
    // The payment choice is added to the values before the year test, so openQuery sees it along
    // with the form's fields.
    values.insert(dues_filter::kPayment, paymentChoice());
    if (!DuesYear(values).isEmpty())
        return true;
    InfoBox(QStringLiteral("Aidat yılını giriniz..."));
    // Page index 1 is the second filter page, where makePaymentGroup put the year field.
    filterPages()->setCurrentIndex(1);
    if (QWidget* year = filterForm()->widget(dues_filter::kYear))
        year->setFocus(Qt::OtherFocusReason);
    return false;
}

int DuesListWindow::countRows()
{
    // Summing a large list takes the server a while too: the sums come
    // with the count, once the first rows are on the screen.
    list_.openTotals();
    return list_.countRows();
}

void DuesListWindow::memberCardClosed()
{
    // What the card (and its payment window) saved shows at once, on the
    // row the card left, with the sums to match.
    if (list_.query().isActive()) {
        // The list is read again at the same row, and countRows reopens the totals so the sums
        // match.
        list_.query().requeryKeepPosition();
        showCount(countRows());
    }
}

// A changed grid layout is saved and takes effect only when the form opens again, so the window
// tells the user and closes itself.
void DuesListWindow::gridCustomised()
{
    RaporGridKaydet(*grid());
    InfoBox(QStringLiteral("değişikliklerin geçerli olabilmesi için formu yeniden açınız..."));
    // The customisation dialog is still on its way out.
    QTimer::singleShot(0, this, [this] { reject(); });
}

} // namespace tervona
