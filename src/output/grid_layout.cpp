/*
 * Looks up and reorders the columns of a grid layout.
 */
#include "output/grid_layout.h"

namespace tervona {

int GridLayout::indexOf(const QString& fieldName) const
{
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void GridLayout::moveColumn(int from, int to)
{
    const int count = int(columns.size());
    // Indices out of range, or from equal to to, leave the list unchanged.
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    // to indexes the list after the removal, so moving 0 to 2 in [A,B,C,D] gives [B,C,A,D].
    GridColumn moved = std::move(columns[size_t(from)]);
    columns.erase(columns.begin() + from);
    columns.insert(columns.begin() + to, std::move(moved));
}

} // namespace tervona
