#pragma once

#include <QDateTime>
#include <QString>

namespace tervona {

// The error log Data/Ini/Hata.Ini: one line per error, "dd.MM.yyyy HH:mm:ss
// - message", code page 1254, CR LF. Before a line is added the oldest lines
// are dropped until 750 remain, so the file never holds more than 751.
//
// Line breaks inside a message are written as "^M", the program's one-line
// form of a message, so that each error stays one line.

inline constexpr int kErrorLogLinesBeforeAppend = 750;

QString ErrorLogPath(); // IniFolder() + "Hata.Ini"

// Never throws: a log that cannot be written must not hide the error being
// logged. False when the file could not be written.
bool AppendErrorLog(const QString& message);
bool AppendErrorLog(const QString& message, const QDateTime& when, const QString& path);

} // namespace tervona
