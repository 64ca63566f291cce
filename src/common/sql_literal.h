#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace tervona {

// The one place where values become SQL text. Every literal built here is a
// single SQL token: text is put between single quotes with each embedded
// quote doubled, so nothing a user types can end the literal early.
//
// A null QString, an invalid date or a non-finite number gives NULL.

// 'O''Brien'
QString SqlText(const QString& value);

// Plain decimal text with a '.' separator, whatever the locale: 12, -3.5.
// Whole numbers are written without a fraction, so that keys held in
// DOUBLE PRECISION columns read as 1234, not 1234.0 or 1.234e+03.
QString SqlNumber(double value);
QString SqlInt(qint64 value);

// '05.03.2008': day.month.year with dots, which the server reads day first.
QString SqlDate(const QDate& date);

// The list-filter form '5.Mar.2008': day without leading zero, English
// month abbreviation, four-digit year.
QString FilterDateLiteral(const QDate& date);

// Prefix pattern for LIKE: 'ANK%'. The text goes in as given (callers
// upper-case search input first); a null text matches everything.
QString SqlLikePrefix(const QString& text);

} // namespace tervona
