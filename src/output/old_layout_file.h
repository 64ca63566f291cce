#pragma once

#include "output/grid_layout.h"

#include <QString>

namespace tervona {

// The older binary layout file: one 492-byte record per column, in column
// order. Applies record k to column k when the file holds exactly as many
// records as the grid has columns; false (grid untouched) otherwise or
// when the file cannot be read.
bool ApplyOldLayoutFile(GridLayout& grid, const QString& path);

constexpr int kOldLayoutRecordSize = 492;

} // namespace tervona
