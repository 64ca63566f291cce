/*
 * Creates the dues windows, dresses each through its own hook and shows it modally over the given
 * parent. The deduction import is wired so that it can open, over itself, a dues list filtered on
 * a year and month through showDuesListFor.
 */
#include "members/ui/payment_windows.h"

#include "members/payments_module.h"
#include "common/ui/filter_form.h"
#include "members/dues_list_filter.h"
#include "members/payment_months.h"
#include "members/ui/dues_import_window.h"
#include "members/ui/dues_list_window.h"
#include "members/ui/payment_window.h"
#include "uicore/form_registry.h"
#include "uicore/window_parts.h"

#include <QTimer>


namespace tervona {

PaymentWindows::PaymentWindows(PaymentsModule& payments, MemberWindows& members)
    : payments_(payments), members_(members)
{
}

void PaymentWindows::showPayments(QWidget* card)
{
    // The card is the parent, so the window is modal over it.
    auto* window = new PaymentWindow(payments_, card);
    DressWindow(window, dressPayments);
    ShowFormModal(window);
}

void PaymentWindows::showDuesList(QWidget* parent)
{
    auto* window = new DuesListWindow(*this, parent);
    DressWindow(window, dressDuesList);
    ShowFormModal(window);
}

void PaymentWindows::showDuesListFor(QWidget* parent, int year, int month)
{
    auto* window = new DuesListWindow(*this, parent);
    DressWindow(window, dressDuesList);
    // the list clears its filter as it is first shown; the year and month
    // go in after that, once the window is up
    QTimer::singleShot(0, window, [window, year, month] {
        // The paid-payments choice goes in before the year and month, and runFilter then applies
        // all three.
        window->choosePayment(kPaidPayments);
        window->filterForm()->setValue(dues_filter::kYear, QString::number(year));
        // The month is 1-based and must be 1 to 12: month 3 takes index 2 of PaymentMonths.
        window->filterForm()->setValue(dues_filter::kMonth, PaymentMonths()[size_t(month - 1)].upperName);
        window->runFilter();
    });
    ShowFormModal(window);
}

void PaymentWindows::showDeductionImport(QWidget* parent)
{
    auto* window = new DuesImportWindow(payments_, parent);
    DressWindow(window, dressDeductionImport);
    // The hook captures this object and the import window, which becomes the dues list's parent.
    window->showDuesList = [this, window](int year, int month) { showDuesListFor(window, year, month); };
    ShowFormModal(window);
}

} // namespace tervona
