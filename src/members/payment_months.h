#pragma once

#include <QString>
#include <array>

namespace tervona {

// The twelve months of a payment row: the amount column of ODEME, the
// month's name as the cards show it, in capitals as the dues list offers
// it, and the name of its sum in the dues totals.
struct PaymentMonth {
    QString column;     // KES_OCA … KES_ARA
    QString name;       // "Ocak" … "Aralık"
    QString upperName;  // "OCAK" … "ARALIK"
    QString sumName;    // OCAK … ARALIK, the totals' column
    QString sumCaption; // "Ocak" … "Aralık" as the totals grid titles them
};

const std::array<PaymentMonth, 12>& PaymentMonths();

// The month whose capitalised name is given; -1 for a blank or unknown one.
int PaymentMonthIndex(const QString& upperName);

} // namespace tervona
