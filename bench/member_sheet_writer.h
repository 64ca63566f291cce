#pragma once

// Writes .xlsx workbooks of made-up members for the benchmarks: one sheet,
// a heading row and then one member a row (identity number, name, surname,
// province, birth date as a date cell, gender), text in shared strings,
// every part deflated.

#include <QString>

namespace tervona::bench {

void WriteMemberSheet(const QString& path, int members);

} // namespace tervona::bench
