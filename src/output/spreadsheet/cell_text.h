#pragma once

#include <QString>
#include <QStringView>

namespace tervona {

// How a cell's value is shown as plain text, alike for every file format:
// numbers with a decimal point and without a spurious ".0", dates as
// dd.MM.yyyy, times as hh:mm:ss.
QString NumberCellText(double value);

// What a number format shows of a value: a date, a time, both, or a number.
enum class NumberShape { Number, Date, Time, DateTime };
// The shape of a built-in format of the .xlsx style sheet, by its number.
NumberShape BuiltInFormatShape(int formatId);
// The shape of a format code such as "dd/mm/yyyy" or "#,##0.00 \"TL\"".
NumberShape FormatCodeShape(QStringView code);

// A serial day number (days since the end of 1899, or since 1904 in
// workbooks that count from there) as the shape shows it.
QString SerialDateText(double serial, NumberShape shape, bool from1904);

// An ISO date or date-time ("2024-01-05", "2024-01-05T10:30:00") as
// dd.MM.yyyy, with the time after a blank when it has one that is not
// midnight; text that is no date comes back unchanged.
QString IsoDateText(QStringView iso);

} // namespace tervona
