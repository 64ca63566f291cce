#pragma once

#include <QByteArray>
#include <QString>

namespace tervona {

// Windows-1254 (Turkish) is the code page of every stored text: database
// columns, INI files, layout files and SMS request files.
//
// Every byte decodes to one character and encodes back to the same byte.
// The seven bytes the code page leaves undefined (81, 8D, 8E, 8F, 90, 9D, 9E)
// decode to the C1 control of the same number, so bytes that only pass
// through the program (shifted passwords, foreign files) are never changed.
// A character the code page cannot represent encodes as '?', one '?' per
// character even when it needs two UTF-16 units.

QByteArray toCp1254(const QString& text);

QString fromCp1254(const QByteArray& bytes);
QString fromCp1254(const char* bytes, int length);

// True when every character of text has a byte of its own in the code page.
bool isCp1254Representable(const QString& text);

} // namespace tervona
