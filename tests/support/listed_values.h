#pragma once

// What a list window's result set holds, as the list tests compare it: one
// field of every row, the set read to its end.

#include "data/dataset.h"

#include <QStringList>

namespace tervona::test {

// The field's value in every row as text; none when the set is closed.
inline QStringList ListedValues(DataSet& q, const char* field)
{
    QStringList values;
    if (!q.isActive())
        return values;
    q.fetchAll();
    const int column = q.fieldIndex(QLatin1String(field));
    for (int row = 0; row < q.fetchedCount(); ++row)
        values << q.valueAt(row, column).toString();
    return values;
}

} // namespace tervona::test
