#pragma once

// Writes .xlsx workbooks of made-up members for the benchmarks: one sheet,
// a heading row and then one member a row (identity number, name, surname,
// province, birth date as a date cell, gender), text in shared strings,
// every part deflated.

#include <QByteArray>
#include <QString>

#include <vector>

namespace tervona::bench {

void WriteMemberSheet(const QString& path, int members);

// An employer's deduction list: a heading row, then per line the identity
// number as text in column A and the amount in column B, every other one
// as a number cell and the rest as text the way a clerk types it
// ("1.250,50").
void WriteDeductionSheet(const QString& path, const std::vector<QByteArray>& identities,
                         const std::vector<double>& amounts);

} // namespace tervona::bench
