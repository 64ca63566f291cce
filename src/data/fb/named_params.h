#pragma once

#include <QString>
#include <QStringList>

namespace tervona::fb {

// SQL with ":NAME" parameters rewritten to "?" markers. names holds one
// entry per marker, in order ("" for a marker that was already "?").
struct NamedParamSql {
    QString sql;
    QStringList names;
};

// Quoted texts, quoted identifiers and comments are left alone.
NamedParamSql parseNamedParams(const QString& sql);

} // namespace tervona::fb
