/*
 * Turns spreadsheet cell values into the plain text the readers store. NumberCellText writes
 * numbers without an exponent or trailing zeros. BuiltInFormatShape and FormatCodeShape decide
 * from a cell's number format whether its value shows as a date, a time or a number.
 * SerialDateText then writes a serial day number in that shape, and IsoDateText rewrites ISO dates
 * in the same dd.MM.yyyy form.
 */
#include "output/spreadsheet/cell_text.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace tervona {

QString NumberCellText(double value)
{
    if (!std::isfinite(value))
        return QString();
    // Whole numbers below 1e15 fit exactly in qint64 and are written without a fraction, so 3.0
    // gives "3".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Fifteen significant digits drop binary noise: 0.1 + 0.2 gives "0.3".
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(QLatin1Char('e')))
        return text;
    // Exponent forms are rewritten with 12 fixed decimals, then trailing zeros and a bare point
    // are removed. So 0.00001 gives "0.00001" and 1.5e20 gives "150000000000000000000".
    text = QString::number(value, 'f', 12);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

NumberShape BuiltInFormatShape(int formatId)
{
    if ((formatId >= 14 && formatId <= 17) || formatId == 22 || (formatId >= 27 && formatId <= 31)
        || (formatId >= 34 && formatId <= 36) || (formatId >= 50 && formatId <= 58))
        return formatId == 22 ? NumberShape::DateTime : NumberShape::Date;
    if ((formatId >= 18 && formatId <= 21) || (formatId >= 32 && formatId <= 33) || (formatId >= 45 && formatId <= 47))
        return NumberShape::Time;
    return NumberShape::Number;
}

NumberShape FormatCodeShape(QStringView code)
{
    // Only the first section counts; quoted text, escaped characters and
    // bracketed colours or locales say nothing about the shape.
    bool date = false, time = false, month = false;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != QLatin1Char('"');
            continue;
        }
        // Letters are compared lower-cased, so "DD" and "dd" count alike.
        switch (c.toLower().unicode()) {
        case '"': quoted = true; break;
        // A backslash escapes the next character, and _ and * take the following character as a
        // width or fill, so that character is skipped.
        case '\\': ++i; break;
        case '_': case '*': ++i; break;
        // A bracket whose contents start with h, m or s is an elapsed-time code such as [h]. Any
        // other bracket, such as [Red], is passed over whole.
        case '[': {
            const qsizetype close = code.indexOf(QLatin1Char(']'), i);
            const QStringView inner = code.mid(i + 1, close < 0 ? 0 : close - i - 1);
            if (inner.size() > 0 && QStringLiteral("hms").contains(inner[0].toLower()))
                time = true;
            i = close < 0 ? code.size() : close;
            break;
        }
        // A semicolon ends the first section, and the rest of the code is ignored.
        case ';': i = code.size(); break;
        case 'd': case 'y': date = true; break;
        case 'm': month = true; break;
        case 'h': case 's': time = true; break;
        default: break;
        }
    }
    // An m with no h or s anywhere in the section is read as a month, so "mm.yyyy" is a date. When
    // h or s is present, m counts as minutes, so "hh:mm" stays a time.
    if (month && !time)
        date = true;
    if (date && time)
        return NumberShape::DateTime;
    if (date)
        return NumberShape::Date;
    if (time)
        return NumberShape::Time;
    return NumberShape::Number;
}

QString SerialDateText(double serial, NumberShape shape, bool from1904)
{
    // Plain numbers, non-finite values and serials outside 0 to 2958466 fall back to number text.
    if (shape == NumberShape::Number || !std::isfinite(serial) || serial < 0 || serial > 2958466)
        return NumberCellText(serial);
    const qint64 days = qint64(std::floor(serial));
    const double fraction = serial - double(days);
    // The fraction is rounded to milliseconds, and taking it modulo one day turns a fraction that
    // rounds up to a whole day into 00:00:00. For 45000.75 the time is 18:00:00.
    const QTime time = QTime(0, 0).addMSecs(int(std::llround(fraction * 86400000.0) % 86400000));
    const QString timeText = time.toString(QStringLiteral("hh:mm:ss"));
    if (shape == NumberShape::Time)
        return timeText;
    QString dateText;
    // In 1904 workbooks serial 0 is 01.01.1904. In the 1900 system serial 60 is a 29 February that
    // never existed, so serials below 60 count from 31.12.1899 and later ones from 30.12.1899 to
    // skip it. Serial 1 gives 01.01.1900, 61 gives 01.03.1900 and 45000 gives 15.03.2023.
    if (from1904)
        dateText = QDate(1904, 1, 1).addDays(days).toString(QStringLiteral("dd.MM.yyyy"));
    else if (days == 60)  // the day the 1900 calendar of spreadsheets made up
        dateText = QStringLiteral("29.02.1900");
    else if (days < 60)
        dateText = QDate(1899, 12, 31).addDays(days).toString(QStringLiteral("dd.MM.yyyy"));
    else
        dateText = QDate(1899, 12, 30).addDays(days).toString(QStringLiteral("dd.MM.yyyy"));
    // Midnight is left out, so a whole serial under a date-time format shows only the date.
    if (shape == NumberShape::DateTime && time != QTime(0, 0))
        return dateText + QLatin1Char(' ') + timeText;
    return dateText;
}

QString IsoDateText(QStringView iso)
{
    // Only the first ten characters are read as the date. For "2024-01-05T10:30:00" that gives
    // 05.01.2024, and the time comes from characters 11 to 18.
    const QDate date = QDate::fromString(iso.left(10).toString(), Qt::ISODate);
    if (!date.isValid())
        return iso.toString();
    const QString dateText = date.toString(QStringLiteral("dd.MM.yyyy"));
    if (iso.size() <= 10)
        return dateText;
    const QTime time = QTime::fromString(iso.mid(11, 8).toString(), Qt::ISODate);
    if (!time.isValid() || time == QTime(0, 0))
        return dateText;
    return dateText + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm:ss"));
}

} // namespace tervona
