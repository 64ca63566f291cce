#include "members/ui/payment_windows.h"

#include "members/payments_module.h"
#include "members/ui/dues_list_window.h"
#include "members/ui/payment_window.h"
#include "uicore/form_registry.h"
#include "uicore/window_parts.h"


namespace tervona {

PaymentWindows::PaymentWindows(PaymentsModule& payments, MemberWindows& members)
    : payments_(payments), members_(members)
{
}

void PaymentWindows::showPayments(QWidget* card)
{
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

} // namespace tervona
