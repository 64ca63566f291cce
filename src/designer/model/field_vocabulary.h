#pragma once

#include <QString>
#include <QStringList>

namespace tervona::designer {

// The data tables a layout can name, in the order the inspector offers them.
QStringList dataTableNames();

// The field entries ("ADI-Adı": column, hyphen, label) of a table; empty
// for a name that is not one of the tables.
QStringList fieldEntriesOf(const QString& table);

} // namespace tervona::designer
