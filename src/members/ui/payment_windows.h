#pragma once

// The dues windows as the main window and the member card reach them:
// the payment window of the card's member and the dues list.

#include <functional>

class QWidget;

namespace tervona {

class MemberWindows;
class PaymentsModule;

class PaymentWindows {
public:
    // The dues list opens member cards through members.
    PaymentWindows(PaymentsModule& payments, MemberWindows& members);
    PaymentWindows(const PaymentWindows&) = delete;
    PaymentWindows& operator=(const PaymentWindows&) = delete;

    PaymentsModule& payments() const { return payments_; }
    MemberWindows& members() const { return members_; }

    // "Ödentiler": the payment rows of the member data set's current
    // member, modal over the card.
    void showPayments(QWidget* card);
    // "Raporlar" → "Aidat Listesi", modal over parent.
    void showDuesList(QWidget* parent);
    // The dues list filtered on the members with an amount in that month
    // of that year (month 1 to 12).
    void showDuesListFor(QWidget* parent, int year, int month);
    // "Raporlar" → "Kesinti Listesi Aktar", modal over parent; after an
    // import the dues list of its month opens over it.
    void showDeductionImport(QWidget* parent);

    // Dress a window before it is shown; by default it only takes the
    // program's caption.
    std::function<void(QWidget*)> dressPayments;
    std::function<void(QWidget*)> dressDuesList;
    std::function<void(QWidget*)> dressDeductionImport;

private:
    PaymentsModule& payments_;
    MemberWindows& members_;
};

} // namespace tervona
