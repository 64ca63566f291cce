#pragma once

#include "printing/report_definition.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace tervona {

// How values look on paper: dates as day.month.year, times as
// hours:minutes:seconds, whole numbers without decimals, other numbers with
// a decimal comma, a yes/no value as "Evet" or blank.
QString printedValue(const QVariant& value);

// The text a special value prints.
struct SpecialValueContext {
    QDateTime printedAt;
    int rowNumber = 0;
    int pageNumber = 1;
    int rowCount = 0;
};
QString specialValueText(SpecialValue value, const SpecialValueContext& context);

// Only the n-th character when n >= 1 (nothing when the text is shorter);
// the whole text for n of 0 or below.
QString characterAt(const QString& text, int characterPosition);

} // namespace tervona
