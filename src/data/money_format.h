#pragma once

#include <QString>

namespace tervona {

struct MoneyFormats {
    int decimals = 0;
    QString display;  // e.g. ",0.00;-,0.00"
    QString edit;     // e.g. "0.00;-0.00"
};

// The formats for a number of decimals as the settings keep it; more
// than five decimals show five, none or fewer show none.
MoneyFormats MoneyFormatsFor(int decimals);

// Formats a number by a picture such as ",0.00;-,0.00": "," asks for
// thousands separators, each "0" after "." for a decimal, ";" separates
// the picture for negative numbers. Turkish separators: "." for
// thousands, "," for decimals.
QString FormatNumber(double value, const QString& picture);

} // namespace tervona
