#pragma once

#include <QString>

namespace tervona {

// How IniFile writes and reads one value; see ini_file.h for the rules.

// Removes blanks and tabs only: other control characters at either end
// belong to the value (shifted passwords have them) and are quoted.
QString TrimIniBlanks(const QString& text);

QString EncodeIniValue(const QString& value);
QString DecodeIniValue(const QString& written);

} // namespace tervona
