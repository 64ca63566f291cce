#pragma once

#include "common/mem_table.h"

#include <QByteArray>
#include <QString>

namespace tervona {

// Reading the block files of the messaging windows (saved recipient lists
// and the message templates) from whatever bytes a file holds. Every block
// is checked before it is taken: flag bytes 0 or 1, a text ended by its
// zero byte inside its area. The blocks before
// the first damaged one and before a short tail are read; the rest is
// refused, and problem says what and where.
struct MemTableRead {
    int blocksRead = 0;
    QString problem;  // empty when the whole file was read
    bool ok() const { return problem.isEmpty(); }
};

// table.fields says the block; its rows are replaced.
MemTableRead ReadMemBlocks(MemTable& table, const QByteArray& bytes);

// Reads a file; a file that cannot be opened gives a problem and no rows.
MemTableRead ReadMemBlockFile(MemTable& table, const QString& fileName);

} // namespace tervona
