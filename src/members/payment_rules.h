#pragma once

#include <QString>
#include <functional>

namespace tervona {

class D_Genel;
class DataSet;

// What the payment rules ask of the payment window; read afresh at every
// event. Unset hooks mean "no window".
struct PaymentHooks {
    std::function<bool()> windowOpen;
    // The window puts the focus on its year field.
    std::function<void()> focusYear;

    bool isWindowOpen() const { return windowOpen && windowOpen(); }
};

// The rules of the payment data set Odeme_Ds: the year of a new row, the
// checks and keys of a save, the delete question, the commits and
// rollbacks, re-reading on refresh and the calculated year total TOPLAM.
// PaymentsModule puts them in place; the hooks must outlive the rules.
void InstallPaymentRules(D_Genel& genel, const PaymentHooks& hooks);
void RemovePaymentRules(D_Genel& genel);

// The sum of the twelve amounts of the current row, an empty one counting
// as 0.
double PaymentYearTotal(DataSet& payments);

} // namespace tervona
