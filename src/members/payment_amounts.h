#pragma once

#include <QString>
#include <QVariant>

namespace tervona {

// Amounts of the payment rows as the clerk sees and types them: shown
// by the money pictures of the settings ("1.250,50"), typed with a decimal
// comma and at most as many decimals as the settings keep.

// The amount by picture; an empty amount shows nothing.
QString AmountText(const QVariant& amount, const QString& picture);

// What an amount field takes while the clerk types: an optional minus,
// digits, and, when decimals > 0, one comma followed by at most that many
// digits. A full stop counts as the comma (the number pad's key). Returns
// the text as it is kept, or a null text when the input is refused.
QString AcceptedAmountInput(const QString& typed, int decimals);

// The value of an accepted input: null for nothing typed yet ("", "-",
// ",", "-,"), otherwise the number.
QVariant AmountValue(const QString& accepted);

} // namespace tervona
