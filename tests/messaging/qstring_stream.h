#pragma once

#include <QString>
#include <ostream>

// Qt strings in the messages of failed assertions ("<< problem").
inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << s.toStdString();
}
