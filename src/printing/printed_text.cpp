/*
 * Formats values for paper: field values by their variant type, special values from the print time
 * and counters in a context, and single characters picked from a text by one-based position.
 */
#include "printing/printed_text.h"

#include <cmath>

namespace tervona {

QString printedValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Evet") : QString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Whole values below 1e15 print through qint64 without decimals, so 12.0 gives "12".
        // Others use 15 significant digits with the point turned into a comma, so 1.5 gives "1,5".
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    default:
        return value.toString();
    }
}

QString specialValueText(SpecialValue value, const SpecialValueContext& c)
{
    switch (value) {
    case SpecialValue::ReportDate: return c.printedAt.date().toString(QStringLiteral("dd.MM.yyyy"));
    case SpecialValue::ReportTime: return c.printedAt.time().toString(QStringLiteral("HH:mm:ss"));
    case SpecialValue::RowNumber: return QString::number(c.rowNumber);
    case SpecialValue::PageNumber: return QString::number(c.pageNumber);
    case SpecialValue::RowCount: return QString::number(c.rowCount);
    }
    return {};
}

QString characterAt(const QString& text, int characterPosition)
{
    if (characterPosition < 1)
        return text;
    // Position 3 of "ABCD" gives "C" through mid(2, 1), and position 5 gives an empty text.
    return characterPosition <= text.size() ? text.mid(characterPosition - 1, 1) : QString();
}

} // namespace tervona
