#pragma once

#include "members/payment_rules.h"

#include <QString>
#include <QVariant>

namespace tervona {

class D_Genel;

// The dues of a session: the rules of the payment data set Odeme_Ds, put
// in place when the module is made and taken off when it goes, and what
// the payment window does with the rows of one member.
class PaymentsModule {
public:
    explicit PaymentsModule(D_Genel& genel);
    ~PaymentsModule();
    PaymentsModule(const PaymentsModule&) = delete;
    PaymentsModule& operator=(const PaymentsModule&) = delete;

    D_Genel& genel() const { return genel_; }

    // What the rules ask of the payment window. By default the window
    // counts as open while it is shown through ShowFormModal.
    PaymentHooks hooks;

    // Opens Odeme_Ds on the rows of the member data set's current member,
    // newest year first; false (and the data set closed) when there is no
    // saved member there.
    bool showCurrentMember();

    // "*": the current row goes into edit state and February to December
    // take the January amount, an empty January counting as 0.
    void spreadJanuary();

    // Amounts as the settings show and edit them.
    QString displayText(const QVariant& amount) const;
    QString editText(const QVariant& amount) const;
    int decimals() const;

    // Settles a pending edit, then closes the data set; false when the
    // user keeps the edit (the window stays open).
    bool close();

private:
    D_Genel& genel_;
};

// The name the payment window is registered under while it is open.
inline constexpr char kPaymentWindowFormName[] = "K_OdemeF";

} // namespace tervona
