/*
 * Converts spreadsheet cell text into a value of a member field's type, or into an error text that
 * quotes the cell. An empty or blank cell becomes a null value with no error. Dates go through
 * ReadImportDate, whole and decimal numbers through readNumber, and any other type is kept as text
 * within the field size.
 */
#include "output/member_import_values.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace tervona {

namespace {

bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    // the reader's own form first ("12.5"), then what a clerk types ("1.234,5")
    value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        value = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(text, &ok);
    // Infinity and NaN are refused even when they parse.
    return ok && std::isfinite(value);
}

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

QDate ReadImportDate(const QString& text)
{
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})[./-](\\d{1,2})[./-](\\d{2}|\\d{4})(?:\\s.*)?$"));
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[T\\s].*)?$"));
    const QString t = text.trimmed();
    // The day comes first, with ".", "/" or "-" as separators in any mix. Anything after a space,
    // such as a time, is ignored.
    if (const QRegularExpressionMatch m = dayFirst.match(t); m.hasMatch()) {
        int year = m.captured(3).toInt();
        if (m.captured(3).size() == 2) {
            // two-digit years up to this year's are this century's
            const int thisYear = QDate::currentDate().year() % 100;
            year += year <= thisYear ? 2000 : 1900;
        }
        // An impossible day or month gives an invalid QDate, which ConvertCellText reports as not
        // a date.
        return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
    }
    // The year-month-day form, optionally followed by "T" or a space and a time.
    if (const QRegularExpressionMatch m = yearFirst.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

ConvertedCell ConvertCellText(const FieldDef& field, const QString& text)
{
    if (text.trimmed().isEmpty())
        return {QVariant(), {}};
    switch (field.type) {
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDate day = ReadImportDate(text);
        if (!day.isValid())
            return {{}, quoted(text) + QStringLiteral(" geçerli bir tarih değil")};
        // A date-time field gets the start of the day.
        return {field.type == QMetaType::QDate ? QVariant(day) : QVariant(day.startOfDay()), {}};
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short: {
        double n = 0;
        // Only whole numbers within ±2147483647 pass, even for LongLong fields: "3,0" reads as 3,
        // while "3,5" fails.
        if (!readNumber(text.trimmed(), n) || n != std::floor(n) || std::fabs(n) > 2147483647.0)
            return {{}, quoted(text) + QStringLiteral(" geçerli bir tam sayı değil")};
        // Only LongLong fields get a qlonglong; every other integer type gets an int.
        return {field.type == QMetaType::LongLong ? QVariant(qlonglong(n)) : QVariant(int(n)), {}};
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        double n = 0;
        if (!readNumber(text.trimmed(), n))
            return {{}, quoted(text) + QStringLiteral(" geçerli bir sayı değil")};
        return {n, {}};
    }
    default:
        // The length is checked on the untrimmed text, and the text is stored untrimmed. A size of
        // 0 or less skips the check.
        if (field.size > 0 && text.size() > field.size)
            return {{}, quoted(text) + QStringLiteral(" en fazla %1 karakter olabilir").arg(field.size)};
        return {text, {}};
    }
}

} // namespace tervona
