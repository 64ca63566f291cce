/*
 * Writes values as SQL literal text: texts in single quotes with quotes doubled, numbers as plain
 * digits, dates in two shapes. Null texts, invalid dates and non-finite numbers give NULL.
 */
#include "common/sql_literal.h"

#include <QLocale>

#include <cmath>

namespace tervona {
namespace {

QString nullLiteral()
{
    return QStringLiteral("NULL");
}

QString quoted(const QString& inner)
{
    QString body = inner;
    // O'Neil becomes 'O''Neil'.
    body.replace(u'\'', QStringLiteral("''"));
    return u'\'' + body + u'\'';
}

} // namespace

QString SqlText(const QString& value)
{
    // A null QString gives NULL, but an empty non-null one gives ''.
    if (value.isNull())
        return nullLiteral();
    return quoted(value);
}

QString SqlNumber(double value)
{
    if (!std::isfinite(value))
        return nullLiteral();
    constexpr double kExactIntegerLimit = 9007199254740992.0; // 2^53
    // Whole numbers below 2^53 convert exactly to qint64 and print with no exponent, so 1e6 gives
    // "1000000". Other values use the shortest form that still gives back the same number: 0.1
    // gives "0.1".
    if (value == std::trunc(value) && std::fabs(value) < kExactIntegerLimit)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString SqlInt(qint64 value)
{
    return QString::number(value);
}

QString SqlDate(const QDate& date)
{
    if (!date.isValid())
        return nullLiteral();
    // 5 March 2008 gives '05.03.2008'.
    return u'\'' + QStringLiteral("%1.%2.%3")
                       .arg(date.day(), 2, 10, QLatin1Char('0'))
                       .arg(date.month(), 2, 10, QLatin1Char('0'))
                       .arg(date.year(), 4, 10, QLatin1Char('0'))
        + u'\'';
}

QString FilterDateLiteral(const QDate& date)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!date.isValid())
        return nullLiteral();
    return u'\'' + QStringLiteral("%1.%2.%3")
                       .arg(date.day())
                       .arg(QLatin1String(kMonths[date.month() - 1]))
                       .arg(date.year(), 4, 10, QLatin1Char('0'))
        + u'\'';
}

QString SqlLikePrefix(const QString& text)
{
    // The text is quoted as given, with one % after it; nothing is uppercased here.
    return quoted(text + u'%');
}

} // namespace tervona
