#pragma once

#include "common/mem_table.h"

#include <QByteArray>
#include <QString>

namespace tervona {

// Files of MemTable rows: one fixed-size block per row, back to back, no
// header. A block holds the fields in table order, each as a flag byte
// (1 = has a value, 0 = empty) and a value area:
//   text of size n: n + 1 bytes, the code-page 1254 text ended by a zero byte;
//                   the bytes after the zero are zero when written here and
//                   ignored when read
//   boolean:        2 bytes, FF FF true, 00 00 false
// An empty text is stored as an empty field. Text longer than its field is
// cut to the field's size.

int MemBlockSize(const QList<MemField>& fields);

QByteArray EncodeMemTable(const MemTable& table);

// Replaces the rows with one row per whole block. False when the bytes end
// in a partial block; the whole blocks before it are still read.
bool DecodeMemTable(MemTable& table, const QByteArray& bytes);

// False when the file could not be written; an old file is then unchanged.
bool SaveMemTable(const MemTable& table, const QString& fileName);

// A missing or unreadable file leaves the table as it was and gives false.
bool LoadMemTable(MemTable& table, const QString& fileName);

} // namespace tervona
