#pragma once

#include <QString>
#include <ostream>

// Readable failure messages for Qt strings in gtest assertions.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
