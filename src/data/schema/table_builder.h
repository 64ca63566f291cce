/*
 * Helpers that turn column lists into SQL CREATE TABLE text. Text columns are WIN1254 with
 * PXW_TURK collation, and numeric and date types are string constants. createTable joins name-type
 * pairs and then appends any trailing constraints.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace tervona::schema {

// Column types as the tables use them.
inline QString text(int length)
{
    return QStringLiteral("VARCHAR(%1) CHARACTER SET WIN1254 COLLATE PXW_TURK").arg(length);
}
// NOT NULL has to stand before the collation.
inline QString textNotNull(int length)
{
    return QStringLiteral("VARCHAR(%1) CHARACTER SET WIN1254 NOT NULL COLLATE PXW_TURK").arg(length);
}
inline const QString kDouble = QStringLiteral("DOUBLE PRECISION");
inline const QString kKey = QStringLiteral("DOUBLE PRECISION NOT NULL PRIMARY KEY");
inline const QString kDate = QStringLiteral("DATE");
inline const QString kInteger = QStringLiteral("INTEGER");
inline const QString kSmallint = QStringLiteral("SMALLINT");

using Columns = std::vector<std::pair<QString, QString>>;

// Example: createTable("T", {{"A", kKey}}, {"CONSTRAINT X UNIQUE (A)"}) gives "CREATE TABLE T (A
// DOUBLE PRECISION NOT NULL PRIMARY KEY, CONSTRAINT X UNIQUE (A))".
inline QString createTable(const QString& table, const Columns& columns, const QStringList& constraints = {})
{
    QStringList parts;
    for (const auto& [name, type] : columns)
        parts << name + QLatin1Char(' ') + type;
    parts << constraints;
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, parts.join(QStringLiteral(", ")));
}

} // namespace tervona::schema
